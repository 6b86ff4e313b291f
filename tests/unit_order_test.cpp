// SPDX-License-Identifier: MIT
// Values in a chosen byte order: the numbers color rules compare, which
// layouts one reversed copy of the blocks serves, and that copy itself.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "dump/format/parse.h"
#include "dump/format/rewrite.h"
#include "dump/format_model.h"
#include "dump/render/color_match.h"
#include "dump/render/unit_order.h"
#include "lib/color_ctl.h"
#include "lib/colors.h"

namespace {

const char* const RED = color_name_sequence("red");

color_rule value_rule(int64_t offset, int32_t range, int32_t value) {
    color_rule r;
    r.sequence = RED;
    r.offset = offset;
    r.range = range;
    r.value = value;
    return r;
}

TEST(UnitOrder, RulesCompareTheNumberTheBytesFormInTheOrder) {
    struct row {
        const char* what;
        byte_order order;
        color_rule rule;
        std::vector<unsigned char> bytes;
        bool matches;
    };
    const byte_order big = byte_order::big, little = byte_order::little;
    const row table[] = {
        {"41 42 is 0x4142 big", big, value_rule(-1, 2, 0x4142), {0x41, 0x42}, true},
        {"41 42 is not 0x4142 little", little, value_rule(-1, 2, 0x4142), {0x41, 0x42}, false},
        {"42 41 is 0x4142 little", little, value_rule(-1, 2, 0x4142), {0x42, 0x41}, true},
        {"four bytes big", big, value_rule(-1, 4, 0x01020304), {1, 2, 3, 4}, true},
        {"four bytes little", little, value_rule(-1, 4, 0x01020304), {4, 3, 2, 1}, true},
        {"eight bytes big: the low four are the last", big, value_rule(-1, 8, 0x41), {0, 0, 0, 0, 0, 0, 0, 0x41}, true},
        {"eight bytes big: a high byte set", big, value_rule(-1, 8, 0x41), {1, 0, 0, 0, 0, 0, 0, 0x41}, false},
        {"eight bytes big: the first four are high", big, value_rule(-1, 8, 0x41), {0x41, 0, 0, 0, 0, 0, 0, 0}, false},
        {"eight bytes little", little, value_rule(-1, 8, 0x41), {0x41, 0, 0, 0, 0, 0, 0, 0}, true},
        {"eight bytes little: a high byte set", little, value_rule(-1, 8, 0x41), {0x41, 0, 0, 0, 0, 0, 0, 1}, false},
        {"a one-byte rule compares its byte, big", big, value_rule(9, 1, 0x42), {0x41, 0x42}, true},
        {"a one-byte rule compares its byte, little", little, value_rule(9, 1, 0x42), {0x41, 0x42}, true},
        {"two of four bytes big", big, value_rule(9, 2, 0x4243), {0x41, 0x42, 0x43, 0x44}, true},
        {"two of four bytes little", little, value_rule(9, 2, 0x4342), {0x41, 0x42, 0x43, 0x44}, true},
    };
    for (const row& r : table) {
        const char* got = color_rules_match(PRINT_UNSIGNED, {r.rule}, r.bytes.data(),
                                            static_cast<int32_t>(r.bytes.size()), 8, r.order);
        EXPECT_EQ(got, r.matches ? RED : nullptr) << r.what;
    }
}

const byte_order reversing = std::endian::native == std::endian::little ? byte_order::big : byte_order::little;

dump_ctl model(const std::vector<std::string>& formats, byte_order order = reversing) {
    dump_ctl ctl;
    for (const std::string& f : formats) add_format(ctl, f.c_str());
    ctl.unit_order = order;
    size_formats(ctl);
    rewrite_formats(ctl);
    return ctl;
}

// One copy serves the layout only where every unit sees in it what it
// would see in the input; the others go to the reference walk.
TEST(UnitOrder, OneViewServesLayoutsWhoseUnitsAgree) {
    color_ctl_init("quillet", COLOR_MODE_ALWAYS);
    if (!colors_on()) GTEST_SKIP() << "colors stay off here (a terminal-colors.d setting disables them)";
    struct row {
        std::vector<std::string> formats;
        bool usable, needed;
    };
    const row table[] = {
        {{"\"%07.7_ax \" 8/2 \"%04x \" \"\\n\""}, true, true},
        {{"8/2 \"%04x \"", "8/2 \"%6d\" \"\\n\""}, true, true},           // the same units twice
        {{"4/1 \"%02x\" 2/2 \"%04x\" 1/8 \"%e\""}, true, true},          // one-byte units beside them
        {{"\"%_ad \" 16/1 \"%_p\" \"\\n\""}, true, false},                // nothing to reverse
        {{"8/2 \"%04x \"", "16/1 \"%_p\" \"\\n\""}, false, false},       // the same bytes as they are
        {{"4/4 \"%08x \"", "8/2 \"%04x\" \"\\n\""}, false, false},       // overlapping units of two sizes
        {{"1/2 \"%02x\" 1/4 \"%08x\"", "1/4 \"%08x\" 1/2 \"%02x\""}, false, false},
        {{"1/4 \"%s\" 1/4 \"%08x\""}, false, false},                     // a string reads on into it
        {{"1/4 \"%08x\" 1/4 \"%.4s\""}, true, true},                      // only after it
        {{"8/2 \"%04x_L[red:0x4142]\""}, true, true},                    // the whole unit's number
        {{"8/2 \"%04x_L[red]\""}, true, true},                           // no test
        {{"8/2 \"%04x_L[red:0x41@3-3]\""}, false, false},                // one byte of it
        {{"8/2 \"%04x_L[red:AB]\""}, false, false},                      // a text
        {{"4/4 \"%08x_L[red:0@0-5]\""}, false, false},                   // the range's last piece is shorter
        {{"4/4 \"%08x_L[red:0@0-7]\""}, true, true},                     // pieces of whole units
        {{"8/2 \"%2s_L[red:0x4142]\""}, false, false},                   // a number of a text's bytes
        {{"16/1 \"%_p_L[red:0x41]\"", "8/2 \"%04x \""}, false, false},
    };
    for (const row& r : table) {
        const dump_ctl ctl = model(r.formats);
        const unit_view view(ctl);
        std::string what;
        for (const std::string& f : r.formats) what += " -e '" + f + "'";
        EXPECT_EQ(view.usable(), r.usable) << what;
        EXPECT_EQ(view.needed(), r.needed) << what;
        EXPECT_FALSE(unit_view(model(r.formats, byte_order::host)).needed()) << what;
    }
}

// Values read most significant byte first whose every value prints two
// hexadecimal digits a byte become one unit a byte, in the order the bytes
// stand; every other unit stays as it is.
TEST(UnitOrder, HexValuesReadBigBecomeUnitsAByte) {
    color_ctl_init("quillet", COLOR_MODE_ALWAYS);  // so that the rules are kept
    struct row {
        const char* format;
        std::vector<std::string> texts;  // the group's print units afterwards; none: unchanged
    };
    const row table[] = {
        {"1/2 \"%04x\"", {"%02llx", "%02llx"}},
        {"1/2 \" <%04X> \"", {" <%02llX", "%02llX", "> "}},
        {"1/4 \"%.8x\"", {"%02llx", "%02llx", "%02llx", "%02llx"}},
        {"1/8 \"%016x\"", {"%02llx", "%02llx", "%02llx", "%02llx", "%02llx", "%02llx", "%02llx", "%02llx"}},
        {"1/2 \"%6.4x\"", {}},   // blanks before the digits
        {"1/2 \"%#06x\"", {}},   // a prefix
        {"1/2 \"%08x\"", {}},    // more digits than the bytes have
        {"1/2 \"%x\"", {}},      // digits by value
        {"1/2 \"%05u\"", {}},
        {"1/1 \"%02x\"", {}},
        {"1/2 \"%04x_L[red]\"", {}},  // its rules test the whole value
    };
    for (const row& r : table) {
        if (std::string_view(r.format).find("_L[") != std::string_view::npos && !colors_on()) continue;
        const dump_ctl ctl = model({r.format}, byte_order::big);
        const std::unique_ptr<dump_ctl> m = units_in_byte_order(ctl);
        EXPECT_FALSE(units_in_byte_order(model({r.format}, byte_order::little))) << r.format;
        EXPECT_FALSE(units_in_byte_order(model({r.format}, byte_order::host))) << r.format;
        if (r.texts.empty()) {
            EXPECT_FALSE(m) << r.format;
            continue;
        }
        ASSERT_TRUE(m) << r.format;
        EXPECT_EQ(m->block_size, ctl.block_size);
        std::vector<std::string> texts;
        int32_t bytes = 0;
        for (const print_unit& pu : m->format_specs[0].units[0].print_units) {
            texts.push_back(pu.text);
            bytes += pu.byte_count;
            if (pu.kind != PRINT_TEXT) {
                EXPECT_EQ(pu.byte_count, 1) << r.format;
            }
        }
        EXPECT_EQ(texts, r.texts) << r.format;
        EXPECT_EQ(bytes, ctl.format_specs[0].units[0].print_units[0].byte_count) << r.format;
    }
}

TEST(UnitOrder, ViewReversesEachUnitWhereItStands) {
    const dump_ctl ctl = model({"\"%_ad \" 2/1 \"%02x\" 1/2 \"%04x\" 1/4 \"%08x\" 1/8 \"%016x\" 1 \"%c\"", "1/1 \" \""});
    ASSERT_EQ(ctl.block_size, 17);
    unit_view view(ctl);
    ASSERT_TRUE(view.usable());
    std::vector<unsigned char> blocks(3 * 17);
    std::iota(blocks.begin(), blocks.end(), 0);
    const unsigned char* got = view.of(blocks.data(), 3);
    for (unsigned char b = 0; b < 3; ++b) {
        const unsigned char o = static_cast<unsigned char>(17 * b);
        const std::vector<unsigned char> want = {0, 1, 3, 2, 7, 6, 5, 4, 15, 14, 13, 12, 11, 10, 9, 8, 16};
        for (size_t k = 0; k < 17; ++k) EXPECT_EQ(got[17 * b + k], want[k] + o) << "block " << int{b} << ", byte " << k;
    }
    // Blocks of units of one size, several blocks at once.
    const dump_ctl words = model({"8/2 \"%04x \"", "8/2 \"%6d\""});
    unit_view whole(words);
    const unsigned char* w = whole.of(blocks.data(), 3);
    for (size_t k = 0; k < 48; ++k) EXPECT_EQ(w[k], k ^ 1) << "byte " << k;
}

}  // namespace
