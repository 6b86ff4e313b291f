// SPDX-License-Identifier: MIT
// The writer over standard output: formatted output that ends just before,
// exactly at or just past the end of its buffer arrives whole and in order;
// fields wider than the buffer, inside captures as outside (a grown buffer
// that is not given back shows as a leak under the sanitizers). Fields
// wider than whole_field_limit are streamed in pieces: their text must be
// the C library's, every flag and conversion alike.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "lib/alloc.h"
#include "lib/output.h"
#include "lib/output_fields.h"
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

// The C library's text, formatted whole.
template <typename T>
std::string whole(const std::string& format, T v) {
    const int n = std::snprintf(nullptr, 0, format.c_str(), v);
    if (n < 0) return "(error)";
    std::string s(static_cast<size_t>(n), '\0');
    std::snprintf(s.data(), s.size() + 1, format.c_str(), v);
    return s;
}

// Streams one print into `out`; false when the field was left to be
// formatted whole.
bool stream_to(output_buffer& out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const bool ok = print_streamed(out, format, args);
    va_end(args);
    return ok;
}

// What the writer streams, starting `room` bytes before the end of its
// buffer. A field that is not streamed counts as wrong, though it would
// print the same: whole, it needs memory in proportion to its width.
template <typename T>
std::string streamed(const std::string& format, T v, size_t room) {
    if (!has_wide_field(format.c_str())) return "(not wide)";
    const std::string before(output_buffer::capacity - room, 'x');
    bool ok = false;
    std::string got = std_out().capture([&] {
        std_out().write(before);
        ok = stream_to(std_out(), format.c_str(), v);
    });
    if (!ok) return "(not streamed)";
    return got.compare(0, before.size(), before) == 0 ? got.substr(before.size()) : "(prefix lost)";
}

std::string spec(const std::string& flags, long width, long precision, const char* conv) {
    std::string f = "|%" + flags;
    if (width >= 0) f += std::to_string(width);
    if (precision >= 0) f += "." + std::to_string(precision);
    return f + conv + "|";
}

TEST(Output, StreamedFieldsAreTheLibrarysText) {
    const long near = static_cast<long>(output_buffer::capacity);
    const long just = whole_field_limit + 1;
    // (width, precision), -1 for none: each wide, both wide either way
    // round, and a wide field around a narrow one.
    const std::vector<std::pair<long, long>> sizes = {
        {just, -1}, {near + 1, -1}, {-1, just}, {-1, near - 1}, {near, just}, {just, near}, {near + 5, 3}, {9, near},
    };
    const std::vector<std::string> flag_sets = {"", "-", "0", "#", "+", " ", "-#", "#0", "+0", "- "};
    size_t room = 0;
    auto check = [&](const std::string& format, auto v) {
        room = (room + 7) % 23;  // the field starts at various places before the buffer's end
        const std::string want = whole(format, v);
        const std::string got = streamed(format, v, room);
        EXPECT_TRUE(got == want) << format.substr(0, 40) << ": " << got.substr(0, 20) << "... " << got.size() << " bytes, want " << want.size()
                                 << "; first difference at "
                                 << std::mismatch(got.begin(), got.end(), want.begin(), want.end()).first - got.begin();
    };
    for (const std::string& flags : flag_sets)
        for (auto [w, p] : sizes) {
            for (long long v : {-42LL, 7LL, 0LL}) check(spec(flags, w, p, "lld"), v);
            for (unsigned long long v : {0ULL, 8ULL, 255ULL}) {
                check(spec(flags, w, p, "llo"), v);
                check(spec(flags, w, p, "llu"), v);
                check(spec(flags, w, p, "llx"), v);
                check(spec(flags, w, p, "llX"), v);
            }
            check(spec(flags, w, p, "c"), 'A');
            for (double v : {1.5, -2.25e-7, 1e300, -0.0, 5e-324, HUGE_VAL, -static_cast<double>(NAN)}) {
                check(spec(flags, w, p, "e"), v);
                check(spec(flags, w, p, "E"), v);
                check(spec(flags, w, p, "f"), v);
                check(spec(flags, w, p, "g"), v);
                check(spec(flags, w, p, "G"), v);
            }
            check(spec(flags, w, p, "s"), "abc");
            check(spec(flags, w, p, "s"), "");
        }
}

