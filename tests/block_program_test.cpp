// SPDX-License-Identifier: MIT
// The compiled rendering of complete blocks against the reference walk, and
// the printf-free integer and string formatting against the C library: both
// must print the same bytes for every layout and every value.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "dump/format_model.h"
#include "dump/render/fast/pieces/int_field.h"
#include "dump/render/fast/pieces/int_format.h"
#include "dump/render/fast/pieces/int_text.h"
#include "dump/render/fast/pieces/string_format.h"
#include "dump/cli/layouts.h"
#include "dump/format/parse.h"
#include "dump/render/ordered_display.h"
#include "dump/render/fast/kernel/line_kernel.h"
#include "dump/render/fast/kernel/vector_isa.h"
#include "dump/render/render.h"
#include "fuzz/edge_colors.h"
#include "dump/format/rewrite.h"
#include "lib/colors.h"
#include "lib/output.h"
#include "tests/stdout_of.h"
#include "tests/comma_locale.h"

namespace {

// ---- integer conversions ----------------------------------------------------

std::string c_library(const std::string& text, const int_conv& conv, uint64_t v) {
    char buf[256];
    int n = conv.is_signed() ? std::snprintf(buf, sizeof buf, text.c_str(), static_cast<long long>(v))
                             : std::snprintf(buf, sizeof buf, text.c_str(), static_cast<unsigned long long>(v));
    return std::string(buf, static_cast<size_t>(n));
}

std::string ours(const int_conv& conv, uint64_t v) {
    std::vector<char> buf(static_cast<size_t>(conv.max_length()) + 32);
    char* end = format_int(buf.data(), conv, v);
    return std::string(buf.data(), end);
}

std::vector<uint64_t> interesting_values() {
    std::vector<uint64_t> values = {0, 1, 7, 8, 9, 10, 15, 16, 255, 256, 32767, 32768, 65535,
                                    (uint64_t{1} << 31) - 1, uint64_t{1} << 31, (uint64_t{1} << 32) - 1,
                                    static_cast<uint64_t>(INT64_MAX), static_cast<uint64_t>(INT64_MIN),
                                    UINT64_MAX};
    // Random values of every magnitude, so that short and long digit runs
    // and negative numbers all occur.
    std::mt19937_64 rng(20240611);
    for (int i = 0; i < 256; ++i) {
        int bits = 1 + static_cast<int>(rng() % 64);
        uint64_t v = rng();
        values.push_back(bits == 64 ? v : v & ((uint64_t{1} << bits) - 1));
    }
    return values;
}

// Calls f(text, conv) for every integer conversion made of each flag set,
// one of `widths`, one of `precisions` and each conversion letter.
template <typename F>
void each_int_conv(std::initializer_list<const char*> widths, std::initializer_list<const char*> precisions, F&& f) {
    const char* flag_sets[] = {"", "-", "+", " ", "#", "0", "-0", "+ ", "#0", "-#", "+0", " 0", "-+ #0"};
    const char convs[] = {'d', 'i', 'o', 'u', 'x', 'X'};
    for (const char* flags : flag_sets)
        for (const char* width : widths)
            for (const char* precision : precisions)
                for (char c : convs) {
                    const std::string text = std::string("%") + flags + width + precision + "ll" + c;
                    int_conv conv;
                    ASSERT_TRUE(parse_int_conv(text, 0, conv)) << text;
                    f(text, conv);
                    if (::testing::Test::HasFatalFailure()) return;
                }
}

TEST(IntFormat, SameAsCLibrary) {
    const std::vector<uint64_t> values = interesting_values();
    each_int_conv({"", "1", "2", "3", "5", "8", "17", "30"}, {"", ".", ".0", ".1", ".3", ".8", ".20"},
                  [&](const std::string& text, const int_conv& conv) {
                      for (uint64_t v : values) {
                          const std::string want = c_library(text, conv, v);
                          const std::string got = ours(conv, v);
                          ASSERT_EQ(got, want) << "format " << text << ", value " << v;
                          ASSERT_LE(got.size(), static_cast<size_t>(conv.max_length())) << text;
                      }
                  });
}

TEST(IntFormat, ParseRefusesWhatItCannotFormat) {
    struct {
        const char* text;
        size_t pos;
        int limit;
        bool accepted;
    } cases[] = {
        {"%lld", 0, 64, true},
        {"ab%-5.2llx", 2, 64, true},  // the literal before the conversion is the caller's
        {"%64lld", 0, 64, true},
        {"%.64lld", 0, 64, true},
        {"%8llu", 0, 8, true},
        {"%9llu", 0, 8, false},
        {"%65lld", 0, 64, false},
        {"%.65lld", 0, 64, false},
        {"%99999999999999999999lld", 0, 64, false},
        {"%d", 0, 64, false},
        {"%ld", 0, 64, false},
        {"%hhd", 0, 64, false},
        {"%lllx", 0, 64, false},
        {"%lld ", 0, 64, false},
        {"%lldx", 0, 64, false},
        {"%llx%llx", 0, 64, false},
        {"%llc", 0, 64, false},
        {"%lls", 0, 64, false},
        {"%lle", 0, 64, false},
        {"%ll", 0, 64, false},
        {"%", 0, 64, false},
        {"", 0, 64, false},
        {"%*lld", 0, 64, false},
        {"%.*lld", 0, 64, false},
        {"%5.3.2lld", 0, 64, false},
        {"x%lld", 0, 64, false},
        {"%lld", 1, 64, false},
        {"%lld", 9, 64, false},
    };
    for (const auto& c : cases) {
        int_conv conv;
        EXPECT_EQ(parse_int_conv(c.text, c.pos, conv, c.limit), c.accepted)
            << "\"" << c.text << "\" at " << c.pos << ", limit " << c.limit;
    }
    // The string_view's end bounds the text, not a NUL.
    int_conv conv;
    EXPECT_FALSE(parse_int_conv(std::string_view("%lld\0x", 6), 0, conv));
    EXPECT_TRUE(parse_int_conv(std::string_view("%llxyz", 4), 0, conv));
}

// ---- strings ------------------------------------------------------------------

TEST(StringFormat, SameAsCLibrary) {
    const char* flag_sets[] = {"", "-", "0", "+", " ", "#", "-0", "-+ #0"};
    const char* widths[] = {"", "1", "3", "7", "30"};
    const char* precisions[] = {"", ".", ".0", ".1", ".3", ".7", ".40"};
    // A NUL at the start, inside, at the end of the bytes given, and none.
    const std::string inputs[] = {std::string("\0abc", 4), std::string("ab\0cd", 5), std::string("abcdefg\0", 8),
                                  "abcdefghijk", "\xff\x80 \t\n"};
    for (const char* flags : flag_sets)
        for (const char* width : widths)
            for (const char* precision : precisions) {
                const std::string text = std::string("%") + flags + width + precision + "s";
                string_conv conv;
                ASSERT_TRUE(parse_string_conv(text, 0, conv)) << text;
                for (const std::string& in : inputs)
                    for (size_t avail = 0; avail <= in.size(); ++avail) {
                        const std::string bounded(in.data(), avail);  // terminated by the string
                        char want[256];
                        int n = std::snprintf(want, sizeof want, text.c_str(), bounded.c_str());
                        std::vector<char> buf(conv.max_length(avail));
                        char* end = format_string(buf.data(), conv, reinterpret_cast<const unsigned char*>(in.data()),
                                                  avail);
                        ASSERT_EQ(std::string(buf.data(), end), std::string(want, static_cast<size_t>(n)))
                            << "format " << text << ", " << avail << " bytes of \"" << in << "\"";
                    }
            }
}

TEST(StringFormat, ParseRefusesWhatItCannotFormat) {
    struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"%s", true},       {"%-12.5s", true}, {"%.s", true},        {"%4096s", true},
        {"%4097s", false},  {"%.99999999999s", false},               {"%ls", false},
        {"%S", false},      {"%s ", false},    {"%*s", false},       {"%.*s", false},
        {"%5.3.2s", false}, {"%", false},      {"", false},          {"x%s", false},
    };
    for (const auto& c : cases) {
        string_conv conv;
        EXPECT_EQ(parse_string_conv(c.text, 0, conv), c.accepted) << "\"" << c.text << "\"";
    }
}

// Integer fields of one length, written over their background: the
// general writer and the word writer against the C library, for every value
// size, and nothing written outside the field.

