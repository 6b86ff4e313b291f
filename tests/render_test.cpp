// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "dump/format_model.h"
#include "dump/render/print_value.h"
#include "dump/render/render.h"
#include "lib/output.h"

namespace {

using namespace std::string_literals;

// Checks how print units turn bytes and addresses into text: single units through print_value,
// whole blocks through render_block, and the closing offset line through print_end_line. Helpers
// build units, groups and specs by hand, put them in a dump_ctl, and the tests compare the
// captured standard output with the expected text. The shared state is in dump_ctl: cur_address is
// where the current block starts, end_address where the data ends, and end_unit points at the
// group for the closing line. Padding rewrites units in place, so each table row starts from a new
// dump_ctl. Results that depend on byte order go through host_order or by_order.
std::string capture(const std::function<void()>& f) { return std_out().capture(f); }

// A print unit as rewriting leaves it: conv_pos at the first character
// after the flags, width and precision of the text's conversion.
print_unit unit(uint32_t kind, const std::string& text, int32_t byte_count = 0) {
    print_unit u;
    u.kind = kind;
    u.text = text;
    u.byte_count = byte_count;
    // Text units print as they stand, even "a%d%%\n", so they have no conversion to locate and
    // conv_pos keeps its default.
    if (kind != PRINT_TEXT) {
        // The last percent sign starts the conversion, so "ab%+ #-010.3e" gives the index of the
        // 'e'. With no percent sign, npos + 1 wraps to 0 and the scan starts at the first
        // character, as for the row whose text is "x".
        size_t i = text.rfind('%') + 1;
        while (i < text.size() && std::strchr("#-+ 0123456789.", text[i])) ++i;
        u.conv_pos = i;
    }
    return u;
}

// A trimmed text marks its last character as the one to leave out: " " gets trim_pos 0 and "  "
// gets 1. The text must not be empty then, because size() - 1 would wrap around.
print_unit text(const std::string& t, bool trimmed = false) {
    print_unit u = unit(PRINT_TEXT, t);
    if (trimmed) u.trim_pos = t.size() - 1;
    return u;
}

// The units run in order, and the whole sequence repeats iterations times, so a separator placed
// in the group follows each value.
format_unit group(std::vector<print_unit> pus, int32_t iterations = 1, uint32_t flags = 0) {
    format_unit fu;
    fu.print_units = std::move(pus);
    fu.iterations = iterations;
    fu.flags = flags;
    return fu;
}

// Prints one unit over exactly these bytes, held in memory of exactly
// their size so that any read past them is caught.
std::string print_one(print_unit u, const std::string& bytes, int64_t address = 0,
                      bool trim = false) {
    std::vector<unsigned char> block(bytes.begin(), bytes.end());
    dump_ctl ctl;
    ctl.cur_address = address;
    return capture([&] { print_value(ctl, u, block.data(), block.size(), trim); });
}

// Stores 1 in two bytes and looks at the byte with the lowest address, which holds the 1 only when
// the low byte comes first.
bool little_endian() {
    const uint16_t one = 1;
    unsigned char first;
    std::memcpy(&first, &one, 1);
    return first == 1;
}

// The bytes of one value, written lowest first, in the order this host
// stores such a value.
std::string host_order(std::string bytes) {
    // Rows whose bytes are all equal, such as "\xff\xff", read the same either way and don't need
    // this.
    if (!little_endian()) std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

// What a layout prints on a little-endian and on a big-endian host.
std::string by_order(std::string little, std::string big) { return little_endian() ? little : big; }

// Each row gives the unit's text, kind and byte count, the input bytes and the output. For
// example, seven 0xff bytes below a top byte of 0x80 make 0x80ffffffffffffff, which is
// -9151314442816847873 as a signed value. In the last row two bytes feed a four-byte unit: 01 02
// 00 00 reads as 0x00000201, or 513, with the low byte first, and as 0x01020000, or 16908288, with
// the high byte first.
TEST(PrintValue, ByKind) {
    struct {
        const char* text;
        uint32_t kind;
        int32_t byte_count;
        // A std::string, so that rows can hold NUL bytes. These need the s suffix on the literal,
        // since conversion from a plain char pointer would stop at the first NUL.
        std::string bytes;
        std::string want;
    } cases[] = {
        // escaped characters
        {"%3_", PRINT_CHAR_ESC, 1, "\n", " \\n"},
        {"%3_", PRINT_CHAR_ESC, 1, "A", "  A"},
        {"%3_", PRINT_CHAR_ESC, 1, "\x01", "001"},
        {"%_", PRINT_CHAR_ESC, 1, "\xff", "377"},
        {"%_", PRINT_CHAR_ESC, 1, "\x7f", "177"},
        {"%_", PRINT_CHAR_ESC, 1, "\0"s, "\\0"},
        {"[%_]", PRINT_CHAR_ESC, 1, "\a", "[\\a]"},
        {"%_", PRINT_CHAR_ESC, 1, "\b", "\\b"},
        {"%_", PRINT_CHAR_ESC, 1, "\t", "\\t"},
        {"%_", PRINT_CHAR_ESC, 1, "\v", "\\v"},
        {"%_", PRINT_CHAR_ESC, 1, "\f", "\\f"},
        {"%_", PRINT_CHAR_ESC, 1, "\r", "\\r"},
        {"%_", PRINT_CHAR_ESC, 1, "\x1b", "033"},
        // control names
        {"%3_", PRINT_CONTROL, 1, "\0"s, "nul"},
        {"%_", PRINT_CONTROL, 1, "\x1b", "esc"},
        {"%_", PRINT_CONTROL, 1, "\x1f", "us"},
        {"%_", PRINT_CONTROL, 1, "\n", "lf"},
        {"%_", PRINT_CONTROL, 1, "\x7f", "del"},
        {"%_", PRINT_CONTROL, 1, " ", " "},
        {"%_", PRINT_CONTROL, 1, "A", "A"},
        {"%3_", PRINT_CONTROL, 1, "\x80", " 80"},
        {"%_", PRINT_CONTROL, 1, "\xff", "ff"},
        // printable or a dot
        {"%c", PRINT_PRINTABLE, 1, "\x7f", "."},
        {"%c", PRINT_PRINTABLE, 1, "\x80", "."},
        {"%c", PRINT_PRINTABLE, 1, "\x1f", "."},
        {"%c", PRINT_PRINTABLE, 1, " ", " "},
        {"%c", PRINT_PRINTABLE, 1, "~", "~"},
        // characters
        {"%3c", PRINT_CHAR, 1, "A", "  A"},
        {"%c", PRINT_CHAR, 1, "\xe9", "\xe9"},
        // signed, sign-extended from every width
        {"%lld", PRINT_SIGNED, 1, "\x80", "-128"},
        {"%lld", PRINT_SIGNED, 2, "\xff\xff", "-1"},
        {"%lld", PRINT_SIGNED, 4, host_order("\xfe\xff\xff\xff"), "-2"},
        {"%lld", PRINT_SIGNED, 8, host_order("\xff\xff\xff\xff\xff\xff\xff\x80"), "-9151314442816847873"},
        {"%+lld", PRINT_SIGNED, 2, host_order("\x01\x00"s), "+1"},
        // unsigned, zero-extended
        {"%llu", PRINT_UNSIGNED, 2, "\xff\xff", "65535"},
        {"%04llx", PRINT_UNSIGNED, 2, host_order("\x34\x12"), "1234"},
        {"%llu", PRINT_UNSIGNED, 4, "\xff\xff\xff\xff", "4294967295"},
        {"%llu", PRINT_UNSIGNED, 8, std::string(8, '\xff'), "18446744073709551615"},
        {"%llo", PRINT_UNSIGNED, 1, "\xff", "377"},
        {"%#llX", PRINT_UNSIGNED, 4, host_order("\xef\xbe\xad\xde"), "0XDEADBEEF"},
        // floats, single precision widened
        {"%g", PRINT_FLOAT, 4, host_order("\x00\x00\x80\x3f"s), "1"},
        {"%.10f", PRINT_FLOAT, 4, host_order("\xcd\xcc\xcc\x3d"), "0.1000000015"},
        {"%.2f", PRINT_FLOAT, 8, host_order("\0\0\0\0\0\0\xf8\x3f"s), "1.50"},
        // byte counts a kind cannot have print nothing at all
        {"a%llu", PRINT_UNSIGNED, 3, "abc", ""},
        {"a%lld", PRINT_SIGNED, 0, "", ""},
        {"a%g", PRINT_FLOAT, 2, "ab", ""},
        // strings end at their NUL, their precision or the end of the block
        {"%s", PRINT_STRING, 5, "ab\0cd"s, "ab"},
        {"%.3s", PRINT_STRING, 3, "abcdef", "abc"},
        {"%s", PRINT_STRING, 2, "abcd", "abcd"},
        {"<%-6s>", PRINT_STRING, 2, "xy", "<xy    >"},
        {"%.10s", PRINT_STRING, 10, "abc", "abc"},
        {"%5.1s", PRINT_STRING, 1, "", "     "},
        // padding and text
        {"ab%4s", PRINT_PAD, 1, "", "ab    "},
        {"a%d%%\n", PRINT_TEXT, 0, "", "a%d%%\n"},
        {"x", 0, 1, "x", ""},
        // a unit reaching past the block sees zeros there
        {"%llu", PRINT_UNSIGNED, 4, "\x01\x02", by_order("513", "16908288")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " on "s + testing::PrintToString(c.bytes));
        // The unit is built anew for each row, so nothing one row does to it can reach the next.
        EXPECT_EQ(print_one(unit(c.kind, c.text, c.byte_count), c.bytes), c.want);
    }
}

// An address unit takes its value from cur_address and needs no input, hence the empty blocks. The
// shift starts from an int64_t because 5 << 30 is 5368709120, too large for 32 bits, which also
// shows that the offset isn't cut short.
TEST(PrintValue, Address) {
    EXPECT_EQ(print_one(unit(PRINT_ADDRESS, "%08.8llx"), "", 0x1234), "00001234");
    EXPECT_EQ(print_one(unit(PRINT_ADDRESS, "at %lld"), "", int64_t{5} << 30), "at 5368709120");
    EXPECT_EQ(print_one(unit(PRINT_ADDRESS, "%llo"), "", 8), "10");
}

// One unit serves all five calls, so a conversion left behind by one byte would show in the next.
// Going from a newline to 'A' to 0x01 switches between escape, plain character and octal, each at
// width 3.
TEST(PrintValue, EscapedUnitIsRightWhateverItPrintedBefore) {
    print_unit u = unit(PRINT_CHAR_ESC, "%3_", 1);
    std::string out;
    for (unsigned char b : {0x0A, 0x41, 0x01, 0x41, 0x09}) {
        // New for each byte, leaving the unit as the only thing carried from call to call.
        dump_ctl ctl;
        out += capture([&] { print_value(ctl, u, &b, 1, false); });
    }
    EXPECT_EQ(out, " \\n  A001  A \\t");
}

// Both the mark in the unit and the trim argument are needed: the same marked space prints in full
// when trim is false. Of two spaces only the last one goes.
TEST(PrintValue, TrimLeavesOutTheLastWhiteSpaceOnly) {
    EXPECT_EQ(print_one(text(" ", true), "", 0, true), "");
    EXPECT_EQ(print_one(text(" ", true), "", 0, false), " ");
    EXPECT_EQ(print_one(text("  ", true), "", 0, true), " ");
}

TEST(PrintValue, ColorRulesChangeNothingWhileColorsAreOff) {
    print_unit u = unit(PRINT_UNSIGNED, "%02llx", 1);
    u.colors.push_back(color_rule{});
    EXPECT_EQ(print_one(u, "\x2a"), "2a");
}

// The default layout, built as rewriting leaves it.
void default_layout(dump_ctl& ctl) {
    // The end-only group sits in a spec of its own, so it adds nothing to the block's lines and is
    // reached through end_unit.
    format_spec end;
    end.units.push_back(group({unit(PRINT_ADDRESS, "%07.7llx"), text("\n")}, 1, FU_END_ONLY));
    format_spec body;
    body.units.push_back(group({unit(PRINT_ADDRESS, "%07.7llx"), text(" ")}));
    // Eight iterations of two bytes use up the 16-byte block. The space is marked for trimming so
    // that the last value isn't followed by one.
    body.units.push_back(group({unit(PRINT_UNSIGNED, "%04llx", 2), text(" ", true)}, 8));
    body.units.push_back(group({text("\n")}));
    ctl.format_specs = {end, body};
    // Must come after the assignment, which copies the specs: the pointer has to refer to the copy
    // in ctl, not to the local end. Replacing or resizing format_specs later would leave it
    // dangling.
    ctl.end_unit = &ctl.format_specs[0].units[0];
    ctl.block_size = 16;
}

// The canonical layout.
void canonical_layout(dump_ctl& ctl) {
    format_spec end;
    end.units.push_back(group({unit(PRINT_ADDRESS, "%08.8llx"), text("\n")}, 1, FU_END_ONLY));
    format_spec hex;
    hex.units.push_back(group({unit(PRINT_ADDRESS, "%08.8llx"), text("  ")}));
    // The separator after the eighth byte is trimmed, so the gap in the middle of the line is just
    // the two spaces of the next group.
    hex.units.push_back(group({unit(PRINT_UNSIGNED, "%02llx", 1), text(" ", true)}, 8));
    hex.units.push_back(group({text("  ")}));
    hex.units.push_back(group({unit(PRINT_UNSIGNED, "%02llx", 1), text(" ", true)}, 8));
    // A second spec starts again at the first byte of the block, which is how the same 16 bytes
    // appear once in hex and once as characters.
    format_spec chars;
    chars.units.push_back(group({text("  |")}));
    chars.units.push_back(group({unit(PRINT_PRINTABLE, "%c", 1)}, 16));
    chars.units.push_back(group({text("|\n")}));
    ctl.format_specs = {end, hex, chars};
    ctl.end_unit = &ctl.format_specs[0].units[0];
    ctl.block_size = 16;
}

// Renders the input as the reader would hand it over: full blocks, then a
// zero-filled last one with end_address set; then the end-of-data line.
std::string show(dump_ctl& ctl, const std::string& input) {
    return capture([&] {
        const size_t bs = static_cast<size_t>(ctl.block_size);
        for (size_t at = 0; at < input.size(); at += bs) {
            std::string block = input.substr(at, bs);
            if (block.size() < bs) {
                // Computed from the size before the resize and from cur_address before it moves
                // on. For 18 bytes of input the second block starts at 16 and holds 2, giving 18,
                // printed as 12 in hex. Input that fills its last block leaves end_address alone,
                // and print_end_line falls back to cur_address.
                ctl.end_address = ctl.cur_address + static_cast<int64_t>(block.size());
                block.resize(bs, '\0');
            }
            render_block(ctl, reinterpret_cast<const unsigned char*>(block.data()));
            // render_block leaves cur_address as it is, so the caller moves it on after each
            // block, the short one included.
            ctl.cur_address += ctl.block_size;
        }
        print_end_line(ctl);
    });
}

// Missing values still take up their width. With ten bytes in the default layout, three of the
// eight values are absent: one separator, three times four blanks and two more separators make the
// 15 spaces. In the canonical layout absent characters take no room, so the closing bar follows
// the tenth character directly.
TEST(RenderBlock, Layouts) {
    struct {
        void (*layout)(dump_ctl&);
        std::string input;
        std::string want;
    } cases[] = {
        {default_layout, "0123456789",
         by_order("0000000 3130 3332 3534 3736 3938", "0000000 3031 3233 3435 3637 3839") +
             std::string(15, ' ') + "\n000000a\n"},
        {default_layout, "0123456789abcdef",
         by_order("0000000 3130 3332 3534 3736 3938 6261 6463 6665\n0000010\n",
                  "0000000 3031 3233 3435 3637 3839 6162 6364 6566\n0000010\n")},
        {default_layout, "0123456789abcdef01",
         by_order("0000000 3130 3332 3534 3736 3938 6261 6463 6665\n0000010 3130",
                  "0000000 3031 3233 3435 3637 3839 6162 6364 6566\n0000010 3031") +
             std::string(35, ' ') + "\n0000012\n"},
        {canonical_layout, "0123456789",
         "00000000  30 31 32 33 34 35 36 37  38 39" + std::string(20, ' ') +
             "|0123456789|\n0000000a\n"},
        {canonical_layout, "0123456789:;<=>?",
         "00000000  30 31 32 33 34 35 36 37  38 39 3a 3b 3c 3d 3e 3f  |0123456789:;<=>?|\n"
         "00000010\n"},
        {default_layout, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        dump_ctl ctl;
        c.layout(ctl);
        EXPECT_EQ(show(ctl, c.input), c.want);
    }
}

TEST(RenderBlock, PaddingRewritesUnitsPastTheEnd) {
    struct {
        uint32_t kind;
        const char* text;
        int32_t byte_count;
        // The text after padding: flags are dropped, width and precision stay, and the conversion
        // becomes s, so "%-04_" turns into "%4s". Printing an empty string through it yields
        // blanks of the field's width, or nothing where no width was given.
        const char* padded;
        std::string out;
    } cases[] = {
        {PRINT_ADDRESS, "%07.7llx", 0, "%7.7s", "       "},
        {PRINT_UNSIGNED, "%02llx", 1, "%2s", "  "},
        {PRINT_SIGNED, "%-8lld", 4, "%8s", "        "},
        {PRINT_PRINTABLE, "%c", 1, "%s", ""},
        {PRINT_CHAR_ESC, "%3_", 1, "%3s", "   "},
        {PRINT_CONTROL, "%-04_", 1, "%4s", "    "},
        {PRINT_FLOAT, "ab%+ #-010.3e", 8, "ab%10.3s", "ab          "},
        {PRINT_STRING, "%.4s", 4, "%.4s", ""},
        {PRINT_TEXT, " x ", 0, " x ", " x "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        dump_ctl ctl;
        ctl.block_size = 8;
        format_spec fmt;
        fmt.units.push_back(group({unit(c.kind, c.text, c.byte_count)}));
        ctl.format_specs = {fmt};
        // Equal addresses put the unit exactly at the end of the data, the first position that
        // counts as past it.
        ctl.cur_address = ctl.end_address = 16;
        const unsigned char block[8] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
        EXPECT_EQ(capture([&] { render_block(ctl, block); }), c.out);
        // Read from ctl, since format_specs holds a copy of fmt and the rewriting happens there.
        const print_unit& pu = ctl.format_specs[0].units[0].print_units[0];
        EXPECT_EQ(pu.text, c.padded);
        EXPECT_EQ(pu.kind, c.kind == PRINT_TEXT ? PRINT_TEXT : PRINT_PAD);
        // and it stays padding for good
        EXPECT_EQ(capture([&] { render_block(ctl, block); }), c.out);
    }
}

// The five two-byte units start at 0, 2, 4, 6 and 8. With the end at 9 the last one starts inside
// the data and prints '8' with the zero after it; with the end at 8 it becomes four blanks. With
// the end at 1 the first unit still prints both of its bytes.
TEST(RenderBlock, OnlyUnitsStartingAtOrPastTheEndArePadded) {
    struct {
        int64_t end_address;
        std::string want;
    } cases[] = {
        {9, by_order("3130 3332 3534 3736 0038\n", "3031 3233 3435 3637 3800\n")},
        {8, by_order("3130 3332 3534 3736     \n", "3031 3233 3435 3637     \n")},
        {1, by_order("3130", "3031") + std::string(20, ' ') + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end_address);
        dump_ctl ctl;
        ctl.block_size = 10;
        format_spec fmt;
        fmt.units.push_back(group({unit(PRINT_UNSIGNED, "%04llx", 2), text(" ", true)}, 5));
        fmt.units.push_back(group({text("\n")}));
        ctl.format_specs = {fmt};
        ctl.end_address = c.end_address;
        std::string block = "012345678"s + '\0';
        EXPECT_EQ(capture([&] {
                      render_block(ctl, reinterpret_cast<const unsigned char*>(block.data()));
                  }),
                  c.want);
    }
}

// Offsets count the bytes already used, so after two of them the address at the '@' is 102. A
// group with zero iterations prints nothing and uses no bytes, and the comma after 04 is trimmed.
// The second spec goes back to address 100 and byte 01, and its end-only group stops the walk, so
// the group after it never prints.
TEST(RenderBlock, WalkOfSpecsUnitsAndIterations) {
    dump_ctl ctl;
    ctl.block_size = 4;
    format_spec first;
    first.units.push_back(group({unit(PRINT_ADDRESS, "%lld"), text(":")}));
    first.units.push_back(group({unit(PRINT_UNSIGNED, "%02llx", 1)}, 2));
    first.units.push_back(group({unit(PRINT_UNSIGNED, "!%02llx", 1)}, 0));
    first.units.push_back(group({unit(PRINT_ADDRESS, "@%lld"), text(" ")}));
    first.units.push_back(group({unit(PRINT_UNSIGNED, "%02llx", 1), text(",", true)}, 2));
    first.units.push_back(group({text("\n")}));
    format_spec second;
    second.units.push_back(group({unit(PRINT_ADDRESS, "%lld"), text("=")}));
    second.units.push_back(group({unit(PRINT_UNSIGNED, "%02llx\n", 1)}));
    second.units.push_back(group({unit(PRINT_ADDRESS, "end %lld")}, 1, FU_END_ONLY));
    second.units.push_back(group({unit(PRINT_UNSIGNED, "never %02llx", 1)}));
    ctl.format_specs = {first, second};
    ctl.cur_address = 100;
    const unsigned char block[4] = {1, 2, 3, 4};
    EXPECT_EQ(capture([&] { render_block(ctl, block); }), "100:0102@102 03,04\n100=01\n");
    EXPECT_EQ(ctl.cur_address, 100);
}

// A zero end_address means no short block was seen: the end is then taken from cur_address and
// stored, so 100 prints as 64 in hex. If both are zero, nothing prints. Without an end unit
// end_address stays untouched.
TEST(EndLine, WhenAndWhatItPrints) {
    struct {
        const char* what;
        bool has_end_unit;
        int64_t end_address, cur_address;
        std::string want;
        int64_t end_after;
    } cases[] = {
        {"no end unit", false, 0, 100, "", 0},
        {"nothing read or skipped", true, 0, 0, "", 0},
        {"ended on a block boundary", true, 0, 100, "00000064 end\n", 100},
        {"ended inside a block", true, 10, 16, "0000000a end\n", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dump_ctl ctl;
        format_spec fmt;
        // Only offsets and text have something to print here.
        fmt.units.push_back(group({unit(PRINT_ADDRESS, "%08.8llx"), unit(PRINT_UNSIGNED, "%02llx", 1),
                                    unit(PRINT_CHAR_ESC, "%_", 1), text(" end\n", true)},
                                   3, FU_END_ONLY));
        ctl.format_specs = {fmt};
        // The group asks for three iterations and its text is marked for trimming, yet the line
        // prints once and keeps its newline.
        if (c.has_end_unit) ctl.end_unit = &ctl.format_specs[0].units[0];
        ctl.end_address = c.end_address;
        ctl.cur_address = c.cur_address;
        EXPECT_EQ(capture([&] { print_end_line(ctl); }), c.want);
        EXPECT_EQ(ctl.end_address, c.end_after);
    }
}

}  // namespace
