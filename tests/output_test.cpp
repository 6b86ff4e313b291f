// SPDX-License-Identifier: MIT
// The writer over standard output: formatted output that ends just before,
// exactly at or just past the end of its buffer arrives whole and in order;
// fields wider than the buffer, inside captures as outside (a grown buffer
// that is not given back shows as a leak under the sanitizers).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "lib/output.h"
#include "tests/stdout_of.h"

namespace {


struct formatted {
    const char* what;
    std::function<void()> print;
    std::string text;
};

TEST(Output, FormattedOutputAtTheEndOfTheBuffer) {
    const std::vector<formatted> cases = {
        {"float", [] { std_out().printf("%e", 1.5); }, "1.500000e+00"},
        {"string with precision", [] { std_out().printf("%.3s|", "abcdef"); }, "abc|"},
        {"padding of an empty string", [] { std_out().printf("%7s", ""); }, "       "},
        {"single character", [] { std_out().printf("%c", 'A'); }, "A"},
        {"wide field", [] { std_out().printf("%300d", 5); }, std::string(299, ' ') + "5"},
    };
    const size_t capacity = output_buffer::capacity;
    for (const formatted& c : cases)
        for (size_t room : {c.text.size() + 1, c.text.size(), c.text.size() - 1, size_t{1}, size_t{0}}) {
            // Bytes before the print, so that `room` bytes of the buffer are
            // left for it (the buffer starts empty after a flush).
            const std::string before(capacity - room, 'x');
            const std::string got = stdout_of([&] {
                std_out().write(before);
                c.print();
                std_out().write("|end");
            });
            EXPECT_TRUE(got == before + c.text + "|end") << c.what << ", room " << room << ": " << got.size()
                                                         << " bytes, ends with " << got.substr(got.size() - 40);
        }
}

TEST(Output, FieldsWiderThanTheBufferInsideCaptures) {
    const int widths[] = {200000, 300000, 150000, 5};
    for (int w : widths) {
        const std::string got = std_out().capture([w] {
            std_out().printf("%*d|", w, 7);
            std_out().printf("%*d|", w + 1, 8);
            // a nested capture grows its own buffer
            const std::string inner = std_out().capture([w] { std_out().printf("%*d", w + 2, 9); });
            std_out().write(std::to_string(inner.size()));
        });
        const std::string want = std::string(static_cast<size_t>(w) - 1, ' ') + "7|" +
                                 std::string(static_cast<size_t>(w), ' ') + "8|" + std::to_string(w + 2);
        EXPECT_EQ(got, want) << "width " << w;
    }
}

}  // namespace