template <unsigned bytes, unsigned base, bool upper, bool sign>
void words_by_size(char* out, const int_field& f, uint64_t v) {
    int_words_shape s;
    if (!int_words_shape_of(f, s)) return;
    switch (int_words_of(s)) {
    case 1: return write_int_words<bytes, base, upper, sign, 1>(out, s, v, digit_table());
    case 2: return write_int_words<bytes, base, upper, sign, 2>(out, s, v, digit_table());
    default: return write_int_words<bytes, base, upper, sign, 3>(out, s, v, digit_table());
    }
}

template <unsigned bytes>
void words_by_base(char* out, const int_field& f, uint64_t v) {
    switch (f.conv.conv) {
    case 'o': return words_by_size<bytes, 8, false, false>(out, f, v);
    case 'x': return words_by_size<bytes, 16, false, false>(out, f, v);
    case 'X': return words_by_size<bytes, 16, true, false>(out, f, v);
    case 'u': return words_by_size<bytes, 10, false, false>(out, f, v);
    default: return words_by_size<bytes, 10, false, true>(out, f, v);
    }
}

enum class field_writer { general, words };

std::string field_output(const int_field& f, int bytes, uint64_t v, field_writer w) {
    std::string buf(static_cast<size_t>(f.length) + 32, '#');
    buf.replace(16, f.background.size(), f.background);
    char* at = buf.data() + 16;
    if (w == field_writer::general) write_int_field(at, f, v);
    else if (bytes == 2) words_by_base<2>(at, f, v);
    else if (bytes == 4) words_by_base<4>(at, f, v);
    else words_by_base<8>(at, f, v);
    return buf;
}

TEST(IntField, SameAsCLibrary) {
    // The edges and a share of the random values: the writers branch on
    // nothing but the digit count and the sign.
    std::vector<uint64_t> values = interesting_values();
    values.resize(64);
    for (int bytes : {2, 4, 8}) {
        const int shift = 64 - 8 * bytes;
        each_int_conv({"", "4", "5", "6", "7", "8", "9", "10", "11", "12", "16", "17", "20", "21", "24", "25", "30", "33"},
                      {"", ".0", ".3", ".5", ".6", ".10", ".11", ".20", ".24", ".25"},
                      [&](const std::string& text, const int_conv& conv) {
                          int_field f;
                          if (!fixed_int_field(conv, bytes, conv.is_signed(), f)) return;
                          const std::string around(16, '#');
                          for (uint64_t raw : values) {
                              // The value as loaded from `bytes` bytes.
                              const uint64_t v = conv.is_signed()
                                                     ? static_cast<uint64_t>(static_cast<int64_t>(raw << shift) >> shift)
                                                     : raw << shift >> shift;
                              const std::string want = around + c_library(text, conv, v) + around;
                              ASSERT_EQ(field_output(f, bytes, v, field_writer::general), want)
                                  << text << " of " << bytes << " bytes, value " << v;
                              if (int_words_shape s; int_words_shape_of(f, s)) {
                                  ASSERT_EQ(field_output(f, bytes, v, field_writer::words), want)
                                      << text << " of " << bytes << " bytes, value " << v << ", as words";
                              }
                          }
                      });
        if (HasFatalFailure()) return;
    }
}

// Integers of any length written as words, against the C library: every
// value size, flag set, width and precision up to the longest the words
// hold and past it; into a stream (nothing before the output, its end
// returned) and into a field of the output's length (nothing outside it);
// without a width or precision, by the writer of sign and digits too.
TEST(IntText, SameAsCLibrary) {
    std::vector<uint64_t> values = interesting_values();
    values.resize(48);
    for (int bytes : {1, 2, 4, 8}) {
        const int shift = 64 - 8 * bytes;
        each_int_conv({"", "1", "5", "8", "11", "12", "17", "20", "24", "25", "31", "32", "33"},
                      {"", ".", ".0", ".1", ".3", ".10", ".19", ".22", ".29", ".31"},
                      [&](const std::string& text, const int_conv& conv) {
                          const int words = int_text_words(conv, bytes);
                          if (words > max_int_text_words) {
                              // Only where the output may be longer than the words hold.
                              ASSERT_GT(std::max(conv.width, conv.precision), 8 * max_int_text_words - 3) << text;
                              return;
                          }
                          const int_text_shape shape = int_text_shape_of(conv);
                          for (uint64_t raw : values) {
                              const uint64_t v = conv.is_signed()
                                                     ? static_cast<uint64_t>(static_cast<int64_t>(raw << shift) >> shift)
                                                     : raw << shift >> shift;
                              const std::string want = c_library(text, conv, v);
                              std::string stream(16 + 8 * max_int_text_words, '#'), plain = stream;
                              std::string field(want.size() + 32, '#');
                              char* plain_end = nullptr;
                              char* end = with_int_text_kind(conv.conv, bytes, words,
                                                             [&]<unsigned B, unsigned base, bool upper, bool sign, int W>() {
                                  write_int_text_exact<B, base, upper, sign, W>(field.data() + 16, shape, v,
                                                                               static_cast<int>(want.size()));
                                  if (conv.width == 0 && conv.precision < 0)
                                      plain_end = write_int_plain<B, base, upper, sign, W>(plain.data() + 8, shape, v);
                                  return write_int_text<B, base, upper, sign, W>(stream.data() + 8, shape, v);
                              });
                              if (plain_end) {
                                  ASSERT_EQ(std::string(plain.data() + 8, plain_end), want)
                                      << text << " of " << bytes << " bytes, value " << v << ", sign and digits";
                                  ASSERT_EQ(plain.substr(0, 8), "########") << text << ", value " << v;
                              }
                              ASSERT_EQ(std::string(stream.data() + 8, end), want)
                                  << text << " of " << bytes << " bytes, value " << v;
                              ASSERT_EQ(stream.substr(0, 8), "########") << text << ", value " << v;
                              ASSERT_EQ(field, std::string(16, '#') + want + std::string(16, '#'))
                                  << text << " of " << bytes << " bytes, value " << v << ", in a field";
                          }
                      });
        if (HasFatalFailure()) return;
    }
}

TEST(IntField, OnlyWhereEveryValuePrintsAsLong) {
    struct {
        const char* text;
        int bytes;
        bool fixed;
    } cases[] = {
        {"%6lld", 2, true},    {"%5lld", 2, false},   {"%+6lld", 2, true},   {"%+5lld", 2, false},
        {"%-6lld", 2, true},   {"% 6lld", 2, true},   {"%06lld", 2, true},   {"%5llu", 2, true},
        {"%4llu", 2, false},   {"%llu", 2, false},    {"%.5llu", 2, true},   {"%.4llu", 2, false},
        {"%#6llx", 2, true},   {"%#5llx", 2, false},  {"%#7llo", 2, true},   {"%#6llo", 2, false},
        {"%12.10llu", 4, true}, {"%10llu", 4, true},  {"%9llu", 4, false},   {"%11lld", 4, true},
        {"%10lld", 4, false},  {"%20llu", 8, true},   {"%19llu", 8, false},  {"%20lld", 8, true},
        {"%19lld", 8, false},  {"%.0llu", 2, false},  {"%5.0llu", 2, true},
    };
    for (const auto& c : cases) {
        int_conv conv;
        ASSERT_TRUE(parse_int_conv(c.text, 0, conv)) << c.text;
        int_field f;
        EXPECT_EQ(fixed_int_field(conv, c.bytes, conv.is_signed(), f), c.fixed) << c.text << " of " << c.bytes << " bytes";
    }
}

// ---- whole layouts -------------------------------------------------------------

struct layout_case {
    std::vector<std::string> formats;
    std::optional<layout_id> layout = std::nullopt;
    byte_order order = byte_order::host;
};

std::unique_ptr<dump_ctl> build(const layout_case& lc) {
    auto ctl = std::make_unique<dump_ctl>();
    if (lc.layout) add_layout(*ctl, *lc.layout);
    for (const std::string& f : lc.formats) add_format(*ctl, f.c_str());
    ctl->unit_order = lc.order;
    size_formats(*ctl);
    rewrite_formats(*ctl);
    return ctl;
}

std::string describe(const layout_case& lc) {
    std::string s;
    if (lc.layout) s = "layout " + std::to_string(*lc.layout);
    for (const std::string& f : lc.formats) s += " -e '" + f + "'";
    if (lc.order != byte_order::host) s += lc.order == byte_order::big ? " --endian big" : " --endian little";
    return s;
}

std::string visible(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c == '\n') out += "\\n\n";
        else if (c >= 0x20 && c < 0x7f && c != '\\') out += static_cast<char>(c);
        else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        }
    }
    return out;
}

