// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "dump/format/parse.h"
#include "lib/alloc.h"

namespace {

// Checks how format strings and format files become the format_specs of a dump_ctl. Cases hand
// text to add_format, or write a temporary file for add_format_file, and expect_units compares the
// parsed units field by field with a hand-written list. Bad input ends the process with status 1
// and a message, so those cases run in a child through EXPECT_EXIT, which matches standard error
// against a regex. Specs pile up in the dump_ctl they are added to, so unrelated cases each start
// with a new one.
struct unit_want {
    int32_t iterations;
    int32_t byte_count;
    bool iter_given;
    std::string text;
};

// An empty `units` list does not mean that nothing is added: the string still yields one spec,
// with no units in it.
struct grammar_case {
    std::string format;
    std::vector<unit_want> units;
};

// A failed ASSERT returns from this helper alone, not from the test that called it. It must come
// first, since the loop indexes fmt.units by the size of `want`.
void expect_units(const format_spec& fmt, const std::vector<unit_want>& want, const std::string& label) {
    ASSERT_EQ(fmt.units.size(), want.size()) << label;
    for (size_t i = 0; i < want.size(); ++i) {
        const format_unit& u = fmt.units[i];
        SCOPED_TRACE(label + " unit " + std::to_string(i));
        EXPECT_EQ(u.iterations, want[i].iterations);
        EXPECT_EQ(u.byte_count, want[i].byte_count);
        // The flag tells a written count from the default: `"%x"` and `/2 "%x"` both have 1
        // iteration, but with the flag clear.
        EXPECT_EQ((u.flags & FU_ITER_GIVEN) != 0, want[i].iter_given);
        // Parsing sets no other flag, and it leaves print_units empty: the text is stored but not
        // yet split into conversions.
        EXPECT_EQ(u.flags & ~FU_ITER_GIVEN, 0u);
        EXPECT_EQ(u.text, want[i].text);
        EXPECT_TRUE(u.print_units.empty());
    }
}

// Without counts a unit gets 1 iteration and 0 bytes. White space or a slash may part the counts,
// and leading zeros do not make them octal: 007/010 gives 7 and 10. 2147483647, the largest
// int32_t, must still be accepted, and a written 0 is kept as 0.
TEST(Grammar, GroupsCountsAndTexts) {
    const std::vector<grammar_case> cases = {
        {"\"%x\"", {{1, 0, false, "%x"}}},
        {"4 \"%x\"", {{4, 0, true, "%x"}}},
        {"4/1 \"%02x \"", {{4, 1, true, "%02x "}}},
        {"/2 \"%x\"", {{1, 2, false, "%x"}}},
        {"4 2 \"a\"", {{4, 2, true, "a"}}},
        {"4 / 2 \"a\"", {{4, 2, true, "a"}}},
        {"4//2 \"a\"", {{4, 2, true, "a"}}},
        {"4/ /2 \"a\"", {{4, 2, true, "a"}}},
        {"4/2 \"a\"", {{4, 2, true, "a"}}},
        {"4/2\t\n \"a\"", {{4, 2, true, "a"}}},
        {"\t3\v/\f2\r\"a\"\n", {{3, 2, true, "a"}}},
        {"4/ \"a\"", {{4, 0, true, "a"}}},
        {"4/\"a\"", {{4, 0, true, "a"}}},
        {"/ \"a\"", {{1, 0, false, "a"}}},
        {"/\"a\"", {{1, 0, false, "a"}}},
        {"0/0 \"a\"", {{0, 0, true, "a"}}},
        {"2147483647/2147483647 \"a\"", {{2147483647, 2147483647, true, "a"}}},
        {"007/010 \"a\"", {{7, 10, true, "a"}}},
        {"\"a\"\"b\"", {{1, 0, false, "a"}, {1, 0, false, "b"}}},
        {"  \"%07.7_ax \" 8/2 \"%04x \" \"\\n\"  ",
         {{1, 0, false, "%07.7_ax "}, {8, 2, true, "%04x "}, {1, 0, false, "\n"}}},
        {"\"\"", {{1, 0, false, ""}}},
        {"\"#\"", {{1, 0, false, "#"}}},
        {"", {}},
        {" \t\n\v\f\r", {}},
    };
    for (const auto& c : cases) {
        dump_ctl ctl;
        add_format(ctl, c.format.c_str());
        // Blank strings add a spec too, unlike blank lines of a format file, which are skipped.
        ASSERT_EQ(ctl.format_specs.size(), 1u) << c.format;
        // Stays 0 even where the units carry byte counts, as in 8/2: add_format does not work out
        // the size of the spec.
        EXPECT_EQ(ctl.format_specs[0].byte_size, 0);
        expect_units(ctl.format_specs[0], c.units, c.format);
    }
}

TEST(Grammar, SpecsAppendInOrderAndKeepNoReference) {
    dump_ctl ctl;
    std::string buffer = "\"first\"";
    add_format(ctl, buffer.c_str());
    buffer.assign("2 \"second\"");
    add_format(ctl, buffer.c_str());
    // If a spec pointed into the buffer, its text would change here and the checks below would
    // fail.
    buffer.assign("overwritten");
    ASSERT_EQ(ctl.format_specs.size(), 2u);
    expect_units(ctl.format_specs[0], {{1, 0, false, "first"}}, "first");
    expect_units(ctl.format_specs[1], {{2, 0, true, "second"}}, "second");
}

TEST(Escapes, TranslatedOnceLeftToRight) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(\a\b\f\n\r\t\v)", "\a\b\f\n\r\t\v"},
        {R"(\tA)", "\tA"},
        {R"(\\)", "\\"},
        {R"(\\n)", "\\n"},      // the produced backslash starts no escape
        {R"(\0)", "0"},         // a digit, not a NUL
        {R"(\%x)", "%x"},
        {R"(\q\ \e)", "q e"},
        {R"(ab\)", "ab"},       // a final backslash is dropped
        {"\\\xff", "\xff"},
    };
    for (const auto& [inside, want] : cases) {
        dump_ctl ctl;
        // The closing quote follows `inside` directly, so `ab\` is parsed as `"ab\"`: the
        // backslash is dropped and the quote still ends the string.
        const std::string format = "\"" + inside + "\"";
        add_format(ctl, format.c_str());
        ASSERT_EQ(ctl.format_specs[0].units.size(), 1u) << inside;
        EXPECT_EQ(ctl.format_specs[0].units[0].text, want) << inside;
    }
}

