// SPDX-License-Identifier: MIT
// Memory that cannot be obtained ends the run the same way wherever it is
// asked for: the message with the size requested, status 1, and the output
// written before it still arrives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

#include "lib/alloc.h"
#include "lib/closeout.h"
#include "lib/output.h"

namespace {

struct alignas(64) cache_lines {
    char bytes[64 * 1024];
};

// Where what was allocated goes, so that the compiler cannot leave out an
// allocation nobody uses.
const void* volatile sink;

struct alloc_case {
    const char* what;
    std::function<void()> request;
    std::string message;
};

// Runs request() in a child whose standard output is the file `out`, after
// it has written "before\n" there and made large requests fail.
void fail_in_child(const alloc_case& c, const std::string& out, const std::string& message) {
    EXPECT_EXIT(
        {
            int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(fd, STDOUT_FILENO);
            close(fd);
            std::atexit(close_output_check);
            std_out().write("before\n");
            alloc_fail_above(4096);
            c.request();
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(1), "^[^:]+: " + message + ": Cannot allocate memory\n$")
        << c.what;
}

std::string contents(const std::string& path) {
    std::string s;
    if (std::FILE* f = std::fopen(path.c_str(), "r")) {
        char buf[256];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) s.append(buf, n);
        std::fclose(f);
    }
    return s;
}

TEST(AllocDeathTest, EveryFailureEndsWithItsMessageAndTheOutputFlushed) {
    const std::string big(5000, 'x');
    const std::vector<alloc_case> cases = {
        {"plain new", [] { sink = std::make_unique<char[]>(5000).release(); }, "cannot allocate 5000 bytes"},
        {"aligned new", [] { sink = std::make_unique<cache_lines>().release(); }, "cannot allocate 65536 bytes"},
        {"aligned new[]", [] { sink = std::make_unique<cache_lines[]>(2).release(); }, "cannot allocate 131072 bytes"},
        {"container growth",
         [] {
             auto* v = new std::vector<int>(1000);
             v->push_back(1);
             sink = v->data();
         },
         "cannot allocate 8000 bytes"},
        {"alloc_bytes", [] { alloc_bytes(4097); }, "cannot allocate 4097 bytes"},
        // the element size is what the message names
        {"alloc_zeroed", [] { alloc_zeroed(100, 41); }, "cannot allocate 41 bytes"},
        {"text copy", [&] { (void)dup_text(big); }, "cannot duplicate string"},
        // a capture that cannot grow: the message once, the capture dropped
        {"inside a capture", [] { (void)std_out().capture([] { std_out().printf("%5000d", 1); }); },
         "cannot allocate [0-9]+ bytes"},
    };
    const std::string out = testing::TempDir() + "alloc_test_out";
    for (const alloc_case& c : cases) {
        fail_in_child(c, out, c.message);
        EXPECT_EQ(contents(out), "before\n") << c.what;
    }
}

// Every form of new pairs with the replaced delete (under AddressSanitizer
// a mismatch is reported).
TEST(Alloc, NothrowNewPairsWithDelete) {
    int* one = new (std::nothrow) int(7);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(*one, 7);
    delete one;
    int* many = new (std::nothrow) int[100]();
    ASSERT_NE(many, nullptr);
    delete[] many;
    void* aligned = ::operator new(100, std::align_val_t{64}, std::nothrow);
    ASSERT_NE(aligned, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(aligned) % 64, 0u);
    ::operator delete(aligned, std::align_val_t{64});
    // A stable sort takes its buffer from the nothrow form.
    std::vector<int> v(1000);
    for (int i = 0; i < 1000; ++i) v[static_cast<size_t>(i)] = (i * 37) % 101;
    std::stable_sort(v.begin(), v.end());
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
}

}  // namespace