// Every byte value (a permutation of 0..255, twice, so that the compiled
// tables see all of them whatever the block size), then random bytes.
std::vector<unsigned char> make_input(size_t size) {
    std::mt19937 rng(7);
    std::vector<unsigned char> perm(256);
    for (int b = 0; b < 256; ++b) perm[b] = static_cast<unsigned char>(b);
    std::vector<unsigned char> data;
    for (int round = 0; round < 2; ++round) {
        std::shuffle(perm.begin(), perm.end(), rng);
        data.insert(data.end(), perm.begin(), perm.end());
    }
    while (data.size() < size) data.push_back(static_cast<unsigned char>(rng()));
    data.resize(size);
    return data;
}


// Compares the fast output with the reference, naming the first block whose
// output differs and showing both.
void expect_same(const std::string& what, const std::vector<std::string>& reference_blocks,
                 const std::string& fast, int64_t start, int64_t block_size) {
    std::string reference;
    for (const std::string& b : reference_blocks) reference += b;
    if (fast == reference) return;
    size_t at = 0;
    while (at < fast.size() && at < reference.size() && fast[at] == reference[at]) ++at;
    size_t block = 0, block_start = 0;
    while (block + 1 < reference_blocks.size() && block_start + reference_blocks[block].size() <= at)
        block_start += reference_blocks[block++].size();
    const std::string& want = reference_blocks[block];
    ADD_FAILURE() << what << "\nfirst difference at output byte " << at << ", block " << block << " (offset 0x"
                  << std::hex << start + static_cast<int64_t>(block) * block_size << std::dec << ")"
                  << "\nreference: " << visible(want)
                  << "\nfast:      " << visible(fast.substr(block_start, want.size() + 16));
}

// How render_blocks is driven: all blocks in one call; in runs of varying
// length, as the reader hands them over; block by block with a flush after
// each, as when standard output is a terminal.
enum class drive { one_run, runs, terminal };

// The reference walk's output of each of the n blocks of `data` from `start`.
std::vector<std::string> reference_blocks(const layout_case& lc, const std::vector<unsigned char>& data, size_t n,
                                          int64_t start) {
    std::unique_ptr<dump_ctl> ref = build(lc);
    const int64_t bs = ref->block_size;
    std::vector<std::string> reference(n);
    for (size_t i = 0; i < n; ++i) {
        ref->cur_address = start + static_cast<int64_t>(i) * bs;
        reference[i] = std_out().capture([&] { render_block(*ref, data.data() + i * bs); });
    }
    return reference;
}

// Prints n blocks (by default enough for every renderer to be reached)
// from `start` through the reference walk, block by block, and through
// render_blocks in each way it is driven. The input is make_input's unless
// `input` is given, whole blocks of it; it starts with `head` when one is
// given.
void check_layout(const layout_case& lc, int64_t start, size_t blocks = 0, const std::string& head = "",
                  const std::vector<unsigned char>* input = nullptr) {
    const int64_t bs = build(lc)->block_size;
    ASSERT_GT(bs, 0) << describe(lc);
    const size_t n = input    ? input->size() / static_cast<size_t>(bs)
                     : blocks ? blocks
                              : std::max<size_t>(96, static_cast<size_t>(1024 / bs + 1));
    std::vector<unsigned char> data = input ? *input : make_input(n * static_cast<size_t>(bs));
    std::copy(head.begin(), head.begin() + static_cast<std::ptrdiff_t>(std::min(head.size(), data.size())), data.begin());
    const std::vector<std::string> reference = reference_blocks(lc, data, n, start);

    const size_t run_lengths[] = {1, 2, 3, 5, 13, 1, 40};
    for (drive d : {drive::one_run, drive::runs, drive::terminal}) {
        std::unique_ptr<dump_ctl> fast = build(lc);
        fast->cur_address = start;
        ordered_display screen(*fast);
        std::string out = stdout_of([&] {
            if (d != drive::runs) {
                std_out().set_terminal(d == drive::terminal);
                screen.render_blocks(data.data(), n);
                std_out().set_terminal(false);
                return;
            }
            size_t i = 0, k = 0;
            while (i < n) {
                size_t len = std::min(n - i, run_lengths[k++ % std::size(run_lengths)]);
                if (i) fast->cur_address += bs;
                screen.render_blocks(data.data() + i * bs, len);
                i += len;
            }
        });
        const char* how[] = {"in one run", "in runs", "as on a terminal"};
        const std::string what = describe(lc) + " from offset " + std::to_string(start) + ", " +
                                 how[static_cast<int>(d)] + ", kernel " + vector_isa_name(current_vector_isa());
        expect_same(what, reference, out, start, bs);
        EXPECT_EQ(fast->cur_address, start + static_cast<int64_t>(n - 1) * bs) << what;
    }
}

const byte_order reversing_order = std::endian::native == std::endian::little ? byte_order::big : byte_order::little;

// Starts at 0 and just below the offsets where a hexadecimal offset needs an
// eighth and a ninth digit, so that the width changes after the compiled
// tables and the vector kernel are in use; and near the largest offset.
const int64_t starts[] = {0, 0x10000000 - 40 * 16, 0x100000000 - 50 * 16 - 3, INT64_MAX - (int64_t{1} << 20)};

// Floating layouts of every conversion, both widths and the flags.
const std::vector<std::string> float_layouts[] = {
    {"2/8 \"%24.17g\" \"\\n\"", "4/4 \"%-24.17G|\" \"\\n\""},
    {"\"%_ad \" 4/4 \"%14.6e \" \"\\n\""},
    {"\"%_ax \" 2/8 \"%+-#12.0f|\" \"\\n\"", "4/4 \"% 010.3E\" \"\\n\""},
    {"4/4 \"%#G \" 1/8 \"[%#.3g]\" 2/4 \"%-+13.2e\" \"\\n\""},
};