TEST(Escapes, BackslashBeforeQuoteDoesNotEscapeIt) {
    dump_ctl ctl;
    // Were the quote escaped, the first string would run on up to the quote before b, and the rest
    // would be a bad format.
    add_format(ctl, R"("a\" "b")");
    expect_units(ctl.format_specs[0], {{1, 0, false, "a"}, {1, 0, false, "b"}}, "quote");
}

// The message names the whole string, so the regex escapes it in full.
std::string quoted_regex(const std::string& s) {
    std::string out;
    for (char c : s) {
        // These characters have a meaning in a regex: `+4 "a"` must become `\+4 "a"` to match
        // itself.
        if (std::string("{}()[].*+?|\\^$").find(c) != std::string::npos) out += '\\';
        out += c;
    }
    return out;
}

// Several cases are close neighbours of accepted ones: `4"%x"` fails where `4/"a"` is fine, and
// 2147483648 is one more than the largest count. The twenty-digit number does not fit 64 bits
// either. The regex is anchored at both ends, so nothing else may be printed.
TEST(GrammarDeathTest, BadFormatNamesTheWholeString) {
    const std::vector<std::string> cases = {
        "4\"%x\"",            // iteration count directly before the quote
        "4",                  // iteration count at the end
        "/2\"%x\"",           // byte count directly before the quote
        "4/2",                // byte count at the end
        "4/2/ \"a\"",         // byte count ended by '/'
        "4 / / 2 \"a\"",      // second '/' after white space
        "//2 \"a\"",
        "x",
        "\"a\" x",
        "\"a\" #",
        "\"open",
        "\"a\" \"b",
        "2147483648 \"a\"",
        "99999999999999999999 \"a\"",
        "/2147483648 \"a\"",
        "-1 \"a\"",
        "+4 \"a\"",
        "/-1 \"a\"",
        "4x \"a\"",
    };
    for (const auto& format : cases) {
        EXPECT_EXIT(
            {
                dump_ctl ctl;
                add_format(ctl, format.c_str());
            },
            ::testing::ExitedWithCode(1), "^[^:]+: bad format \\{" + quoted_regex(format) + "\\}\n$")
            << format;
    }
}

class FormatFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkstemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char name[] = "/tmp/quillet-parse-XXXXXX";
        int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        close(fd);
        path_ = name;
    }
    void TearDown() override { unlink(path_.c_str()); }
    // The stream is closed on return, so the content is in the file before add_format_file opens
    // it.
    void write(const std::string& content) {
        std::ofstream out(path_, std::ios::binary);
        out << content;
    }
    std::string path_;
};

TEST_F(FormatFile, SkipsBlankAndCommentLines) {
    write("\n"
          "   \t \n"
          "# note \"x\n"
          "   # indented note\n"
          "  4/1 \"%02x\" \"#\"\n"
          "\t\"last\"");  // no line feed at the end
    dump_ctl ctl;
    add_format_file(ctl, path_.c_str());
    ASSERT_EQ(ctl.format_specs.size(), 2u);
    expect_units(ctl.format_specs[0], {{4, 1, true, "%02x"}, {1, 0, false, "#"}}, "line 5");
    expect_units(ctl.format_specs[1], {{1, 0, false, "last"}}, "line 6");
}

TEST_F(FormatFile, ReadsVeryLongLinesWhole) {
    // Read in pieces of a fixed size, this line would break inside the quoted string and be
    // reported as bad.
    const std::string text(300000, 'q');
    write("\"" + text + "\" 2 \"end\"\n\"next\"\n");
    dump_ctl ctl;
    add_format_file(ctl, path_.c_str());
    ASSERT_EQ(ctl.format_specs.size(), 2u);
    expect_units(ctl.format_specs[0], {{1, 0, false, text}, {2, 0, true, "end"}}, "long");
    expect_units(ctl.format_specs[1], {{1, 0, false, "next"}}, "after long");
}

TEST_F(FormatFile, NulEndsTheLine) {
    static const char content[] = "\"a\"\0garbage\n  \0\"hidden\"\n\"b\"\n";
    // The length is passed because a string made from the pointer alone would stop at the first
    // NUL. The second line is blank up to its NUL and is skipped, so two specs remain.
    write(std::string(content, sizeof content - 1));
    dump_ctl ctl;
    add_format_file(ctl, path_.c_str());
    ASSERT_EQ(ctl.format_specs.size(), 2u);
    expect_units(ctl.format_specs[0], {{1, 0, false, "a"}}, "nul");
    expect_units(ctl.format_specs[1], {{1, 0, false, "b"}}, "after nul");
}

TEST_F(FormatFile, EmptyFileAddsNothing) {
    write("");
    dump_ctl ctl;
    add_format_file(ctl, path_.c_str());
    EXPECT_TRUE(ctl.format_specs.empty());
}

TEST_F(FormatFile, BadLineIsReportedWithItsLineFeed) {
    // The message leaves out the three leading blanks but keeps the line feed, so the closing
    // brace lands on a line of its own.
    write("\"ok\"\n   \"a\" # trailing\n");
    EXPECT_EXIT(
        {
            dump_ctl ctl;
            add_format_file(ctl, path_.c_str());
        },
        ::testing::ExitedWithCode(1), "^[^:]+: bad format \\{\"a\" # trailing\n\\}\n$");
}

TEST_F(FormatFile, BadLastLineWithoutLineFeed) {
    write("4\"a\"");
    EXPECT_EXIT(
        {
            dump_ctl ctl;
            add_format_file(ctl, path_.c_str());
        },
        ::testing::ExitedWithCode(1), "^[^:]+: bad format \\{4\"a\"\\}\n$");
}

// Not the end of the file: the run ends as for any memory that cannot be had.
TEST_F(FormatFile, LineTooLongToHoldIsFatal) {
    // The blanks make the second line longer than 20000 bytes, more than one request may ask for
    // under the 8192-byte limit. That limit is set inside EXPECT_EXIT, so it holds in the child
    // and not for later tests.
    write("\"a\"\n16/1 \"%02x\"" + std::string(20000, ' ') + "\n\"b\"\n");
    EXPECT_EXIT(
        {
            dump_ctl ctl;
            alloc_fail_above(8192);
            add_format_file(ctl, path_.c_str());
        },
        ::testing::ExitedWithCode(1), "^[^:]+: cannot allocate [0-9]+ bytes: Cannot allocate memory\n$");
}

TEST(FormatFileDeathTest, MissingFile) {
    EXPECT_EXIT(
        {
            dump_ctl ctl;
            add_format_file(ctl, "/nonexistent-dir/formats");
        },
        ::testing::ExitedWithCode(1), "^[^:]+: can't read /nonexistent-dir/formats: No such file or directory\n$");
}

}  // namespace
