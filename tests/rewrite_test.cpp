// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "dump/format/parse.h"
#include "dump/format/rewrite.h"
#include "lib/alloc.h"

namespace {

// Ceilings the results below must stop at when they grow too large: the 64-bit one for the bytes
// of a format string, the 32-bit one for a unit's iterations and byte count.
constexpr int64_t i64_max = std::numeric_limits<int64_t>::max();
constexpr int32_t i32_max = std::numeric_limits<int32_t>::max();

// Adds the format strings in the order given, so formats[i] ends up as format_specs[i], and sizes
// them once after the last one. It stops short of rewriting, which lets the sizing tests use texts
// such as "%lx" that rewrite_formats ends the process over.
dump_ctl prepared(const std::vector<std::string>& formats) {
    dump_ctl ctl;
    for (const auto& f : formats) add_format(ctl, f.c_str());
    size_formats(ctl);
    return ctl;
}

// Rewriting needs the block size from prepared(), since that is the length short format strings
// are stretched to. The model is returned by value, and end_unit must still point into the
// returned model's own units, because expect_model compares addresses.
dump_ctl rewritten(const std::vector<std::string>& formats) {
    dump_ctl ctl = prepared(formats);
    rewrite_formats(ctl);
    return ctl;
}

// ---- sizing ----

struct size_case {
    // The text as add_format takes it, so the double quotes around the conversions are part of it
    // and appear escaped in the rows.
    std::string format;
    // Total for the row's single format string, which makes it the expected block size as well.
    int64_t byte_size;
};

// Sizing adds up, per unit, the iteration count times the bytes of its conversions: 4 for the
// integers, 8 for the floats, 1 for the characters, the precision for %s and 0 for addresses. So
// "%x" 4/2 "%x" "%c" gives 4 + 4 * 2 + 1 = 13, and 3 "%x%c" gives 3 * (4 + 1) = 15. Texts that
// rewriting refuses still get a size here and must not end the process.
TEST(Sizing, CountsConversionBytes) {
    const std::vector<size_case> cases = {
        {"\"%d%i%o%u%x%X\"", 24},
        {"\"%e%f%g%E%G\"", 40},
        {"\"%c%_c%_p%_u\"", 4},
        {"\"%_ad%_Ax%_q\"", 0},
        {"\"%.5s\"", 5},
        {"\"%.3s%5.2s\"", 5},
        {"\"%.s%s%5s\"", 0},       // no precision: nothing counted
        {"\"%-+ #08.3e\"", 8},
        {"\"%.x\"", 4},            // the byte after the point is the conversion
        {"\"%%x\"", 0},            // the second '%' is consumed
        {"\"%lx\"", 0},            // 'l' is the conversion character
        {"\"%_%c\"", 0},           // the byte after '_' is skipped
        {"\"a%xb%c\"", 5},
        {"3 \"%x%c\"", 15},
        {"2/3 \"%x%x\"", 6},       // an explicit byte count replaces the scan
        {"0 \"%x\"", 0},
        {"\"%x\" 4/2 \"%x\" \"%c\"", 13},
        {"\"%02x_L[red:%d]\"", 8}, // sizing knows nothing of color specifiers
        // texts ending inside a conversion
        {"\"%x%\"", 4},
        {"\"%x%5\"", 4},
        {"\"%x%.\"", 4},
        {"\"%x%.5\"", 4},
        {"\"%x%_\"", 4},
        {"\"%x%_a\"", 4},
        {"\"\"", 0},
        {"", 0},
    };
    for (const auto& c : cases) {
        // A fresh model for each row keeps one row's block size out of the next.
        dump_ctl ctl = prepared({c.format});
        EXPECT_EQ(ctl.format_specs[0].byte_size, c.byte_size) << c.format;
        EXPECT_EQ(ctl.block_size, c.byte_size) << c.format;
    }
}

TEST(Sizing, BlockSizeIsTheLargestSpec) {
    // The four format strings need 4, 16 * 1, 0 and 2 * 8 bytes, so the largest size occurs twice,
    // and one that takes no data bytes must not pull the result down.
    dump_ctl ctl = prepared({"\"%x\"", "16/1 \"%x\"", "\"%_ad\"", "2 \"%e\""});
    ASSERT_EQ(ctl.format_specs.size(), 4u);
    EXPECT_EQ(ctl.format_specs[0].byte_size, 4);
    EXPECT_EQ(ctl.format_specs[1].byte_size, 16);
    EXPECT_EQ(ctl.format_specs[2].byte_size, 0);
    EXPECT_EQ(ctl.format_specs[3].byte_size, 16);
    EXPECT_EQ(ctl.block_size, 16);

    // 99 is larger than the size of each format string, so it would survive if size_formats merely
    // raised the old value.
    ctl.block_size = 99;  // sizing starts over
    size_formats(ctl);
    EXPECT_EQ(ctl.block_size, 16);
}

// The square of 2^31 - 1 is 2^62 - 2^32 + 1. Two such units add up to 2^63 - 2^33 + 2, which still
// fits in int64_t; a third passes the maximum and must saturate instead of wrapping to a negative
// size. A precision with more digits than 64 bits can hold saturates the same way.
TEST(Sizing, LargeCountsAreExactOrSaturate) {
    // The int64_t{} around the first factor makes the expected products 64-bit; as plain int
    // constants they would overflow before being stored.
    const std::vector<size_case> cases = {
        {"2147483647/8 \"%x\"", int64_t{2147483647} * 8},
        {"2147483647 \"%.2147483647s\"", int64_t{2147483647} * 2147483647},
        {"2147483647/2147483647 \"a\" 2147483647/2147483647 \"a\"", int64_t{2147483647} * 2147483647 * 2},
        {"2147483647/2147483647 \"a\" 2147483647/2147483647 \"a\" 2147483647/2147483647 \"a\"", i64_max},
        {"\"%.99999999999999999999999s\"", i64_max},
    };
    for (const auto& c : cases) {
        dump_ctl ctl = prepared({c.format});
        EXPECT_EQ(ctl.format_specs[0].byte_size, c.byte_size) << c.format;
        EXPECT_EQ(ctl.block_size, c.byte_size) << c.format;
    }
}

// ---- rewriting ----

struct piece_want {
    // Compared separately because the text alone is ambiguous: "%c" serves both PRINT_CHAR and
    // PRINT_PRINTABLE, and "%_" both PRINT_CHAR_ESC and PRINT_CONTROL.
    uint32_t kind;
    // Input bytes the piece takes, 0 for literal text and addresses.
    int32_t byte_count;
    std::string text;
    // Index in text where the replacement for the conversion character begins, after flags, width
    // and precision. In "%07.7llx" it is 5, the first 'l'; in "|%3_" it is 3. Literal text has
    // NO_POS.
    size_t conv_pos;
    // Index of the one trailing blank that may be trimmed. For the two blanks after "%02x" in 4/1
    // "%02x  " it is 1, the second of them. The default lets rows without such a blank leave it
    // out.
    size_t trim_pos = NO_POS;
};

// A unit as it should stand after rewriting. byte_count is for one iteration, so 8/2 gives 8
// iterations of 2 bytes and covers 16.
struct unit_want {
    int32_t iterations;
    int32_t byte_count;
    // True where the unit holds a %_A conversion, even beside a data conversion as in "%_Ax %02x".
    bool end_only;
    std::vector<piece_want> pieces;
};

struct rewrite_case {
    std::string label;
    std::vector<std::string> formats;
    int64_t block_size;
    // Indexed by format string, then by unit, both in the order they were written.
    std::vector<std::vector<unit_want>> format_specs;
    // Both indexes are set together; end_unit is read just when end_spec is not negative.
    int end_spec = -1;  // where end_unit points; -1: nowhere
    int end_unit = -1;
};

// Walks the model and the expected row in step. The ASSERT checks on the sizes return from this
// function at a mismatch, which keeps the indexing after them in range, while the caller's loop
// goes on with the next row.
void expect_model(const dump_ctl& ctl, const rewrite_case& c) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ctl.block_size, c.block_size);
    ASSERT_EQ(ctl.format_specs.size(), c.format_specs.size());
    for (size_t s = 0; s < c.format_specs.size(); ++s) {
        const auto& units = ctl.format_specs[s].units;
        ASSERT_EQ(units.size(), c.format_specs[s].size()) << "fmt " << s;
        for (size_t u = 0; u < units.size(); ++u) {
            SCOPED_TRACE("format string " + std::to_string(s) + " unit " + std::to_string(u));
            const unit_want& want = c.format_specs[s][u];
            EXPECT_EQ(units[u].iterations, want.iterations);
            EXPECT_EQ(units[u].byte_count, want.byte_count);
            // Tests this single bit, so other flags a unit may carry do not fail a row.
            EXPECT_EQ((units[u].flags & FU_END_ONLY) != 0, want.end_only);
            ASSERT_EQ(units[u].print_units.size(), want.pieces.size());
            for (size_t i = 0; i < want.pieces.size(); ++i) {
                SCOPED_TRACE("piece " + std::to_string(i));
                const print_unit& got = units[u].print_units[i];
                EXPECT_EQ(got.kind, want.pieces[i].kind);
                EXPECT_EQ(got.byte_count, want.pieces[i].byte_count);
                EXPECT_EQ(got.text, want.pieces[i].text);
                EXPECT_EQ(got.conv_pos, want.pieces[i].conv_pos);
                EXPECT_EQ(got.trim_pos, want.pieces[i].trim_pos);
                // Some rows contain color specifiers, but nothing in these tests switches colors
                // on, so no rules may be left in the piece.
                EXPECT_TRUE(got.colors.empty());
            }
        }
    }
    if (c.end_spec < 0) {
        EXPECT_EQ(ctl.end_unit, nullptr);
    } else {
        // Checks identity, not equal content: the pointer must lead to an element of this very
        // model, and to the later one when two units hold %_A.
        EXPECT_EQ(ctl.end_unit, &ctl.format_specs[c.end_spec].units[c.end_unit]);
    }
}