TEST(BlockProgram, SameOutputAsReferenceWalk) {
    const layout_case cases[] = {
        // one-byte units: tables and whole-application lookups
        {{"16/1 \"%02x \""}},
        // pieces left to the reference printer among compiled ones
        {{"\"%_ad %8.3e\\n\""}},
        {{"\"%_ax \" 4/4 \"%e|%_ad \" \"\\n\""}},
        {{"2 \"%5u %.2s\" \"\\n\""}},
        // characters and digits computed for a whole block at once
        {{"\"%07.7_ax \" 16/1 \"%5_c|\" \"\\n\""}},
        {{"\"%07.7_ax \" 16/1 \"%03o\" \"\\n\""}},
        {{"\"%_ax:\" 8/2 \"%05u,\" \"\\n\""}},
        {{"\"%08.8_ax \" 8/2 \"%06o \" \"\\n\""}},
        {{"1/1 \"%02x \" 7/2 \" %05u\" 1/1 \" %03o\" \"\\n\""}},
        {{"\"%07.7_ax \" 8/1 \"%3_c\" 4/2 \"%06o \" \"\\n\""}},
        {{"16/1 \"%3_c \""}},
        {{"16/1 \"%_c\""}},
        {{"16/1 \"%_p\""}},
        {{"16/1 \"%-3_p|\""}},
        {{"16/1 \"%_u \""}},
        {{"16/1 \"%4_u|\""}},
        {{"16/1 \"%c\""}},
        {{"16/1 \"%-4c|\""}},
        {{"16/1 \"%03o \""}},
        {{"16/1 \"%#5x\""}},
        {{"16/1 \"%+4d \""}},
        {{"16/1 \"% d\""}},
        {{"16/1 \"%-#6o|\""}},
        {{"16/1 \"[%02X]\\t\""}},
        {{"16/1 \"%02x\\n\""}},
        // wider integers
        {{"8/2 \"%04x \""}},
        {{"8/2 \"%6u\""}},
        {{"8/2 \"%-7d|\""}},
        {{"8/2 \"%#o \""}},
        {{"8/2 \"%+06i \""}},
        {{"4/4 \"%08X \""}},
        {{"4/4 \"%08x\""}},
        {{"4/4 \"%+.3i\""}},
        {{"4/4 \"% 12d\""}},
        {{"2/8 \"%x\""}},
        {{"2/8 \"%016x \""}},
        {{"2/8 \"%-#25o|\""}},
        {{"2/8 \"%d \""}},
        // integers whose length depends on the value: whole lines of one
        // group between texts, groups among others, two-byte values by table
        {{"2/8 \"%u \" \"\\n\""}},
        {{"4/4 \"%d \" \"\\n\""}},
        {{"8/2 \"%d \" \"\\n\""}},
        {{"8/2 \"%+.3d \" \"\\n\""}},
        {{"2/8 \"%X \" \"\\n\""}},
        {{"2/8 \"%#x \" \"\\n\""}},
        {{"4/4 \"%o \" \"\\n\""}},
        {{"4/4 \"%x \" \"\\n\""}},
        {{"\"<\" \"[\" 4/4 \"(%+i),\" \"]\" \">\\n\""}},
        {{"16/1 \"%-4d\" \"\\n\""}},
        {{"8/2 \"%#o|\" \"\\n\"", "4/4 \"% .7d \" \"\\n\""}},
        {{"4/2 \"%-9x\" 2/4 \"%#X \" \"\\n\""}},
        {{"2/4 \"%0+9d\" 1/8 \"%-#.24o|\" \"\\n\""}},
        {{"\"%_ad \" 2/8 \"%-30u|\" \"\\n\""}},
        {{"1/8 \"%33d|\" 1/8 \"%.31x|\" \"\\n\""}},  // beyond the words: format_int
        // integers of one length whatever the value: blanks, signs, prefixes
        {{"8/2 \"%6d\" \"\\n\""}},
        {{"8/2 \"%+6d\""}},
        {{"8/2 \"% 06i,\""}},
        {{"8/2 \"%5.0u|\""}},
        {{"8/2 \"%-#8x|\" \"\\n\""}},  // two-byte outputs of at most eight bytes: looked up
        {{"8/2 \"%9d\""}},
        {{"\"%_ad \" 8/2 \"%#7o\" \"\\n\""}},
        {{"4/4 \"%12.10u\" \"\\n\""}},
        {{"4/4 \"%#10x|\""}},
        {{"4/4 \"%#012X\""}},
        {{"4/4 \"%-+12d|\""}},
        {{"4/4 \"%-12d\" \"\\n\""}},
        {{"2/8 \"% -21i|\" \"\\n\""}},
        {{"8/2 \"%-#9o|\""}},
        {{"4/4 \"%#12.0o \""}},
        {{"2/8 \"%20u \""}},
        {{"2/8 \"%+021d\""}},
        {{"2/8 \"%#30.24o|\""}},
        {{"\"%08.8_ax \" 4/1 \"%02x \" 2/2 \"%6d\" 1/4 \" %11i\" \"\\n\""}},
        // zero-filled plain digits, shorter and longer than eight
        {{"8/2 \"%05u\""}},
        {{"8/2 \"<%.3o>\""}},
        {{"4/4 \"%010u \""}},
        {{"4/4 \"%.8o \""}},
        {{"2/8 \"%08x \""}},
        {{"2/8 \"%020u\""}},
        {{"2/8 \"%.22o|\""}},
        {{"\"%010_ad \" 16/1 \"%03u\" \"\\n\""}},
        {{"\"%_ad \" 4/2 \"%04x \" 2/4 \"<%08X>\" \"\\n\""}},  // hexadecimal, but not for the kernel
        // floating point
        {{"2/8 \"%20.3e \""}},
        {{"4/4 \"%g \""}},
        {{"4/4 \"%-12.4E|\""}},
        {float_layouts[0]},
        {float_layouts[1]},
        {float_layouts[2]},
        {float_layouts[3]},
        {{"1/8 \"%.64e\" \"\\n\""}},
        {{"1/8 \"%65e\" \"\\n\"", "1/8 \"%.65f\" \"\\n\""}},  // beyond the fields formatted here
        // strings, reaching past their own bytes up to the end of the block
        {{"\"%.5s|\" \"%3.2s\"", "1/11 \"%s\""}},
        {{"\"%5.3s|\" 1/6 \"%-8s|\" 1 \"%_c\""}},
        {{"\"%.16s|\\n\""}},
        {{"1/16 \"%s|\" \"\\n\""}},
        {{"4/4 \"%s,\" \"\\n\""}},
        {{"\"%_ad \" 4/4 \"%-6.3s|\" \"%.0s<\" \"\\n\""}},
        {{"\"%#+ 07.2s|\" 1/3 \"%-4097s\" \"\\n\""}},
        // offsets
        {{"\"%08.8_ax  \" 8/1 \"%02x \" \"  \" 8/1 \"%02x \"", "\"  |\" 16/1 \"%_p\" \"|\\n\""}},
        {{"\"%_ad: \" 16/1 \"%02X\" \"\\n\""}},
        {{"\"%07.7_ao \" 8/2 \"%06o \" \"\\n\""}},
        {{"\"%_ax \" 16/1 \"%02X\" \"\\n\""}},  // upper and lower case digits on one line
        {{"\"%4_ax \" 8/1 \"%02x\" \"\\n\""}},
        {{"\"%-10_ax|\" 8/1 \"%02x\" \"\\n\""}},
        {{"\"%#_ax \" 4/1 \"%02x \" \"\\n\""}},
        {{"\"%#.8_ax \" 16/1 \"%02x\" \"\\n\""}},
        {{"\"%016_ax \" 16/1 \"%_p\" \"\\n\""}},
        {{"4/1 \"%02x\" \"%_ax\" \"\\n\""}},
        {{"\"%_ax\" \"-\" \"%_ad\" 16/1 \"%02x\" \"\\n\""}},
        // several format strings, mixed kinds on one line
        {{"\"%06_ao \" 4/1 \"%3u\" \" \" 2/2 \"%6d\" \" \" 1/4 \"%#x\" \" \" 1/4 \"%e\" \"\\n\"",
          "\"%_ad \" 16/1 \"%_u\" \"\\n\"", "\"  \" 8/2 \"%-6d\" \"\\n\""}},
        {{"4/1 \"%02x \" 4/1 \"%_p\" \"|\" 2/4 \"%08x \" \"\\n\""}},
        {{"\"%08.8_ax \" 1 \"%c\" 15/1 \"%02x\" \"\\n\"", "16/1 \"%_c\" \"\\n\""}},
        // evenly spaced identical conversions with differing separators
        // between them: a separator may not stand for the others
        {{"\"%02x \" \"%02x,\" \"%02x \" \"%02x;\" \"\\n\""}},
        {{"\"%03o \" \"%03o|\" \"%03o \" \"%03o \" \"\\n\""}},
        {{"\"%3_c \" \"%3_c:\" \"%3_c \" \"%3_c \" \"\\n\""}},
        {{"\"%07o \" \"%07o \" \"%07o-\" \"%07o \" \"\\n\""}},
        {{"\"%04x \" \"%04x \" \"%04x\\t\"", "\"%04x|\" \"%04x \" \"\\n\""}},
        {{"2/1 \"%02x  \" 2/1 \"%02x |\" \"\\n\""}},
        // trailing blanks left out on a group's last application
        {{"4/1 \"%02x  \""}},
        {{"\"%_ax \" 4/1 \"%02x  \" \"|\\n\""}},
        {{"8/2 \"%04x \" \"\\n\""}},
        // groups applied zero times
        {{"0/1 \"%02x \" 16/1 \"%02x\" \"\\n\""}},
        {{"\"%08.8_ax \" 0/4 \"%08x\" 16/1 \"%_p\" 0 \"never\" \"\\n\""}},
        // one-byte and long blocks
        {{"\"%_ax:\" 1/1 \"%02X\" \"\\n\""}},
        {{"\"%_ad \" 1000/1 \"%_p\" \"\\n\"", "\"%_ad \" 500/2 \"%5u\" \"\\n\""}},
        // small blocks, several to a vector lane where there is no offset
        {{"1/1 \"%02x\\n\""}},
        {{"1/1 \" %02X\""}},
        {{"1/1 \"%02x  \""}},
        {{"3/1 \"%02x\" \"\\n\""}},
        {{"2/1 \"%03o \" \"\\n\""}},
        {{"4/1 \"%_p\" \"|\\n\""}},
        {{"5/1 \"%3_c\" \"\\n\""}},
        {{"1/2 \"%05u\\n\""}},
        {{"2/2 \"%06o\" \"\\n\""}},
        {{"1/4 \"%08x\\n\""}},
        {{"1/8 \"%016X\\n\""}},
        {{"8/1 \"%02x\" \"\\n\"", "8/1 \"%_p\" \"\\n\""}},
        {{"3/1 \"%02x\" 1/2 \"%05u\" \"\\n\""}},
        {{"\"%_ax \" 1/1 \"%02x\\n\""}},
        {{"\"%06_ax \" 3/1 \"%_p\" \"\\n\""}},
        // the canned layouts
        {{}, LAYOUT_ONE_BYTE_OCTAL},
        {{}, LAYOUT_ONE_BYTE_CHAR},
        {{}, LAYOUT_CANONICAL},
        {{}, LAYOUT_TWO_BYTES_DECIMAL},
        {{}, LAYOUT_TWO_BYTES_OCTAL},
        {{}, LAYOUT_TWO_BYTES_HEX},
        {{}, LAYOUT_DEFAULT},
    };
    // With every vector kernel this machine runs, and with none.
    for (vector_isa isa : usable_vector_isas()) {
        use_vector_isa(isa);
        for (const layout_case& lc : cases)
            for (int64_t start : starts) check_layout(lc, start);
    }
    use_vector_isa(usable_vector_isas().front());
}