// Built from what the conversions mean, not from the library.
TEST(Output, StreamedFieldsByHand) {
    const size_t w = output_buffer::capacity + 3;
    const std::string ws = std::to_string(w);
    auto blanks = [](size_t n) { return std::string(n, ' '); };
    auto zeros = [](size_t n) { return std::string(n, '0'); };
    struct hand {
        std::string got, want;
    };
    const std::vector<hand> cases = {
        {streamed("%" + ws + "c|", 'A', 0), blanks(w - 1) + "A|"},
        {streamed("<%-" + ws + "c>", 'A', 3), "<A" + blanks(w - 1) + ">"},
        {streamed("%0" + ws + "lld", -42LL, 1), "-" + zeros(w - 3) + "42"},
        {streamed("%#0" + ws + "llx", 255ULL, 2), "0x" + zeros(w - 4) + "ff"},
        // the 0 flag gives way to a precision
        {streamed("%0" + ws + ".5000lld", -5LL, 0), blanks(w - 5001) + "-" + zeros(4999) + "5"},
        // zeros of the precision, then the padding, at the same place
        {streamed("%-" + ws + ".5000llu", 0ULL, 0), zeros(5000) + blanks(w - 5000)},
        {streamed("%.5000f", 1.5, 5), "1.5" + zeros(4999)},
        {streamed("%" + ws + ".5000e", -1.5, 0), blanks(w - 5007) + "-1.5" + zeros(4999) + "e+00"},
        {streamed("%#.5000g", 1.5, 0), "1.5" + zeros(4998)},
        {streamed("%.5000g", 1.5, 0), "1.5"},
        {streamed("%0" + ws + "f", -HUGE_VAL, 0), blanks(w - 4) + "-inf"},
        {streamed("%-" + ws + ".2s|", "abc", 9), "ab" + blanks(w - 2) + "|"},
        {streamed("%.9999s", "abc", 0), "abc"},
    };
    for (const hand& c : cases)
        EXPECT_TRUE(c.got == c.want) << c.got.substr(0, 20) << "... " << c.got.size() << " bytes, want " << c.want.size() << ": "
                                     << c.want.substr(0, 20) << "...";
}

TEST(Output, CaptureKeepsNoMoreThanItsLimit) {
    // A billion bytes: only the limit's worth is kept, and the padding past
    // it is not even written.
    const std::string got = std_out().capture([] { std_out().printf("%1000000000c", 'A'); }, 8);
    EXPECT_EQ(got, std::string(9, ' '));
    const std::string inner_outer = std_out().capture([] {
        std_out().write("abc");
        std_out().write(std_out().capture([] { std_out().write("0123456789"); }, 4));
    });
    EXPECT_EQ(inner_outer, "abc01234");
    // The largest limit means none, rather than wrapping to nothing kept.
    EXPECT_EQ(std_out().capture([] { std_out().write("all"); }, SIZE_MAX), "all");
}

TEST(Output, WideFieldsNeedNoMemoryOfTheirSize) {
    // In a child, where every request over 1 MiB ends the run with the
    // allocation message: fields of 10^8 bytes must print all the same.
    EXPECT_EXIT(
        {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            close(null);
            alloc_fail_above(1 << 20);
            std_out().printf("%100000000c|", 'A');
            std_out().printf("%-100000000s|", "abc");
            std_out().printf("%.100000000lld|", -5LL);
            std_out().printf("%+100000000.3e|", 1.5);
            std_out().printf("%.100000000f|", 1e300);
            std_out().printf("%100000000.100000000llx|", 255ULL);
            std_out().flush();
            std::_Exit(std_out().failed() ? 2 : 0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