// A format string shorter than the block has its last unit repeated if that unit takes bytes and
// no iteration count was written: the count becomes 1 + (block size - own size) / unit bytes. With
// a 16-byte block, "%c" "%x" takes 5 bytes, so the %x unit gets 1 + 11 / 4 = 3 iterations and 3
// bytes stay uncovered. A written count, even 1, is kept.
TEST(Rewrite, PrintUnitsAndCompletion) {
    // Literal text before a conversion joins that conversion's piece, while text after the last
    // conversion becomes a PRINT_TEXT piece. A blank at its end gets a trim_pos if the unit runs
    // more than once, and the count after stretching decides: "%02x " stretched to 4 iterations is
    // trimmable, 1 "%x " is not. A skipped color specifier runs to the last ']' of the text, so in
    // "%_p_L[blue]%_ad_L[red]|" the %_ad disappears with it.
    const std::vector<rewrite_case> cases = {
        {"default layout",
         {"\"%07.7_Ax\n\"", "\"%07.7_ax \" 8/2 \"%04x \" \"\\n\""},
         16,
         {{{1, 0, true, {{PRINT_ADDRESS, 0, "%07.7llx", 5}, {PRINT_TEXT, 0, "\n", NO_POS}}}},
          {{1, 0, false, {{PRINT_ADDRESS, 0, "%07.7llx", 5}, {PRINT_TEXT, 0, " ", NO_POS}}},
           {8, 2, false, {{PRINT_UNSIGNED, 2, "%04llx", 3}, {PRINT_TEXT, 0, " ", NO_POS, 0}}},
           {1, 0, false, {{PRINT_TEXT, 0, "\n", NO_POS}}}}},
         0,
         0},
        {"short format string stretched to the block",
         {"\"%08x\"", "16/1 \"%02x\""},
         16,
         {{{4, 4, false, {{PRINT_UNSIGNED, 4, "%08llx", 3}}}},
          {{16, 1, false, {{PRINT_UNSIGNED, 1, "%02llx", 3}}}}}},
        {"only the last unit is stretched",
         {"16/1 \"%02x \"", "\"%c\" \"%x\""},
         16,
         {{{16, 1, false, {{PRINT_UNSIGNED, 1, "%02llx", 3}, {PRINT_TEXT, 0, " ", NO_POS, 0}}}},
          {{1, 1, false, {{PRINT_CHAR, 1, "%c", 1}}}, {3, 4, false, {{PRINT_UNSIGNED, 4, "%llx", 1}}}}}},
        {"written iteration count is not stretched",
         {"16/1 \"%02x\"", "\"%c\" 1 \"%x\""},
         16,
         {{{16, 1, false, {{PRINT_UNSIGNED, 1, "%02llx", 3}}}},
          {{1, 1, false, {{PRINT_CHAR, 1, "%c", 1}}}, {1, 4, false, {{PRINT_UNSIGNED, 4, "%llx", 1}}}}}},
        {"stretching makes a trailing blank trimmable",
         {"16/1 \"x\"", "\"%02x \""},
         16,
         {{{16, 1, false, {{PRINT_TEXT, 0, "x", NO_POS}}}},
          {{4, 4, false, {{PRINT_UNSIGNED, 4, "%02llx", 3}, {PRINT_TEXT, 0, " ", NO_POS, 0}}}}}},
        {"units of no bytes are never stretched",
         {"16/1 \"%x\"", "\"%_ad\n\"", "0 \"%x\"", "\"\""},
         16,
         {{{16, 1, false, {{PRINT_UNSIGNED, 1, "%llx", 1}}}},
          {{1, 0, false, {{PRINT_ADDRESS, 0, "%lld", 1}, {PRINT_TEXT, 0, "\n", NO_POS}}}},
          {{0, 4, false, {{PRINT_UNSIGNED, 4, "%llx", 1}}}},
          {{1, 0, false, {}}}}},
        {"literal text travels with the next conversion",
         {"\"a%xb\""},
         4,
         {{{1, 4, false, {{PRINT_UNSIGNED, 4, "a%llx", 2}, {PRINT_TEXT, 0, "b", NO_POS}}}}}},
        {"every conversion kind",
         {"\"%c%d%i%o%u%x%X%e%f%g%E%G%.3s%_c%_p%_u%_ao%_ad\""},
         1 + 6 * 4 + 5 * 8 + 3 + 3,
         {{{1, 1 + 6 * 4 + 5 * 8 + 3 + 3, false,
            {{PRINT_CHAR, 1, "%c", 1},
             {PRINT_SIGNED, 4, "%lld", 1},
             {PRINT_SIGNED, 4, "%lli", 1},
             {PRINT_UNSIGNED, 4, "%llo", 1},
             {PRINT_UNSIGNED, 4, "%llu", 1},
             {PRINT_UNSIGNED, 4, "%llx", 1},
             {PRINT_UNSIGNED, 4, "%llX", 1},
             {PRINT_FLOAT, 8, "%e", 1},
             {PRINT_FLOAT, 8, "%f", 1},
             {PRINT_FLOAT, 8, "%g", 1},
             {PRINT_FLOAT, 8, "%E", 1},
             {PRINT_FLOAT, 8, "%G", 1},
             {PRINT_STRING, 3, "%.3s", 3},
             {PRINT_CHAR_ESC, 1, "%_", 1},
             {PRINT_PRINTABLE, 1, "%c", 1},
             {PRINT_CONTROL, 1, "%_", 1},
             {PRINT_ADDRESS, 0, "%llo", 1},
             {PRINT_ADDRESS, 0, "%lld", 1}}}}}},
        {"flags, width and precision stay in the text",
         {"\"%-+ #08.3x|%3_c|%.x|%5.2s\""},
         4 + 1 + 4 + 2,
         {{{1, 11, false,
            {{PRINT_UNSIGNED, 4, "%-+ #08.3llx", 9},
             {PRINT_CHAR_ESC, 1, "|%3_", 3},
             {PRINT_UNSIGNED, 4, "|%.llx", 3},
             {PRINT_STRING, 2, "|%5.2s", 5}}}}}},
        {"explicit byte counts",
         {"1/3 \"%.2s\"", "1/4 \"%f\"", "1/8 \"%d\"", "1/1 \"%_ad %c\"", "1/2 \"%_ax\""},
         8,
         {{{1, 3, false, {{PRINT_STRING, 3, "%.2s", 3}}}},
          {{1, 4, false, {{PRINT_FLOAT, 4, "%f", 1}}}},
          {{1, 8, false, {{PRINT_SIGNED, 8, "%lld", 1}}}},
          {{1, 1, false, {{PRINT_ADDRESS, 0, "%lld", 1}, {PRINT_CHAR, 1, " %c", 2}}}},
          {{1, 2, false, {{PRINT_ADDRESS, 0, "%llx", 1}}}}}},
        {"only the last byte is trimmed",
         {"4/1 \"%02x  \"", "16/1 \"%_p\"", "1 \"%x \"", "2 \"%x\" \"\t\""},
         16,
         {{{4, 1, false, {{PRINT_UNSIGNED, 1, "%02llx", 3}, {PRINT_TEXT, 0, "  ", NO_POS, 1}}}},
          {{16, 1, false, {{PRINT_PRINTABLE, 1, "%c", 1}}}},
          {{1, 4, false, {{PRINT_UNSIGNED, 4, "%llx", 1}, {PRINT_TEXT, 0, " ", NO_POS}}}},
          {{2, 4, false, {{PRINT_UNSIGNED, 4, "%llx", 1}}}, {1, 0, false, {{PRINT_TEXT, 0, "\t", NO_POS}}}}}},
        {"a trimmable blank before a conversion is not the last byte",
         {"4 \"%x %x\""},
         32,
         {{{4, 8, false, {{PRINT_UNSIGNED, 4, "%llx", 1}, {PRINT_UNSIGNED, 4, " %llx", 2}}}}}},
        {"%_A with a data conversion",
         {"\"%_Ax %02x\""},
         4,
         {{{1, 4, true, {{PRINT_ADDRESS, 0, "%llx", 1}, {PRINT_UNSIGNED, 4, " %02llx", 4}}}}},
         0,
         0},
        {"the last %_A is the end unit",
         {"\"%_Ad\"", "\"x\" \"%_Ao\" \"y\""},
         0,
         {{{1, 0, true, {{PRINT_ADDRESS, 0, "%lld", 1}}}},
          {{1, 0, false, {{PRINT_TEXT, 0, "x", NO_POS}}},
           {1, 0, true, {{PRINT_ADDRESS, 0, "%llo", 1}}},
           {1, 0, false, {{PRINT_TEXT, 0, "y", NO_POS}}}}},
         1,
         1},
        {"color specifiers are skipped with colors off",
         {"\"%02x_L[red:0x41,!green@16-31] \" \"%_p_L[blue]|\""},
         5,
         {{{1, 4, false, {{PRINT_UNSIGNED, 4, "%02llx", 3}, {PRINT_TEXT, 0, " ", NO_POS}}},
           {1, 1, false, {{PRINT_PRINTABLE, 1, "%c", 1}, {PRINT_TEXT, 0, "|", NO_POS}}}}}},
        {"a skipped specifier reaches the last bracket of the text",
         {"\"%_p_L[blue]%_ad_L[red]|\""},
         1,
         {{{1, 1, false, {{PRINT_PRINTABLE, 1, "%c", 1}, {PRINT_TEXT, 0, "|", NO_POS}}}}}},
        {"a byte count and a color specifier",
         {"1/1 \"%_ad %c_L[red] \""},
         1,
         {{{1, 1, false,
            {{PRINT_ADDRESS, 0, "%lld", 1}, {PRINT_CHAR, 1, " %c", 2}, {PRINT_TEXT, 0, " ", NO_POS}}}}}},
        {"an empty format string",
         {""},
         0,
         {{}}},
    };
    for (const auto& c : cases) {
        dump_ctl ctl = rewritten(c.formats);
        expect_model(ctl, c);
    }
}