// In the byte order the host does not read, the renderers print views of
// the blocks with those units reversed, or leave the layout to the
// reference walk where no one view serves it.
TEST(BlockProgram, OtherByteOrderSameOutputAsReferenceWalk) {
    const layout_case cases[] = {
        {{}, LAYOUT_TWO_BYTES_HEX},
        {{}, LAYOUT_TWO_BYTES_DECIMAL},
        {{}, LAYOUT_TWO_BYTES_OCTAL},
        {{}, LAYOUT_DEFAULT},
        {{}, LAYOUT_CANONICAL},
        {{"2/8 \"%20u \""}},
        {{"2/8 \"%24.17g \""}},
        {{"4/4 \"%-12.4E|\" \"\\n\""}},
        {{"4/4 \"%08X \""}},
        {{"4/4 \"% 12d\""}},
        {{"8/2 \"%6d\" \"\\n\""}},
        {{"1/2 \"%05u\\n\""}},
        {{"1/8 \"%016X\\n\""}},
        {{"\"%08.8_ax \" 4/1 \"%02x \" 2/2 \"%6d\" 1/4 \" %11i\" \"\\n\""}},
        {{"\"%_ad \" 4/2 \"%04x \" 2/4 \"<%08X>\" \"\\n\""}},
        {{"3/1 \"%02x\" 1/2 \"%05u\" \"\\n\""}},
        {{"8/2 \"%04x \"", "\"%_ad\" 8/2 \"%6d\" \"\\n\""}},
        // no one view: the same bytes as they are, units of two sizes, a
        // string reading on into a value
        {{"\"%08.8_ax \" 8/2 \"%04x \" \"\\n\"", "16/1 \"%_p\" \"\\n\""}},
        {{"4/4 \"%08x \"", "8/2 \"%04x\" \"\\n\""}},
        {{"1/4 \"%s|\" 3/4 \"%08x\" \"\\n\""}},
        // hexadecimal values that print their bytes in order, beside units
        // that see them as they are, values that stay reversed and values
        // of other widths that must not be taken apart
        {{}, LAYOUT_TWO_BYTES_HEX},
        {{"\"%08.8_ax  \" 8/2 \"%04x \" \"  |\"", "16/1 \"%_p\" \"|\\n\""}},
        {{"\"%07.7_Ax\\n\"", "\"%07.7_ax \" 8/2 \"   %04x \" \"\\n\"", "\"%07.7_ax \" 16/1 \"%3_c \" \"\\n\""}},
        {{"\"%016_ax \" 2/8 \"%016X \" \"\\n\"", "4/4 \"%.8x\" 16/1 \"%_p\" \"\\n\""}},
        {{"8/2 \"%04x \" \"\\n\"", "8/2 \"%6d\" \"\\n\"", "16/1 \"%02x\" \"\\n\""}},
        {{"8/2 \"%6.4x|\" 4/4 \"%#010x\" \"\\n\"", "32/1 \"%c\" \"\\n\""}},
        {{"\"%06_ax \" 1/1 \"%02x\" 3/2 \" %04x\" \"\\n\"", "7/1 \"%_u\" \"\\n\""}},  // odd block size
        {{"1/2 \"%04x\" \"\\n\"", "2/1 \"%3_c\" \"\\n\""}},
        {{"64/2 \"%04x\" \"\\n\"", "128/1 \"%_p\" \"\\n\""}},  // wide blocks
        // runs of format strings, each with lines of its own: of the vector
        // kernel, of templates, of none (values of varying width)
        {{"\"%07.7_ax \" 8/2 \"  %05u \" \"\\n\"", "\"%07.7_ax \" 16/1 \"%3_c \" \"\\n\""}},
        {{"\"%08.8_ax  \" 8/2 \"%6d \" \"\\n\"", "\"  |\" 16/1 \"%_p\" \"|\\n\""}},
        {{"\"%_ax \" 4/4 \"%12.10u\" \"\\n\"", "\"%08.8_ax\" 16/1 \"%3_c\" \"\\n\"", "2/8 \"%d,\" \"\\n\""}},
        {{"\"%07.7_ao \" 8/2 \"%06o \" \"\\n\"", "\"%07.7_ao \" 16/1 \"%03o \" \"\\n\""}},
        {{"2/8 \"%24.17g \" \"\\n\"", "16/1 \"%02x \" \"\\n\""}},
    };
    for (vector_isa isa : usable_vector_isas()) {
        use_vector_isa(isa);
        for (layout_case lc : cases)
            for (byte_order order : {byte_order::little, byte_order::big}) {
                lc.order = order;
                for (int64_t start : starts) check_layout(lc, start);
            }
    }
    use_vector_isa(usable_vector_isas().front());
}

// The last, partial block: a value that the data ends inside shows its
// missing bytes as zeros, a unit wholly past the end shows blanks.
TEST(BlockProgram, OtherByteOrderPartialBlockAsReferenceWalk) {
    const layout_case cases[] = {
        {{}, LAYOUT_TWO_BYTES_HEX},
        {{"\"%08.8_ax  \" 8/2 \"%04x \" \"  |\"", "16/1 \"%_p\" \"|\\n\""}},
        {{"4/4 \"%08X \" \"\\n\"", "8/2 \"%6d\" \"\\n\"", "16/1 \"%3_c\" \"\\n\""}},
        {{"1/4 \"%s|\" 3/4 \"%08x\" \"\\n\""}},
    };
    const std::vector<unsigned char> data = make_input(64);
    for (layout_case lc : cases)
        for (byte_order order : {byte_order::little, byte_order::big}) {
            lc.order = order;
            const int64_t bs = build(lc)->block_size;
            for (int64_t start : {int64_t{0}, int64_t{0x100000000} - bs, INT64_MAX - 64}) {
                for (int64_t real = 1; real < bs; ++real) {
                    std::unique_ptr<dump_ctl> ref = build(lc), fast = build(lc);
                    ref->cur_address = fast->cur_address = start;
                    ref->end_address = fast->end_address = start + real;
                    const std::string want = std_out().capture([&] { render_block(*ref, data.data()); });
                    ordered_display screen(*fast);
                    const std::string got = stdout_of([&] { screen.render_blocks(data.data(), 1); });
                    EXPECT_EQ(got, want) << describe(lc) << " from offset " << start << ", " << real << " bytes";
                }
            }
        }
}

// Blocks of every size up to well past a vector lane, and wide ones: the
// kernel reads them through windows of 16 bytes (several blocks to a lane
// where they make whole windows), the template lines and compiled pieces
// take what it does not.
TEST(BlockProgram, BlocksOfEverySizeAsTheReferenceWalk) {
    auto layouts = [](int n) {
        const std::string N = std::to_string(n), half = std::to_string(std::max(1, n / 2));
        return std::vector<layout_case>{
            {{N + "/1 \"%02x \" \"\\n\""}},
            {{"\"%08.8_ax  \" " + N + "/1 \"%02X \"", "\" |\" " + N + "/1 \"%_p\" \"|\\n\""}},
            {{"\"%_ax \" " + N + "/1 \"%03o\" \"\\n\""}},
            {{N + "/1 \"%3_c\" \"\\n\""}},
            {{half + "/2 \"%05u \" \"\\n\""}},
            // values of two bytes at odd offsets, of four and eight bytes
            {{"\"%06_ax \" 1/1 \"%02x\" " + half + "/2 \" %04x\" \"\\n\""}},
            {{"1/1 \"%02x\" " + half + "/2 \"%06o\" \"\\n\""}},
            {{N + "/4 \"%08x \" \"\\n\"", N + "/8 \"<%016X>\" \"\\n\""}},
            // more output than one lane's rows hold
            {{N + "/1 \"%02x ----------------------------------------\" \"\\n\""}},
            // values of varying width: no line renderer, compiled pieces
            {{"\"%_ad \" " + N + "/1 \"%d,\" \"\\n\""}},
        };
    };
    for (vector_isa isa : usable_vector_isas()) {
        use_vector_isa(isa);
        for (int n = 1; n <= 70 && !HasFailure(); ++n)
            for (const layout_case& lc : layouts(n)) {
                // An odd count: lanes of several blocks end short.
                check_layout(lc, 0, 101);
                check_layout(lc, 0x100000000 - 40 * n - 3, 101);
            }
        for (int n : {100, 256, 1000, 4096, 65536})
            for (const layout_case& lc : layouts(n)) check_layout(lc, starts[n % 4], n > 4096 ? 5 : 21);
    }
    use_vector_isa(usable_vector_isas().front());
}

