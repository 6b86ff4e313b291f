// SPDX-License-Identifier: MIT
// Color specifiers: the rules they make, their errors, and how the rules
// match printed values.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dump/render/color_match.h"
#include "dump/format/color_spec.h"
#include "dump/format_model.h"
#include "lib/color_ctl.h"
#include "lib/alloc.h"
#include "lib/colors.h"

namespace {

// The lookups run when the statics are initialised, before a fixture touches color_ctl. The tests
// use these pointers as the expected colors and nullptr as "no color", so the three must be
// non-null and differ from each other, or a wrong rule could pass for the right one.
const char* const RED = color_name_sequence("red");
const char* const GREEN = color_name_sequence("green");
const char* const BLUE = color_name_sequence("blue");

// Parses the specifier that starts at the first "_L" of text.
struct parsed {
    print_unit unit;
    // Index in the text at which parsing goes on, one past the specifier's closing ']'.
    size_t next;
};

parsed parse(const std::string& text, int32_t byte_count, uint32_t kind = PRINT_UNSIGNED) {
    parsed p;
    p.unit.kind = kind;
    // Set before the call because a rule without an explicit end takes its range from it:
    // "%x_L[red@8]" with 4 gives offset 8 and range 4. Nothing here works the count out from the
    // conversion in text, so the caller has to pass one that fits.
    p.unit.byte_count = byte_count;
    p.next = parse_color_spec(p.unit, text, text.find("_L"));
    return p;
}

class ColorsOn : public ::testing::Test {
protected:
    void SetUp() override {
        // color_ctl is a global, so it is reset as a whole first; a test then depends on
        // has_colors alone and not on what ran before it.
        color_ctl = color_ctl_t{};
        color_ctl.has_colors = true;
    }
    // Puts the defaults back for tests that do not use this fixture.
    void TearDown() override { color_ctl = color_ctl_t{}; }
};
using ColorsOff = ColorsOn;

// The expected fields of one rule. An offset of -1 stands for no offset and a value of -1 for no
// value, so a rule with value -1 and no string has no test at all.
struct want {
    const char* sequence;
    int64_t offset;
    int32_t range;
    int32_t value;
    const char* string;  // nullptr: none
    bool inverted;
};

void expect_rules(const std::string& text, int32_t n, const std::vector<want>& rules) {
    // The kind stays PRINT_UNSIGNED even for "%_p" texts. Whether a rule gets a number or a string
    // therefore follows from the text after the ':', not from the kind: a leading 0 makes it a
    // number, as in "0101", and "A" is a string.
    parsed p = parse(text, n);
    // The specifier ends at the last ']' of the text, not at the first one after "_L".
    EXPECT_EQ(p.next, text.rfind(']') + 1) << text;
    // A fatal check, because the loop indexes colors by the size of rules. It leaves only this
    // function, so the caller still goes on to its next row.
    ASSERT_EQ(p.unit.colors.size(), rules.size()) << text;
    for (size_t i = 0; i < rules.size(); ++i) {
        const color_rule& got = p.unit.colors[i];
        const want& w = rules[i];
        std::string where = text + " rule " + std::to_string(i);
        EXPECT_EQ(got.sequence, w.sequence) << where;
        EXPECT_EQ(got.offset, w.offset) << where;
        EXPECT_EQ(got.range, w.range) << where;
        EXPECT_EQ(got.value, w.value) << where;
        EXPECT_EQ(got.string.has_value(), w.string != nullptr) << where;
        // A string on one side only has already been reported by the line above. The guard keeps
        // an empty optional from being dereferenced and a null pointer from being compared as
        // text.
        if (got.string && w.string) {
            EXPECT_EQ(*got.string, w.string) << where;
        }
        EXPECT_EQ(got.inverted, w.inverted) << where;
    }
}

TEST_F(ColorsOn, RuleFields) {
    struct row {
        std::string text;
        int32_t n;
        std::vector<want> rules;
    };
    // Ranges are inclusive: "@0-3" is 3 - 0 + 1 = 4 bytes, "@5-4" is 0 and still accepted, and
    // "@0-2147483646" gives 2147483647, the largest int32_t. A last '@' splits off an offset only
    // if digits follow: "a@b@12" is the string "a@b" at 12, while "ab@" stays a string of three
    // bytes. Without a value, a bare "blue@" means offset 0. For strings the last piece counts:
    // with n = 2, "@0-4" is 5 = 2 + 2 + 1 bytes, so the string has one byte.
    const row table[] = {
        {"%02x_L[red]", 1, {{RED, -1, 1, -1, nullptr, false}}},
        {"%02x_L[red,]", 1, {{RED, -1, 1, -1, nullptr, false}}},
        {"%02x_L[]", 1, {}},
        {"%x_L[red@8]", 4, {{RED, 8, 4, -1, nullptr, false}}},
        {"%_p_L[!red:0]", 1, {{RED, -1, 1, 0, nullptr, true}}},
        {"%02x_L[red:012]", 1, {{RED, -1, 1, 10, nullptr, false}}},
        {"%02x_L[red:0101]", 1, {{RED, -1, 1, 65, nullptr, false}}},
        {"%02x_L[red:0x41,green:0X1f]", 1, {{RED, -1, 1, 0x41, nullptr, false}, {GREEN, -1, 1, 31, nullptr, false}}},
        {"%08x_L[red:0xffffffff]", 4, {{RED, -1, 4, -1, nullptr, false}}},
        {"%08x_L[red:0x80000000]", 4, {{RED, -1, 4, INT32_MIN, nullptr, false}}},
        {"%_p_L[red:A]", 1, {{RED, -1, 1, -1, "A", false}}},
        {"%3_p_L[red:a@b@12]", 3, {{RED, 12, 3, -1, "a@b", false}}},
        {"%3_p_L[red:ab@]", 3, {{RED, -1, 3, -1, "ab@", false}}},
        {"%4_p_L[red:a@b@]", 4, {{RED, -1, 4, -1, "a@b@", false}}},
        {"%02x_L[red@5-5]", 1, {{RED, 5, 1, -1, nullptr, false}}},
        {"%02x_L[red@5-4]", 1, {{RED, 5, 0, -1, nullptr, false}}},
        {"%02x_L[red@-0]", 1, {{RED, 0, 1, -1, nullptr, false}}},
        {"%02x_L[red@4294967295]", 1, {{RED, 4294967295LL, 1, -1, nullptr, false}}},
        {"%02x_L[blue@]", 1, {{BLUE, 0, 1, -1, nullptr, false}}},
        // A range wider than the value stays one rule, however wide.
        {"%02x_L[red:0x41@0-3]", 1, {{RED, 0, 4, 0x41, nullptr, false}}},
        {"%_p_L[!red:A@0-2,green]", 1, {{RED, 0, 3, -1, "A", true}, {GREEN, -1, 1, -1, nullptr, false}}},
        {"%08x_L[red@0-9]", 4, {{RED, 0, 10, -1, nullptr, false}}},
        {"%08x_L[red@0-3]", 4, {{RED, 0, 4, -1, nullptr, false}}},
        {"%02x_L[red@1-10000000]", 1, {{RED, 1, 10000000, -1, nullptr, false}}},
        {"%02x_L[red@0-2147483646]", 1, {{RED, 0, 2147483647, -1, nullptr, false}}},
        // the string is as long as the range's last piece
        {"%2_p_L[red:AB@0-5]", 2, {{RED, 0, 6, -1, "AB", false}}},
        {"%2_p_L[red:A@0-4]", 2, {{RED, 0, 5, -1, "A", false}}},
        // Bytes between _L and the first '[' are passed over.
        {"%02x_Lxy[red]", 1, {{RED, -1, 1, -1, nullptr, false}}},
    };
    for (const row& r : table) expect_rules(r.text, r.n, r.rules);
}

// With a byte count of 0 an explicit range still gives its full length, 31 - 16 + 1 = 16, while
// "red@16" falls back to the byte count and gets range 0. The value 020 is octal, hence 16.
TEST_F(ColorsOn, ZeroByteUnitsKeepARangeWhole) {
    parsed p = parse("%_ad_L[red@16-31]", 0, PRINT_ADDRESS);
    ASSERT_EQ(p.unit.colors.size(), 1u);
    EXPECT_EQ(p.unit.colors[0].offset, 16);
    EXPECT_EQ(p.unit.colors[0].range, 16);
    p = parse("%_ad_L[red@16,green:020]", 0, PRINT_ADDRESS);
    ASSERT_EQ(p.unit.colors.size(), 2u);
    EXPECT_EQ(p.unit.colors[0].range, 0);
    EXPECT_EQ(p.unit.colors[1].value, 16);
}

// A name that is not known, including an empty one or one in the wrong case, discards the rules
// already made before it and ends the parse without an error. That is why "nosuch,red:AB@5-3"
// gives no message: the bad range after the unknown name is never reported. The index still moves
// past the specifier.
TEST_F(ColorsOn, UnknownNameDropsTheWholeSpecifier) {
    for (std::string text : {"%02x_L[nosuchcolor]", "%02x_L[red,nosuchcolor]", "%02x_L[Red]", "%02x_L[,red]",
                             "%02x_L[!]", "%02x_L[:0x41]", "%02x_L[nosuch,red:AB@5-3]",
                             // the first bracket text runs to the last ']' and swallows the second
                             "%02x_L[red] %02x_L[blue]"}) {
        parsed p = parse(text, 1);
        EXPECT_TRUE(p.unit.colors.empty()) << text;
        EXPECT_EQ(p.next, text.size()) << text;
    }
}

TEST_F(ColorsOff, SpecifiersAreSkippedUnread) {
    // ColorsOff is the same class as ColorsOn, so SetUp has switched colors on and the test must
    // switch them off itself.
    color_ctl.has_colors = false;
    // With colors off only the last ']' matters. Unknown names, reversed ranges, numbers that are
    // too large and even a missing '[' go by without an error.
    for (std::string text : {"%02x_L[red]", "%02x_L[red:AB@5-3]", "%02x_L[nosuch] tail]", "%02x_L]", "%02x_L[red:0x1ffffffff]"}) {
        parsed p = parse(text, 1);
        EXPECT_TRUE(p.unit.colors.empty()) << text;
        EXPECT_EQ(p.next, text.rfind(']') + 1) << text;
    }
    // "%02x" takes 4 bytes, "_L" 2 and "[red]" 5, so parsing goes on at 11, with " x" left over.
    EXPECT_EQ(parse("%02x_L[red] x", 1).next, 11u);
}

struct bad_case {
    std::string text;
    int32_t n;
    const char* message;  // regular expression after "name: "
};

// A bad specifier ends the process, so each case runs as a death test in a child and must exit
// with code 1. The pattern is anchored at both ends: the program name up to the first ':', the
// message and one newline must be all that goes to stderr. Because message is a regular
// expression, brackets and braces in it have to be escaped.
void expect_errors(const std::vector<bad_case>& table) {
    for (const bad_case& c : table)
        EXPECT_EXIT(parse(c.text, c.n), ::testing::ExitedWithCode(1), std::string("^[^:]+: ") + c.message + "\n$")
            << c.text;
}

// The bracket text is a copy of a piece of the format text.
TEST_F(ColorsOn, BracketTextThatCannotBeCopied) {
    // The bracket text runs to the final ']', so it is "red]" and 5000 spaces, 5004 bytes, more
    // than the 4096 set below. The text is built out here, before that limit is in force.
    const std::string text = "%_p_L[red]" + std::string(5000, ' ') + "]";
    EXPECT_EXIT(
        {
            alloc_fail_above(4096);
            parse(text, 1, PRINT_PRINTABLE);
        },
        ::testing::ExitedWithCode(1), "^[^:]+: cannot duplicate string: Cannot allocate memory\n$");
}

TEST_F(ColorsOff, MissingCloseBracket) {
    // A missing ']' is an error even when colors are off, since without it there is no end to skip
    // to.
    color_ctl.has_colors = false;
    // A ']' before the specifier does not count.
    expect_errors({{"%02x_L", 1, "bad conversion character %_L"},
                   {"%02x_L[red", 1, "bad conversion character %_L"},
                   {"]%02x_L[red", 1, "bad conversion character %_L"}});
}

TEST_F(ColorsOn, Errors) {
    // Many cases sit one step past a value that RuleFields accepts: 0x100000000 after 0xffffffff,
    // offset 4294967296 after 4294967295, "0-2147483647" with its 2147483648 bytes, and "5-3" with
    // a length of -1. "65" has no leading 0, so it is a string of two bytes against a one-byte
    // value. A missing '[' is reported with the text from the last ']' on, and "bad format" shows
    // the whole bracket text, including the rules before the bad one.
    expect_errors({
        {"%02x_L", 1, "bad conversion character %_L"},
        {"%02x_L[red", 1, "bad conversion character %_L"},
        {"]%02x_L[red", 1, "bad conversion character %_L"},
        {"%02x_Lred] tail", 1, "bad conversion character %\\] tail"},
        {"%02x_L]x[", 1, "bad conversion character %\\]x\\["},
        {"%02x_L[red:0x100000000]", 1, "bad format \\{red:0x100000000\\}"},
        {"%02x_L[red:0777777777777]", 1, "bad format \\{red:0777777777777\\}"},
        {"%02x_L[green,red@4294967296]", 1, "bad format \\{green,red@4294967296\\}"},
        {"%02x_L[red@0-99999999999999999999]", 1, "bad format \\{red@0-99999999999999999999\\}"},
        {"%02x_L[red@5-3]", 1, "bad byte count for conversion character _L"},
        {"%02x_L[red@0-2147483647]", 1, "bad byte count for conversion character _L"},
        {"%_p_L[red:AB]", 1, "bad byte count for conversion character _L"},
        {"%02x_L[red:65]", 1, "bad byte count for conversion character _L"},
        {"%02x_L[red:]", 1, "bad byte count for conversion character _L"},
        {"%_p_L[red:AB@0-3]", 1, "bad byte count for conversion character _L"},
        {"%_ad_L[red:A]", 0, "bad byte count for conversion character _L"},
        // Trailing bytes after a unit make the specifier bad.
        {"%02x_L[red@3x]", 1, "bad format \\{red@3x\\}"},
        {"%02x_L[red:0x41zz]", 1, "bad format \\{red:0x41zz\\}"},
        {"%02x_L[red:09]", 1, "bad format \\{red:09\\}"},
        {"%02x_L[red:0x]", 1, "bad format \\{red:0x\\}"},
        {"%02x_L[red:0x41-3]", 1, "bad format \\{red:0x41-3\\}"},
        {"%02x_L[red@1] %02x_L[blue@2]", 1, "bad format \\{red@1\\] %02x_L\\[blue@2\\}"},
    });
}

// ---------------------------------------------------------------- matching

color_rule rule(const char* seq, int64_t offset, int32_t range, int32_t value = -1, const char* string = nullptr,
                bool inverted = false) {
    color_rule r;
    r.sequence = seq;
    r.offset = offset;
    r.range = range;
    r.value = value;
    // nullptr leaves the optional empty, which means no string test. Assigning it would build a
    // std::string from a null pointer, which is undefined.
    if (string) r.string = string;
    r.inverted = inverted;
    return r;
}

// The bytes of a value rule form a number in the host's byte order, as the
// value they belong to is shown, so which values of several bytes match
// depends on the host.
const char* by_order(const char* little, const char* big) {
    const uint16_t one = 1;
    unsigned char first;
    // The low byte comes first on a little-endian host, so first is 1 there and 0 on a big-endian
    // one. Callers pass the result expected in each order.
    std::memcpy(&first, &one, 1);
    return first == 1 ? little : big;
}

TEST(ColorMatch, Rules) {
    struct row {
        const char* what;
        uint32_t kind;
        std::vector<color_rule> rules;
        std::vector<unsigned char> bytes;
        int64_t address;
        const char* expected;
    };
    // A rule with an offset applies when its whole range lies within the unit. For a unit of 4
    // bytes at address 8, offset 9 with range 1 picks the second byte, offset 9 with range 4 would
    // end at 13 and fails, and range 0 fits up to offset 12. Inversion turns only the result of a
    // test, so it changes nothing in a rule without one. Address units have no bytes: the value is
    // compared with the address itself.
    const row table[] = {
        {"no test: always", PRINT_UNSIGNED, {rule(RED, -1, 1)}, {0x00}, 0, RED},
        {"no test, inverted: still always", PRINT_UNSIGNED, {rule(RED, -1, 1, -1, nullptr, true)}, {0x00}, 0, RED},
        {"value equal", PRINT_UNSIGNED, {rule(RED, -1, 1, 0x41)}, {0x41}, 3, RED},
        {"one byte is the low end of the number on every host", PRINT_UNSIGNED, {rule(RED, -1, 1, 0x41000000)}, {0x41}, 3, nullptr},
        {"value unequal", PRINT_UNSIGNED, {rule(RED, -1, 1, 0x41)}, {0x42}, 3, nullptr},
        {"inverted value, unequal", PRINT_UNSIGNED, {rule(RED, -1, 1, 0, nullptr, true)}, {0x42}, 3, RED},
        {"inverted value, equal", PRINT_UNSIGNED, {rule(RED, -1, 1, 0, nullptr, true)}, {0x00}, 3, nullptr},
        {"first match wins", PRINT_UNSIGNED, {rule(RED, -1, 1, 7), rule(GREEN, -1, 1), rule(BLUE, -1, 1)}, {0x41}, 0, GREEN},
        {"two bytes in little-endian order", PRINT_UNSIGNED, {rule(RED, -1, 2, 0x4241)}, {0x41, 0x42}, 0, by_order(RED, nullptr)},
        {"two bytes in big-endian order", PRINT_UNSIGNED, {rule(RED, -1, 2, 0x4142)}, {0x41, 0x42}, 0, by_order(nullptr, RED)},
        {"two bytes never the high half of the number", PRINT_UNSIGNED, {rule(RED, -1, 2, 0x41420000)}, {0x41, 0x42}, 0, nullptr},
        {"offset inside: one byte of a 4-byte unit", PRINT_UNSIGNED, {rule(RED, 9, 1, 0x42)}, {0x41, 0x42, 0x43, 0x44}, 8, RED},
        {"offset inside, other byte", PRINT_UNSIGNED, {rule(RED, 9, 1, 0x41)}, {0x41, 0x42, 0x43, 0x44}, 8, nullptr},
        {"offset inside, four bytes", PRINT_UNSIGNED, {rule(RED, 8, 4, 0x41424344)}, {0x41, 0x42, 0x43, 0x44}, 8, by_order(nullptr, RED)},
        {"range past the unit's end", PRINT_UNSIGNED, {rule(RED, 9, 4)}, {1, 2, 3, 4}, 8, nullptr},
        {"start before the unit", PRINT_UNSIGNED, {rule(RED, 9, 1)}, {1, 2, 3, 4}, 12, nullptr},
        {"offset the unit starts at", PRINT_UNSIGNED, {rule(RED, 8, 4)}, {1, 2, 3, 4}, 8, RED},
        {"range 0 at the unit's end", PRINT_UNSIGNED, {rule(RED, 12, 0)}, {1, 2, 3, 4}, 8, RED},
        {"range 0 past the unit's end", PRINT_UNSIGNED, {rule(RED, 13, 0)}, {1, 2, 3, 4}, 8, nullptr},
        {"window in 64 bits", PRINT_UNSIGNED, {rule(RED, 5, 1)}, {0}, 0x100000005LL, nullptr},
        {"string equal", PRINT_PRINTABLE, {rule(RED, -1, 2, -1, "AB")}, {'A', 'B'}, 0, RED},
        {"string unequal", PRINT_PRINTABLE, {rule(RED, -1, 2, -1, "AB")}, {'A', 'C'}, 0, nullptr},
        {"string against a NUL byte", PRINT_PRINTABLE, {rule(RED, -1, 2, -1, "AB")}, {'A', 0}, 0, nullptr},
        {"inverted string", PRINT_PRINTABLE, {rule(RED, -1, 1, -1, "A", true)}, {'B'}, 0, RED},
        {"eight bytes, high half zero", PRINT_UNSIGNED, {rule(RED, -1, 8, 0x41)}, {0x41, 0, 0, 0, 0, 0, 0, 0}, 0, by_order(RED, nullptr)},
        {"eight bytes, high half zero in the other order", PRINT_UNSIGNED, {rule(RED, -1, 8, 0x41)}, {0, 0, 0, 0, 0, 0, 0, 0x41}, 0, by_order(nullptr, RED)},
        {"eight bytes, high half set", PRINT_UNSIGNED, {rule(RED, -1, 8, 0x41)}, {0x41, 0, 0, 0, 1, 0, 0, 0}, 0, nullptr},
        {"eight bytes, last byte set", PRINT_UNSIGNED, {rule(RED, -1, 8, 0x41)}, {0x41, 0, 0, 0, 0, 0, 0, 1}, 0, nullptr},
        {"address: value is the offset", PRINT_ADDRESS, {rule(RED, -1, 0, 16)}, {}, 16, RED},
        {"address: other offset", PRINT_ADDRESS, {rule(RED, -1, 0, 16)}, {}, 32, nullptr},
        {"address: rule at its offset", PRINT_ADDRESS, {rule(RED, 16, 0)}, {}, 16, RED},
        {"address: rule at another offset", PRINT_ADDRESS, {rule(RED, 16, 0)}, {}, 17, nullptr},
        {"address: nonzero range never", PRINT_ADDRESS, {rule(RED, 16, 16)}, {}, 16, nullptr},
        {"address: a string never equals", PRINT_ADDRESS, {rule(RED, -1, 0, -1, "")}, {}, 0, nullptr},
        {"address: inverted string", PRINT_ADDRESS, {rule(RED, -1, 0, -1, "", true)}, {}, 0, RED},
        {"address: value compared in 64 bits", PRINT_ADDRESS, {rule(RED, -1, 0, 16)}, {}, 0x100000010LL, nullptr},
    };
    for (const row& r : table) {
        // An exact-size copy, so that a read past the unit's bytes is caught.
        auto* bytes = r.bytes.empty() ? nullptr : new unsigned char[r.bytes.size()];
        // Rows without bytes pass nullptr, and copying an empty range writes nothing to it.
        std::copy(r.bytes.begin(), r.bytes.end(), bytes);
        int32_t n = r.kind == PRINT_ADDRESS ? 0 : static_cast<int32_t>(r.bytes.size());
        EXPECT_EQ(color_rules_match(r.kind, r.rules, bytes, n, r.address), r.expected) << r.what;
        // EXPECT_EQ does not return on failure, so the copy is freed for failing rows too.
        delete[] bytes;
    }
}

// A null byte pointer with a nonzero count stands for a unit with no data left. A test on its
// bytes then fails even when inverted, as there is nothing to be unequal. Rules that need no bytes
// still match: one without a test, and an address value, here 20 against address 20.
TEST(ColorMatch, EndOfDataLineHasNoBytes) {
    struct row {
        const char* what;
        uint32_t kind;
        int32_t n;
        color_rule rule;
        const char* expected;
    };
    const row table[] = {
        {"value rule of a data unit", PRINT_UNSIGNED, 1, rule(RED, -1, 1, 0), nullptr},
        {"inverted value rule of a data unit", PRINT_UNSIGNED, 1, rule(RED, -1, 1, 0, nullptr, true), nullptr},
        {"inverted string rule of a data unit", PRINT_PRINTABLE, 1, rule(RED, -1, 1, -1, "A", true), nullptr},
        {"rule without a test", PRINT_UNSIGNED, 1, rule(RED, -1, 1), RED},
        {"address value", PRINT_ADDRESS, 0, rule(RED, -1, 0, 20), RED},
    };
    for (const row& r : table)
        EXPECT_EQ(color_rules_match(r.kind, {r.rule}, nullptr, r.n, 20), r.expected) << r.what;
}

// A range wider than the value means what its rules cut into pieces of
// the value's bytes would mean: while the range is longer than n, a copy of
// n bytes at its start goes to the tail of the list and the rule's start
// moves on by n. The one rule must give the first matching rule's color for
// every value, with the same bytes compared.
std::vector<color_rule> split_into_pieces(const std::vector<color_rule>& rules, int32_t n) {
    std::vector<color_rule> pieces;
    for (color_rule r : rules) {
        // An index and not a reference, because push_back may move the elements.
        const size_t at = pieces.size();
        pieces.push_back(r);
        // With n = 0 the loop below would never shorten the range, and a rule without an offset
        // has no start to move.
        if (n <= 0 || r.offset < 0) continue;
        // Offset 3 and range 7 with n = 2 give copies at 3, 5 and 7 of 2 bytes each, and the rule
        // itself ends at offset 9 with range 1. It stays in front of its copies, and all of them
        // come before the next rule's pieces, so the first match still belongs to the same
        // original rule.
        while (pieces[at].range > n) {
            color_rule copy = pieces[at];
            copy.range = n;
            pieces.push_back(copy);
            pieces[at].offset += n;
            pieces[at].range -= n;
        }
    }
    return pieces;
}

TEST(ColorMatch, OneRulePerRangeMatchesItsPieces) {
    struct row {
        uint32_t kind;
        int32_t n;
        std::vector<color_rule> rules;
    };
    // String lengths fit the last piece of their range, as the parser demands: with n = 3, range 8
    // is 3 + 3 + 2 and takes "AA", and range 7 is 3 + 3 + 1 and takes "A".
    const row table[] = {
        {PRINT_UNSIGNED, 1, {rule(RED, 3, 5, 0x41), rule(GREEN, 0, 16)}},
        {PRINT_UNSIGNED, 2, {rule(RED, 3, 7, 0x4141), rule(BLUE, 1, 9, 0, nullptr, true), rule(GREEN, -1, 2)}},
        {PRINT_UNSIGNED, 4, {rule(RED, 2, 10, 0x41), rule(GREEN, 5, 4, 0x41414141), rule(BLUE, 0, 13)}},
        {PRINT_UNSIGNED, 4, {rule(RED, 4, 0), rule(GREEN, 6, 1, 0x41, nullptr, true)}},
        {PRINT_UNSIGNED, 8, {rule(RED, 1, 17, 0x41), rule(GREEN, 3, 8)}},
        {PRINT_PRINTABLE, 1, {rule(RED, 2, 6, -1, "A"), rule(GREEN, 0, 3, -1, "B", true)}},
        {PRINT_STRING, 3, {rule(RED, 1, 8, -1, "AA"), rule(BLUE, 0, 7, -1, "A", true)}},
        {PRINT_ADDRESS, 0, {rule(RED, 4, 8), rule(GREEN, 8, 0), rule(BLUE, -1, 0, 12)}},
    };
    // Bytes with runs of 'A' and others, so that tests both hold and fail.
    const std::string data = "AAAAxAAAAAAB\0AAAAAAAAAAAAAAxAAAAAAAAAAAAAAAAAAAAAAAAAA";
    for (const row& r : table) {
        const std::vector<color_rule> pieces = split_into_pieces(r.rules, r.n);
        // Steps by one byte and not by n, so units also start in the middle of a piece, where
        // neither list may match through that range unless a shorter last piece fits.
        for (int64_t a = 0; a + r.n <= static_cast<int64_t>(data.size()); ++a) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(data.data() + a);
            // The null pointer repeats the comparison for a unit without bytes. Both sides go
            // through color_rules_match, so this checks only that they agree; the Rules test fixes
            // the results themselves.
            for (const unsigned char* b : {bytes, static_cast<const unsigned char*>(nullptr)})
                EXPECT_EQ(color_rules_match(r.kind, r.rules, b, r.n, a), color_rules_match(r.kind, pieces, b, r.n, a))
                    << "kind " << r.kind << ", n " << r.n << ", address " << a << (b ? "" : ", no bytes");
        }
    }
}

// Parsing and matching agree on a split range.
TEST_F(ColorsOn, SplitRangeColorsEachByte) {
    // The rule has no value or string, so only the address decides: with one byte per unit, 16 and
    // 31 are the first and last that fit, and 32 would end at 33, past the range's end at 32.
    parsed p = parse("%_p_L[green@16-31]", 1, PRINT_PRINTABLE);
    unsigned char byte = 'x';
    for (int64_t a = 0; a < 40; ++a)
        EXPECT_EQ(color_rules_match(PRINT_PRINTABLE, p.unit.colors, &byte, 1, a), a >= 16 && a <= 31 ? GREEN : nullptr)
            << a;
}

}  // namespace