TEST(Rewrite, LargeSizesStayExact) {
    // The stretched count cannot be carried in 32 bits: it stops at the
    // largest count instead of wrapping.
    dump_ctl ctl = rewritten({"2147483647/8 \"%x\"", "\"%c\"", "\"%c\" 3 \"%x\""});
    // 2147483647 * 8 is 17179869176, the length the other two format strings are measured against.
    // A one-byte unit would need that many iterations to fill it.
    EXPECT_EQ(ctl.block_size, int64_t{2147483647} * 8);
    EXPECT_EQ(ctl.format_specs[0].units[0].iterations, 2147483647);
    EXPECT_EQ(ctl.format_specs[1].units[0].iterations, i32_max);
    // The written 3 stays, although this format string is far shorter than the block.
    EXPECT_EQ(ctl.format_specs[2].units[1].iterations, 3);

    // Exact division against the 64-bit block size.
    ctl = rewritten({"1073741824/8 \"%x\"", "\"%c\" \"%.1000000000s\""});
    // 2^30 * 8 is 2^33, whose low 32 bits are zero, so a step that cut the block size to 32 bits
    // would show up in the iteration count below.
    EXPECT_EQ(ctl.block_size, int64_t{1} << 33);
    // One byte for %c plus the precision of 1000000000 for %s.
    EXPECT_EQ(ctl.format_specs[1].byte_size, 1000000001);
    // 1 + (8589934592 - 1000000001) / 1000000000 = 1 + 7 = 8; integer division drops the remaining
    // 589934591 bytes.
    EXPECT_EQ(ctl.format_specs[1].units[1].iterations, 1 + ((int64_t{1} << 33) - 1000000001) / 1000000000);

    // A group's byte count that leaves 32 bits saturates.
    ctl = rewritten({"\"%.2147483647s%.2147483647s\""});
    EXPECT_EQ(ctl.block_size, int64_t{2147483647} * 2);
    // Each piece still fits exactly. Their sum, 4294967294, is what exceeds the unit's 32-bit
    // count, while the block size carries it in 64 bits.
    EXPECT_EQ(ctl.format_specs[0].units[0].print_units[1].byte_count, 2147483647);
    EXPECT_EQ(ctl.format_specs[0].units[0].byte_count, i32_max);
}