// Each instruction set's kernel built and run on its own, so that a kernel
// the display would not pick still shows here; on AArch64, NEON's.
TEST(LineKernel, EveryInstructionSetRendersAsTheReferenceWalk) {
#if defined(__aarch64__) && QUILLET_VECTOR_ISA_LIMIT >= 2
    EXPECT_EQ(usable_vector_isas().front(), vector_isa::neon);
#endif
    struct {
        layout_case lc;
        size_t blocks_per_lane;
    } cases[] = {
        {{{}, LAYOUT_CANONICAL}, 1},
        {{{}, LAYOUT_ONE_BYTE_OCTAL}, 1},
        {{{}, LAYOUT_ONE_BYTE_CHAR}, 1},
        {{{}, LAYOUT_TWO_BYTES_DECIMAL}, 1},
        {{{}, LAYOUT_TWO_BYTES_OCTAL}, 1},
        {{{}, LAYOUT_TWO_BYTES_HEX}, 1},
        {{{"\"%04_ax:\" 8/2 \"%05u,\" \"\\n\""}}, 1},
        {{{"1/1 \"%02x\\n\""}}, 16},
        {{{"3/1 \" %02X\" \"\\n\""}}, 5},
        {{{"2/2 \"%05u \" \"\\n\""}}, 4},
        {{{"5/1 \"%3_c\" \"\\n\""}}, 3},
        {{{"1/8 \"%016x\\n\""}}, 2},
        // wide blocks, through windows
        {{{"17/1 \"%02x \" \"\\n\""}}, 16},
        {{{"40/1 \"%_p\" \"\\n\""}}, 2},
        {{{"\"%08.8_ax  \" 17/1 \"%02x \" \"\\n\""}}, 1},
        {{{"4096/1 \"%02x\""}}, 1},
        {{{"16/1 \"%02x ----------------------------------------\" \"\\n\""}}, 1},
    };
    for (vector_isa isa : usable_vector_isas()) {
        if (isa == vector_isa::none) continue;
        use_vector_isa(isa);
        for (const auto& c : cases) {
            const std::string what = describe(c.lc) + ", kernel " + vector_isa_name(isa);
            std::unique_ptr<dump_ctl> ctl = build(c.lc);
            std::unique_ptr<line_kernel> kernel = line_kernel::build(*ctl, 0);
            ASSERT_TRUE(kernel) << what;
            EXPECT_EQ(kernel->isa(), isa) << what;
            EXPECT_EQ(kernel->blocks_per_lane(), c.blocks_per_lane) << what;
            // An odd count, so that the last register and lane are not full.
            const size_t n = 16 * c.blocks_per_lane + 1;
            const std::vector<unsigned char> data = make_input(n * static_cast<size_t>(ctl->block_size));
            std::vector<char> out(kernel->room(n));
            char* end = kernel->render(data.data(), n, 0, out.data());
            expect_same(what, reference_blocks(c.lc, data, n, 0), std::string(out.data(), end), 0, ctl->block_size);
        }
    }
    use_vector_isa(usable_vector_isas().front());
}

// ---- random layouts of several format strings ------------------------------

// Strings joined by appending: chains of operator+ make g++ 12 warn of
// overlapping copies that cannot happen.
template <typename... T>
std::string cat(const T&... parts) {
    std::string s;
    (s.append(parts), ...);
    return s;
}

// A seeded generator of valid layouts: one to four format strings of a few
// groups each, over the whole language (every conversion with the byte
// counts it accepts, flags, widths and precisions, offsets, text between
// and around the values, groups applied zero times), small enough that the
// whole-line renderers take many of them.
class layout_generator {
public:
    // wide: groups applied more often, so that blocks are wider than a
    // vector lane.
    explicit layout_generator(uint32_t seed, bool wide = false) : rng_(seed), wide_(wide) {}

    layout_case next() {
        layout_case lc;
        used_.clear();
        if (chance(12)) {
            lc.formats.push_back(integer_line());
            return lc;
        }
        columns_ = chance(50);
        const int strings = pick(1, 4);
        for (int i = 0; i < strings; ++i) lc.formats.push_back(format_string());
        return lc;
    }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    template <typename T, size_t N>
    const T& one_of(const T (&items)[N]) { return items[static_cast<size_t>(pick(0, N - 1))]; }
    bool chance(int percent) { return pick(1, 100) <= percent; }

    std::string format_string() {
        std::string f;
        const int groups = pick(1, 4);
        for (int g = 0; g < groups; ++g) {
            if (!f.empty() || chance(30)) f += one_of(spaces);
            f += group();
        }
        return f;
    }

    std::string group() {
        if (chance(15)) return cat("\"", std::string(one_of(separators)), "\"");
        if (chance(10)) return cat("\"", address(), one_of(separators), "\"");
        int byte_count = chance(60) ? one_of(byte_counts) : 0;
        if (columns_ && (byte_count == 3 || byte_count == 5)) byte_count = 1;
        std::string head;
        if (chance(70)) head = std::to_string(wide_ ? one_of(wide_iterations) : one_of(iterations));
        if (byte_count) head += (head.empty() ? "/" : one_of(slashes)) + std::to_string(byte_count);
        if (!head.empty()) head += " ";
        std::string text = chance(20) ? one_of(separators) : "";
        text += conversion(byte_count);
        // Without a byte count a group may hold further conversions.
        if (!byte_count && chance(25)) text += std::string(one_of(separators)) + conversion(0);
        if (chance(20)) text += address();
        text += one_of(separators);
        return cat(head, "\"", text, "\"");
    }

    std::string flags_and_width(bool precision) {
        // Mostly the plain columns layouts are made of (%02x, %3_c).
        std::string s;
        if (chance(30)) {
            const int nflags = pick(1, 2);
            for (int i = 0; i < nflags; ++i) s += one_of(flag_chars);
        }
        if (chance(60)) s += std::to_string(chance(70) ? pick(1, 4) : pick(5, 12));
        if (precision && chance(15)) s.append(".").append(std::to_string(pick(0, 9)));
        return s;
    }

    // Only what the whole-line renderers take: one-byte values, zero-filled
    // digits of wider ones, offsets and text.
    std::string column(int byte_count) {
        switch (byte_count) {
        case 0:
        case 1:
            return cat("%", flags_and_width(false), (chance(50) ? one_of(one_byte) : one_of(integers)));
        case 2: return one_of(two_byte_columns);
        case 4: return one_of(four_byte_columns);
        case 8: return one_of(eight_byte_columns);
        default: return "%.2s";
        }
    }

    // Integers of any flags, widths and precisions, up to and past what the
    // word writer holds.
    std::string integer_flags() {
        if (!chance(15)) return flags_and_width(true);
        std::string s = chance(50) ? one_of(flag_chars) : "";
        s += std::to_string(pick(13, 34));
        if (chance(40)) s.append(".").append(std::to_string(pick(10, 31)));
        return s;
    }

    // One group of integers between texts: every block one line.
    std::string integer_line() {
        static constexpr int sizes[] = {1, 2, 4, 8};
        std::string f;
        if (chance(40)) f.append("\"").append(one_of(separators)).append("\" ");
        f.append(std::to_string(pick(1, 16))).append("/").append(std::to_string(one_of(sizes))).append(" \"");
        if (chance(20)) f.append(one_of(separators));
        f.append("%").append(integer_flags()).append(one_of(integers)).append(one_of(separators)).append("\"");
        if (chance(80)) f.append(" \"").append(one_of(separators)).append("\\n\"");
        return f;
    }

    std::string address() {
        std::string s = "%";
        s += flags_and_width(true);
        s += "_a";
        s += one_of(radixes);
        return s;
    }

    // Layouts repeat their conversions, within a string and across strings
    // (the same value column in several places): the renderers must keep
    // apart what looks the same.
    std::string conversion(int byte_count) {
        auto known = used_.find(byte_count);
        if (known != used_.end() && chance(60)) return known->second;
        return used_[byte_count] = new_conversion(byte_count);
    }

    std::string new_conversion(int byte_count) {
        if (columns_) return column(byte_count);
        switch (byte_count) {
        case 1:
            if (chance(40)) return cat("%", flags_and_width(false), one_of(one_byte));
            return cat("%", flags_and_width(true), one_of(integers));
        case 2:
            return std::string("%").append(integer_flags()).append(one_of(integers));
        case 4:
        case 8:
            if (chance(25)) return cat("%", flags_and_width(true), one_of(floats));
            return std::string("%").append(integer_flags()).append(one_of(integers));
        case 0:
            switch (pick(0, 5)) {
            case 0:
            case 5: return cat("%", flags_and_width(false), one_of(one_byte));
            case 1: return cat("%", flags_and_width(false), ".", std::to_string(pick(1, 6)), "s");
            case 2: return cat("%", flags_and_width(true), one_of(floats));
            default: return cat("%", flags_and_width(true), one_of(integers));
            }
        default:  // strings take any byte count
            return cat("%", flags_and_width(true), "s");
        }
    }

    static constexpr const char* spaces[] = {" ", "  ", "\t"};
    static constexpr const char* slashes[] = {"/", " / ", " ", "//"};
    static constexpr const char* separators[] = {"", "", " ", " ", "  ", "|", ", ", "\\n", "\\t", ":", " \\n"};
    static constexpr const char* flag_chars[] = {"-", "+", " ", "#", "0"};
    static constexpr const char* radixes[] = {"d", "o", "x"};
    static constexpr const char* one_byte[] = {"c", "_c", "_p", "_u"};
    static constexpr const char* integers[] = {"d", "i", "o", "u", "x", "X", "x", "x"};
    static constexpr const char* floats[] = {"e", "f", "g", "E", "G"};
    static constexpr const char* two_byte_columns[] = {"%04x", "%04X", "%06o", "%05u"};
    static constexpr const char* four_byte_columns[] = {"%08x", "%011o", "%010u"};
    static constexpr const char* eight_byte_columns[] = {"%016x", "%022o"};
    static constexpr int byte_counts[] = {1, 1, 1, 1, 2, 2, 4, 8, 3, 5};
    static constexpr int iterations[] = {0, 1, 1, 2, 3, 4, 8, 16};
    static constexpr int wide_iterations[] = {1, 2, 16, 17, 24, 31, 33, 64};

    std::mt19937 rng_;
    bool wide_;
    bool columns_ = false;             // this layout is made of columns only
    std::map<int, std::string> used_;  // the last conversion made for a byte count
};

TEST(BlockProgram, RandomLayoutsOfSeveralFormatStrings) {
    for (vector_isa isa : usable_vector_isas()) {
        use_vector_isa(isa);
        layout_generator gen(20261222);
        for (int i = 0; i < 300; ++i) {
            layout_case lc = gen.next();
            // Layouts that consume no bytes are not rendered block by block.
            if (build(lc)->block_size == 0) continue;
            for (int64_t start : starts) check_layout(lc, start);
            // And with values in the order that the host does not read.
            lc.order = reversing_order;
            for (int64_t start : starts) check_layout(lc, start);
            if (HasFailure()) break;  // the first layout that differs is the one to look at
        }
    }
    use_vector_isa(usable_vector_isas().front());
}

TEST(BlockProgram, RandomWideLayouts) {
    for (vector_isa isa : usable_vector_isas()) {
        use_vector_isa(isa);
        layout_generator gen(20261224, true);
        for (int i = 0; i < 150; ++i) {
            const layout_case lc = gen.next();
            if (build(lc)->block_size == 0) continue;
            for (int64_t start : {starts[0], starts[2]}) check_layout(lc, start, 37);
            if (HasFailure()) break;
        }
    }
    use_vector_isa(usable_vector_isas().front());
}

// Values at the ends of each size and around the powers of ten, in every
// integer path: lines, groups, two-byte tables, fields of one length.
TEST(BlockProgram, IntegersAtTheirEnds) {
    const uint8_t patterns[][8] = {
        {0, 0, 0, 0, 0, 0, 0, 0},
        {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff},
        {0, 0, 0, 0, 0, 0, 0, 0x80},                          // INT64_MIN, INT32_MIN, INT16_MIN, INT8_MIN
        {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f},  // INT64_MAX, INT32_MAX, INT16_MAX
        {1, 0, 0, 0, 0, 0, 0, 0},
        {0xff, 0xc9, 0x9a, 0x3b, 0x00, 0xca, 0x9a, 0x3b},  // 10^9 - 1, 10^9
        {0xff, 0xff, 0x63, 0xa7, 0xb3, 0xb6, 0xe0, 0x0d},  // 10^18 - 1
        {0x00, 0x00, 0xe8, 0x89, 0x04, 0x23, 0xc7, 0x8a},  // 10^19
        {0x0f, 0x27, 0x10, 0x27, 0x9f, 0x86, 0x01, 0x00},  // 9999, 10000, 99999
    };
    std::vector<unsigned char> input;
    while (input.size() < 4096)
        for (const auto& p : patterns) input.insert(input.end(), p, p + 8);
    const layout_case cases[] = {
        {{"2/8 \"%u \" \"\\n\""}},
        {{"2/8 \"%d \" \"\\n\""}},
        // Lines of two values with texts at the edges of one word, and
        // text before the values.
        {{"2/8 \"%u12345678\" \"\\n\""}},
        {{"2/8 \"%i123456789\" \"\\n\""}},
        {{"\"> \" 2/4 \"%d,  \" \"<\\n\""}},
        {{"2/8 \"%+.0d|\" \"\\n\""}},
        {{"1/8 \"%#.0o|\" 1/8 \"%.0x|\" \"\\n\""}},
        {{"4/4 \"%d \" \"\\n\""}},
        {{"4/4 \"%-12d\" \"\\n\""}},
        {{"4/4 \"%#o \" \"\\n\""}},
        {{"4/4 \"%#.0X|\" \"\\n\""}},
        {{"8/2 \"%d \" \"\\n\""}},
        {{"8/2 \"%.0u|\" \"\\n\""}},
        {{"8/2 \"%+.3d \" \"\\n\""}},
        {{"16/1 \"%.0d|\" \"\\n\""}},
        {{"2/8 \"%-+25.20d|\" 4/4 \"% 011d\" \"\\n\""}},
        {{"\"%_ad \" 8/2 \"%-#7x|\" \"\\n\""}},
    };
    for (vector_isa isa : usable_vector_isas()) {
        use_vector_isa(isa);
        for (const layout_case& lc : cases)
            for (int64_t start : {int64_t{0}, INT64_MAX - (int64_t{1} << 20)}) check_layout(lc, start, 0, "", &input);
    }
    use_vector_isa(usable_vector_isas().front());
}

class BlockProgramCommaLocale : public CommaLocale {};

TEST_F(BlockProgramCommaLocale, FloatsSameOutputAsReferenceWalk) {
    for (const std::vector<std::string>& formats : float_layouts) check_layout({formats}, 0);
}