// ---- errors ----

struct error_case {
    // The process ends at the first error, so a row with several bad format strings still expects
    // one message.
    std::vector<std::string> formats;
    // Used as a regular expression, so a literal dot is written as \\. in the rows.
    std::string message_regex;  // the message after "name: "
};

// A bad conversion ends the process with status 1, so each row runs in a death test's child
// process. The width and precision messages quote the conversion from its '%' to its last
// character and leave out the text around it: "abc%99999999999d|" is reported as %99999999999d.
TEST(RewriteDeathTest, ExactMessages) {
    const std::string bad_count = "bad byte count for conversion character ";
    const std::string bad_conv = "bad conversion character %";
    // For the width limit, the literal text before the conversion counts too, and the sum may
    // reach 2147483135, which is 512 below the largest int. "abc%2147483133c" needs 3 + 2147483133
    // = 2147483136, one too many, and "ab%.2147483134d" reaches the same sum through its
    // precision.
    const std::vector<error_case> cases = {
        {{"1/3 \"%x\""}, bad_count + "x"},
        {{"1/16 \"%X\""}, bad_count + "X"},
        {{"1/3 \"%d\""}, bad_count + "d"},
        {{"1/2 \"%c\""}, bad_count + "c"},
        {{"1/2 \"%_c\""}, bad_count + "_c"},
        {{"1/2 \"%_p\""}, bad_count + "_p"},
        {{"1/2 \"%_u\""}, bad_count + "_u"},
        {{"1/2 \"%f\""}, bad_count + "f"},
        {{"1/3 \"%f\""}, bad_count + "f"},
        {{"1/1 \"%E\""}, bad_count + "E"},
        {{"\"%.2147483648s\""}, bad_count + "s"},
        {{"\"%q\""}, bad_conv + "q"},
        {{"\"%lx\""}, bad_conv + "l"},
        {{"\"%_q\""}, bad_conv + "_q"},
        {{"\"%_az\""}, bad_conv + "_az"},
        {{"\"%_A%\""}, bad_conv + "_A%"},
        {{"\"%%\""}, bad_conv + "%"},
        {{"\"%.5.x\""}, bad_conv + "\\."},
        // texts that end inside a conversion
        {{"\"%\""}, bad_conv},
        {{"\"%x %\""}, bad_conv},
        {{"\"%5\""}, bad_conv},
        {{"\"%-0 #\""}, bad_conv},
        {{"\"%.5\""}, bad_conv},
        {{"\"%.\""}, bad_conv + "\\."},
        {{"\"%5.\""}, bad_conv + "\\."},
        {{"1/1 \"%.\""}, bad_conv + "\\."},
        {{"1/1 \"%.5\""}, bad_conv},
        {{"\"%_\""}, bad_conv + "_"},
        {{"\"%_a\""}, bad_conv + "_a"},
        {{"\"%_A\""}, bad_conv + "_A"},
        {{"\"%5s\""}, "%s requires a precision or a byte count"},
        {{"\"%.s\""}, "%s requires a precision or a byte count"},
        {{"1/1 \"%c%c\""}, "byte count with multiple conversion characters"},
        {{"1/1 \"%_ax%c%_ad%x\""}, "byte count with multiple conversion characters"},
        {{"\"%x_L\""}, bad_conv + "_L"},
        // for one conversion: byte count, then color specifier, then multiple conversions
        {{"1/3 \"%x_L\""}, bad_count + "x"},
        {{"1/1 \"%c%c_L\""}, bad_conv + "_L"},
        // what the C library would read otherwise than written, or refuse
        {{"1/4 \"%1.2.3x\""}, "malformed conversion %1\\.2\\.3x"},
        {{"1/4 \"%5-3x\""}, "malformed conversion %5-3x"},
        {{"1/1 \"%2 _p\""}, "malformed conversion %2 _p"},
        {{"1/8 \"%.3.e\""}, "malformed conversion %\\.3\\.e"},
        {{"\"abc%99999999999d|\""}, "width or precision too large in %99999999999d"},
        {{"\"%2147483648x\""}, "width or precision too large in %2147483648x"},
        {{"\"%.2147483648x\""}, "width or precision too large in %\\.2147483648x"},
        {{"\"%-02147483648_ad\""}, "width or precision too large in %-02147483648_ad"},
        {{"1/4 \"%.2147483648e\""}, "width or precision too large in %\\.2147483648e"},
        // the literal text, the width and a number's precision must fit
        // what one print can write, with room for signs and exponents
        {{"\"abc%2147483133c\""}, "width or precision too large in %2147483133c"},
        {{"\"%2147483136x\""}, "width or precision too large in %2147483136x"},
        {{"\"ab%.2147483134d\""}, "width or precision too large in %\\.2147483134d"},
        {{"\"%.2147483136_ax\""}, "width or precision too large in %\\.2147483136_ax"},
        {{"1/8 \"%.2147483136f\""}, "width or precision too large in %\\.2147483136f"},
        {{"\"%.2147483648_c\""}, "width or precision too large in %\\.2147483648_c"},
        // the first error met in text order wins
        {{"\"%5s\" \"%q\""}, "%s requires a precision or a byte count"},
        {{"\"%x\"", "\"%q\"", "1/3 \"%x\""}, bad_conv + "q"},
    };
    for (const auto& c : cases) {
        // The pattern spans the program name up to the first colon, the message and the closing
        // newline, so further output after the message fails the row. The model is built inside
        // the child as well, since the exit must happen there.
        EXPECT_EXIT(
            {
                dump_ctl ctl = prepared(c.formats);
                rewrite_formats(ctl);
            },
            ::testing::ExitedWithCode(1), "^[^:]+: " + c.message_regex + "\n$")
            << c.formats.back();
    }
}

}  // namespace