// Colors stay on for the rest of the process once decided, so the colored
// layouts are built only here, after the decision.
TEST(BlockProgram, ColoredSameOutputAsReferenceWalk) {
    color_ctl_init("quillet", COLOR_MODE_ALWAYS);
    if (!colors_on()) GTEST_SKIP() << "colors stay off here (a terminal-colors.d setting disables them)";
    const layout_case cases[] = {
        {{"16/1 \"%02x_L[red:0x00]\""}},  // value rule: table
        // Offset rules depend on where the byte stands, not only on its
        // value; the offsets lie past the first blocks, after compiling.
        {{"16/1 \"%02x_L[green@16-31] \""}},
        {{"16/1 \"%02x_L[green@1000-1031,blue:0x41@268435460-268435470] \""}},
        {{"\"%08.8_ax_L[blue@32]  \" 16/1 \"%_p_L[!red:A]\" \"\\n\""}},
        {{"\"%08.8_ax_L[blue@1024,red@268435472]  \" 16/1 \"%_p\" \"\\n\""}},
        {{"\"%_ad_L[yellow:0x10] \" 8/2 \"%04x_L[red:0x4142]\" \"\\n\""}},
        {{"16/1 \"%3_u_L[magenta:0x7f,!cyan:0x41] \""}},
        {{"16/1 \"%_c_L[red:A,blue:0xff]\""}},
        {{"4/4 \"%08x_L[red:0@4-7]\" \"\\n\""}},
        // Ranges that cross blocks, near each start, in a layout whose
        // other blocks go to the line renderers.
        {{"\"%08.8_ax  \" 16/1 \"%02x_L[red@100-200,green@268435000-268435300,blue@4294966500-4294966600] \" "
          "\"\\n\""}},
        {{"\"%08.8_ax \" 8/1 \"%02x \"", "16/1 \"%_p_L[cyan@20-40,red:A]\" \"\\n\""}},
        {{"\"%_ad_L[red@32-100,blue@48] \" 16/1 \"%02x\" \"\\n\""}},
        // Value rules: blocks without the numbers go to the line renderers.
        {{"\"%08.8_ax \" 16/1 \"%02x_L[red:0x00,blue:0x41]\" \"\\n\""}},
        {{"\"%08.8_ax \" 8/2 \"%04x_L[red:0xa0b] \" \"\\n\"", "16/1 \"%_p_L[green:0x7e]\" \"\\n\""}},
        {{"\"%08.8_ax \" 16/1 \"%02x_L[red:0x00@40-80,!blue:0x41]\" \"\\n\""}},
        // Colored values of several bytes keep their compiled pieces.
        {{"8/2 \"%6d_L[green@40-71,red:0x4142]\" \"\\n\""}},
        {{"\"%07.7_ao_L[blue:0x20] \" 4/4 \"%10u_L[blue:0x41424344] \" \"\\n\""}},
        {{"2/8 \"%+21d_L[red:0@0-4095,!green:0x7f]\" \"\\n\""}},
        // Units of one color everywhere: the sequence, the unit and the
        // reset, whatever rules follow the first.
        {{"\"%08.8_ax_L[cyan]  \" 16/1 \"%02x \" \"\\n\""}},
        {{"\"%_ad_L[blue,red:0x10]:\" 16/1 \" %02x_L[green] \" \"\\n\""}},
        {{"16/1 \"%_p_L[green,red:A]\" \"|\\n\"", "4/4 \"%08x_L[yellow] \" \"\\n\""}},
        {{"16/1 \"%02x_L[red:0x41,green] \" \"\\n\""}},  // first a value rule: no constant color
        // Value colors written into the lines of line renderers: several
        // format strings over the same bytes, two-byte and four-byte
        // values, long lines, offsets whose width grows.
        {{"\"%08.8_ax  \" 8/1 \"%02x_L[red:0x00,green:0xff] \" \"  \" 8/1 \"%02x_L[red:0x00,green:0xff] \"",
          "\"  |\" 16/1 \"%_p_L[red:0x00,green:0xff]\" \"|\\n\""}},
        {{"\"%08.8_ax  \" 16/1 \"%02x_L[red:0x00,green:0xff,blue:0x41,yellow:0x20,magenta:0x7f,cyan:0x0a,red:0x80,"
          "green:0x01]\" \"\\n\""}},
        {{"\"%08.8_ax \" 16/1 \"%02x_L[red:0x00,green:0x01,blue:0x02,yellow:0x03,cyan:0x04,red:0x05,green:0x06,"
          "blue:0x07] \"", "\"|\" 16/1 \"%_p_L[red:0x00,green:0x01,blue:0x02,yellow:0x03,cyan:0x04,red:0x05]\" "
          "\"|\\n\""}},  // lines with several colored units in each string
        {{"\"%07.7_ao \" 8/2 \"%06o_L[red:0x4241,blue:0x0] \" \"\\n\""}},
        {{"4/4 \"%08x_L[red:0x41424344,green:0x01000000] \" \"\\n\""}},
        {{"\"%_ad \" 16/1 \"%02x_L[red:0x41]\" \"\\n\""}},
        {{"\"%_ax \" 64/1 \"%02x_L[red:0x00,blue:0x10]\" \"\\n\""}},
        {{"16/1 \"%02x_L[red:0x00,green:0x01,blue:0x02,yellow:0x03,cyan:0x04,magenta:0x05,red:0x06,green:0x07,"
          "blue:0x08,yellow:0x09]\" \"\\n\""}},  // more bytes than are compared 16 at a time
        {{"\"%08.8_ax  \" 16/1 \"%02x_L[red:0x00@40-80,blue:0x41]\" \"\\n\""}},
        // Bytes that no unit colors beside ones that are, sequences of
        // several lengths, units wider than the pieces they are copied in.
        {{"\"%08.8_ax \" 8/1 \"%02x \" 8/1 \"%02x_L[lightred:0x00,blue:0x41,reset:0x20] \" \"\\n\""}},
        {{"\"%08.8_ax \" 4/1 \"%02x_L[red:0x00,white:0x41]\" 8/1 \" %02x\" 4/1 \" %02x_L[green:0x20,yellow:0xff]\" \"\\n\""}},
        {{"16/1 \"%40u_L[red:0x00,green:0x41,blue:0x42]\" \"\\n\""}},
    };
    // Each kernel looks for the colored values its own way.
    for (vector_isa isa : usable_vector_isas()) {
        use_vector_isa(isa);
        for (layout_case lc : cases)
            for (byte_order order : {byte_order::host, reversing_order}) {
                lc.order = order;
                for (int64_t start : starts) check_layout(lc, start);
            }
    }
    use_vector_isa(usable_vector_isas().front());
    // Rules on part of a value, or on its bytes as a text or as the number
    // of a text, test the input's bytes in either order; the input starts
    // with bytes on which they match.
    const struct {
        layout_case lc;
        std::string head;
    } parts[] = {
        {{{"8/2 \"%04x_L[red:0x41@1-1,green:AB,blue:0x4142@6-7] \" \"\\n\""}}, std::string("\0AAB\0\0AB", 8)},
        {{{"4/4 \"%08x_L[red:0x4243@1-2,green:0x4400@0-5] \" \"\\n\""}}, std::string("\x01\x42\x43\x02\x44\0\x01\x02", 8)},
        {{{"4/4 \"%08x_L[red:0x4342@1-2,green:0x0044@0-5] \" \"\\n\""}}, std::string("\x01\x42\x43\x02\x44\0\x01\x02", 8)},
        {{{"8/2 \"%2s_L[red:0x4142,green:0x4241]|\" \"\\n\""}}, "ABAB"},
    };
    for (auto part : parts)
        for (byte_order order : {byte_order::little, byte_order::big}) {
            part.lc.order = order;
            check_layout(part.lc, 0, 0, part.head);
        }
    // Lines full of the numbers the rules look for, in units with and
    // without rules side by side: each unit follows a colored one.
    const layout_case side_by_side = {
        {"\"%08.8_ax \" 4/1 \"%02x_L[red:0x00,white:0x41]\" 8/1 \" %02x\" 4/1 \" %02x_L[green:0x20,yellow:0xff]\" \"\\n\""}};
    for (const std::string& head : {std::string(48, '\0'), std::string(24, ' ') + std::string(24, 'A'), std::string(48, '\xff')})
        check_layout(side_by_side, 0, 0, head);
}

// Rules that start, end or have no length on block edges, with blocks of 1
// to 4 bytes: whether a block goes to the model without ranged rules must
// follow what the rules' windows take part in.
TEST(BlockProgram, ColorRulesAtBlockEdgesSameOutputAsReferenceWalk) {
    color_ctl_init("quillet", COLOR_MODE_ALWAYS);
    if (!colors_on()) GTEST_SKIP() << "colors stay off here (a terminal-colors.d setting disables them)";
    for (vector_isa isa : usable_vector_isas()) {
        use_vector_isa(isa);
        for (uint64_t seed = 1; seed <= 120; ++seed)
            for (int64_t start : {starts[0], starts[1], starts[2]}) {
                const int64_t bs = edge_colors_block_size(seed);
                const size_t n = std::max<size_t>(96, static_cast<size_t>(1024 / bs + 1));
                check_layout({edge_colors_layout(seed, start, n)}, start);
                if (HasFailure()) {  // the first layout that differs is the one to look at
                    use_vector_isa(usable_vector_isas().front());
                    return;
                }
            }
    }
    use_vector_isa(usable_vector_isas().front());
}

}  // namespace