namespace {

// Pieces of text that cannot be held: a copy of a text piece says it could
// not duplicate the string, a print unit's own text names the bytes it
// asked for (the literal with its '%', the replacement and the end).
TEST(RewriteDeathTest, AllocationMessages) {
    // Longer than the 4096-byte limit set below, so the piece holding it is what fails. For %x the
    // request is 5000 + 1 for '%' + 3 for llx + 1 for the terminating zero = 5005; %_p is replaced
    // by a single c, which gives 5003.
    const std::string literal(5000, 'a');
    const std::vector<error_case> cases = {
        {{"\"%x" + literal + "\""}, "cannot duplicate string: Cannot allocate memory"},
        {{"\"" + literal + "%x\""}, "cannot allocate 5005 bytes: Cannot allocate memory"},
        {{"\"" + literal + "%_p\""}, "cannot allocate 5003 bytes: Cannot allocate memory"},
    };
    for (const auto& c : cases) {
        // The limit is set after prepared(), so that parsing the long text can still allocate, and
        // inside the child process, so that tests run later in the parent are not affected.
        EXPECT_EXIT(
            {
                dump_ctl ctl = prepared(c.formats);
                alloc_fail_above(4096);
                rewrite_formats(ctl);
            },
            ::testing::ExitedWithCode(1), "^[^:]+: " + c.message_regex + "\n$")
            << c.formats.back().substr(0, 10);
    }
}

}  // namespace

namespace {

// The largest widths and precisions one print can write are kept as written.
TEST(Rewrite, LargestWidthsAndPrecisionsStay) {
    // These rows sit just inside the limits that ExactMessages steps over: "abc%2147483132c" needs
    // 3 + 2147483132 = 2147483135. Width and precision are not added together, as the row with
    // both at 2147483135 shows, and the precision of %s and %_c may go up to 2147483647. Numbers
    // are judged by value, not by digit count, so long runs of leading zeros are accepted and
    // kept.
    const struct {
        const char* text;
        const char* kept;  // the piece's text before its replacement characters
    } cases[] = {
        {"%2147483135x", "%2147483135"},
        {"%.2147483135x", "%.2147483135"},
        {"abc%2147483132c", "abc%2147483132"},
        {"%-0 +#2147483135.2147483135d", "%-0 +#2147483135.2147483135"},
        {"%.2147483647s", "%.2147483647"},
        {"%.2147483647_c", "%.2147483647"},
        {"%00000000000000000000005x", "%00000000000000000000005"},
        {"%.00000000000000000002147483135x", "%.00000000000000000002147483135"},
    };
    for (const auto& c : cases) {
        // The rows leave out the double quotes that the format syntax needs, so they are added
        // here.
        dump_ctl ctl = rewritten({std::string("\"") + c.text + "\""});
        // Each text holds one conversion with nothing after it, so the first piece is the whole
        // result.
        const print_unit& pu = ctl.format_specs[0].units[0].print_units[0];
        // Cutting at conv_pos turns "%2147483135llx" into "%2147483135", which limits the check to
        // literal text, flags, width and precision.
        EXPECT_EQ(pu.text.substr(0, pu.conv_pos), c.kept) << c.text;
    }
}

}  // namespace
