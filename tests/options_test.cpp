// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <getopt.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <variant>
#include <vector>

#include "build_config.h"
#include "dump/cli/layouts.h"
#include "dump/cli/options.h"
#include "dump/format/parse.h"
#include "lib/colors.h"
#include "lib/output.h"
#include "tests/regex_escape.h"

namespace {

// A command line as handle_options sees it; argv[0] is "quillet", so that
// the option parser's own diagnostics start with that name.
struct command_line {
    // Each pointer in argv leads into a string owned by words, so the two must live and die
    // together. A copy of the struct would still point at the strings of the original.
    explicit command_line(std::vector<std::string> args) : words(std::move(args)) {
        // The program name goes in before any pointer is taken: inserting shifts the strings and
        // may reallocate the vector, which would leave earlier pointers dangling.
        words.insert(words.begin(), "quillet");
        for (auto& w : words) argv.push_back(w.data());
        // The closing null stands where main's argv has one. It is not counted in words.size(),
        // and the loop in parse stops on it.
        argv.push_back(nullptr);
    }
    std::vector<std::string> words;
    std::vector<char*> argv;
};

// What one run of parse leaves behind. color_mode starts as COLOR_MODE_UNDEF, so a command line
// without -L can be told from one that chose a mode.
struct parsed {
    dump_ctl ctl;
    int color_mode = COLOR_MODE_UNDEF;
    run_request request;
    std::vector<std::string> files;
};

// Runs handle_options on the words and collects the operands left over. It returns only when the
// command line was accepted: refused options, -h and -V end the process inside handle_options, so
// tests of those call it in a child.
void parse(std::vector<std::string> args, parsed& out) {
    command_line cl(std::move(args));
    // Zero rather than 1 makes glibc start over completely, including its place inside a cluster
    // such as -bcd and its record of operands moved aside.
    optind = 0;  // the option parser keeps state between calls
    // The result is the index of the first operand. By then the operands stand behind the options:
    // "a -x b -e "c" d" must leave a, b and d from there on.
    int first = handle_options(out.ctl, static_cast<int>(cl.words.size()), cl.argv.data(), out.color_mode,
                              out.request);
    // The names are copied into strings because cl, which owns the characters, is gone when parse
    // returns.
    for (int i = first; cl.argv[i] != nullptr; ++i) out.files.emplace_back(cl.argv[i]);
}


// The second line of a getopt failure, escaped because it becomes part of a regular expression. It
// carries the name of the running test binary, which glibc took at startup, while getopt's own
// line before it carries the "quillet" of argv[0].
std::string try_line() {
    return regex_escape(std::string("Try '") + program_invocation_short_name + " --help' for more information.\n");
}

// What the format options of a command line should have added, made
// directly through the layout and parser calls.
using step = std::variant<layout_id, std::string>;

// Reduces the formats to their unit texts, one inner list per format, so a comparison notices a
// changed order as well as units that ended up in the wrong format.
std::vector<std::vector<std::string>> unit_texts(const dump_ctl& ctl) {
    std::vector<std::vector<std::string>> texts;
    for (const auto& fmt : ctl.format_specs) {
        texts.emplace_back();
        for (const auto& unit : fmt.units) texts.back().push_back(unit.text);
    }
    return texts;
}

// A step that is a layout_id stands for add_layout, a string starting with '@' for add_format_file
// on the rest of it, and another string for add_format.
struct format_case {
    std::vector<std::string> args;
    std::vector<step> steps;
    std::vector<std::string> files;
};

// The expected formats are built by the same calls the options should lead to. The test therefore
// pins which calls happen and in what order, not what a layout contains.
TEST(Options, FormatsInCommandLineOrder) {
    // The process id keeps test runs going on at the same time from sharing the file.
    const std::string file = testing::TempDir() + "options_test_formats." + std::to_string(getpid());
    {
        // The inner block closes the stream, and so flushes the text, before a case reads the
        // file.
        std::ofstream out(file);
        out << "\"%08.8_ax\"\n# comment\n\n  4/1 \"%02x\" \"\\n\"\n";
    }
    // Besides plain options these cover clusters, unambiguous abbreviations, attached and separate
    // arguments, and "--", after which "-C" is a file. The empty command line must add no format
    // at all.
    const format_case cases[] = {
        {{"-x", "-C"}, {LAYOUT_TWO_BYTES_HEX, LAYOUT_CANONICAL}, {}},
        {{"-C", "-C"}, {LAYOUT_CANONICAL, LAYOUT_CANONICAL}, {}},
        {{"-bcd"}, {LAYOUT_ONE_BYTE_OCTAL, LAYOUT_ONE_BYTE_CHAR, LAYOUT_TWO_BYTES_DECIMAL}, {}},
        {{"--one-byte-octal", "--one-byte-char", "--canonical", "--two-bytes-decimal", "--two-bytes-octal",
          "--two-bytes-hex"},
         {LAYOUT_ONE_BYTE_OCTAL, LAYOUT_ONE_BYTE_CHAR, LAYOUT_CANONICAL, LAYOUT_TWO_BYTES_DECIMAL,
          LAYOUT_TWO_BYTES_OCTAL, LAYOUT_TWO_BYTES_HEX},
         {}},
        {{"--can", "--two-bytes-o", "--one-byte-c"},
         {LAYOUT_CANONICAL, LAYOUT_TWO_BYTES_OCTAL, LAYOUT_ONE_BYTE_CHAR},
         {}},
        {{"-e", "\"%x\"", "-x", "--format=\"%d\"", "--format", "\"%o\"", "-e\"%u\""},
         {"\"%x\"", LAYOUT_TWO_BYTES_HEX, "\"%d\"", "\"%o\"", "\"%u\""},
         {}},
        {{"-xf", file, "-o", "--format-file=" + file},
         {LAYOUT_TWO_BYTES_HEX, "@" + file, LAYOUT_TWO_BYTES_OCTAL, "@" + file},
         {}},
        {{"a", "-x", "b", "-e", "\"c\"", "d"}, {LAYOUT_TWO_BYTES_HEX, "\"c\""}, {"a", "b", "d"}},
        {{"-x", "--", "-C", "-"}, {LAYOUT_TWO_BYTES_HEX}, {"-C", "-"}},
        {{}, {}, {}},
    };
    for (const auto& c : cases) {
        std::string where;
        for (const auto& a : c.args) where += a + " ";
        parsed got;
        parse(c.args, got);
        dump_ctl want;
        // Replays the steps on a fresh dump_ctl. The index [0] needs a nonempty string, so a step
        // must not be "".
        for (const auto& s : c.steps) {
            if (const auto* layout = std::get_if<layout_id>(&s))
                add_layout(want, *layout);
            else if (std::get<std::string>(s)[0] == '@')
                add_format_file(want, std::get<std::string>(s).c_str() + 1);
            else
                add_format(want, std::get<std::string>(s).c_str());
        }
        EXPECT_EQ(got.ctl.format_specs.size(), want.format_specs.size()) << where;
        EXPECT_EQ(unit_texts(got.ctl), unit_texts(want)) << where;
        EXPECT_EQ(got.files, c.files) << where;
    }
    // Removed only after the loop, since both the parsed and the expected side read it. The checks
    // are EXPECT, not ASSERT, so a failure still gets here.
    std::remove(file.c_str());
}

// The expected values after parsing; a length_limit of -1 means that no -n was given.
struct field_case {
    std::vector<std::string> args;
    int64_t length_limit;
    int64_t skip_offset;
    squeeze squeeze_state;
    int color_mode;
    std::vector<std::string> files;
};

TEST(Options, Fields) {
    const auto U = COLOR_MODE_UNDEF, A = COLOR_MODE_AUTO, N = COLOR_MODE_NEVER, Y = COLOR_MODE_ALWAYS;
    const auto F = SQUEEZE_FIRST;
    // A repeated option overrides the earlier one. The suffix picks the base: 4G is 4 * 2^30 =
    // 4294967296, 4GB is 4 * 10^9, and 1.5K is 1536. One '=' in front of a color mode is dropped,
    // so -L=never works, and so does --color==never, where getopt has already taken the first '='.
    const field_case cases[] = {
        {{}, -1, 0, F, U, {}},
        {{"-n", "10", "-n", "20"}, 20, 0, F, U, {}},
        {{"-n0"}, 0, 0, F, U, {}},
        {{"--length=4G"}, 4294967296, 0, F, U, {}},
        {{"--len", "1.5K"}, 1536, 0, F, U, {}},
        {{"-n", "2147483648"}, 2147483648, 0, F, U, {}},
        // Longer than any input: kept as the largest count.
        {{"-n", "18446744073709551615"}, INT64_MAX, 0, F, U, {}},
        {{"-n", "9223372036854775808"}, INT64_MAX, 0, F, U, {}},
        {{"--skip", "1K", "-s0x10"}, -1, 16, F, U, {}},
        {{"-s", "9223372036854775807"}, -1, INT64_MAX, F, U, {}},
        {{"--sk=4GB"}, -1, 4000000000, F, U, {}},
        {{"-v"}, -1, 0, SQUEEZE_OFF, U, {}},
        {{"--no-squeezing"}, -1, 0, SQUEEZE_OFF, U, {}},
        {{"-L"}, -1, 0, F, A, {}},
        {{"--color"}, -1, 0, F, A, {}},
        {{"-Lnever"}, -1, 0, F, N, {}},
        {{"-L=never"}, -1, 0, F, N, {}},
        {{"--color=never"}, -1, 0, F, N, {}},
        {{"--color==never"}, -1, 0, F, N, {}},
        {{"-LALWAYS"}, -1, 0, F, Y, {}},
        {{"--col=Always"}, -1, 0, F, Y, {}},
        {{"-LAuTo"}, -1, 0, F, A, {}},
        {{"-Lnever", "-Lalways"}, -1, 0, F, Y, {}},
        // The argument of -L must be attached: a separate word is a file.
        {{"-L", "always"}, -1, 0, F, A, {"always"}},
        {{"--color", "never"}, -1, 0, F, A, {"never"}},
        {{"a", "-vn5", "b"}, 5, 0, SQUEEZE_OFF, U, {"a", "b"}},
        {{"-s", "3", "--", "-v", "-n1"}, -1, 3, F, U, {"-v", "-n1"}},
    };
    for (const auto& c : cases) {
        std::string where;
        for (const auto& a : c.args) where += a + " ";
        parsed got;
        parse(c.args, got);
        EXPECT_EQ(got.ctl.length_limit, c.length_limit) << where;
        EXPECT_EQ(got.ctl.skip_offset, c.skip_offset) << where;
        EXPECT_EQ(got.ctl.squeeze_state, c.squeeze_state) << where;
        EXPECT_EQ(got.color_mode, c.color_mode) << where;
        EXPECT_EQ(got.files, c.files) << where;
    }
}

struct error_case {
    std::vector<std::string> args;
    std::string message;  // regular expression for the whole of standard error
};

// A case passes when the child exits with status 1 and its standard error matches. If parse
// returned instead, the child would not have exited by itself and the case would fail.
TEST(OptionsDeathTest, Refused) {
    // Accepts whatever program name comes before the first colon; the getopt cases below spell out
    // "quillet" instead.
    const std::string name = "^[^:]+: ";
    // The range cases sit right at the limits. 16E is 16 * 2^60 = 2^64, one more than an unsigned
    // 64-bit count holds, whereas 2^64 - 1 is accepted as a length and capped. 8E is 2^63, one
    // past the largest offset.
    const error_case cases[] = {
        {{"-L="}, name + "unsupported color mode: ''\n$"},
        {{"--color="}, name + "unsupported color mode: ''\n$"},
        {{"--color=="}, name + "unsupported color mode: ''\n$"},
        {{"-Lsometimes"}, name + "unsupported color mode: 'sometimes'\n$"},
        {{"-L=auto "}, name + "unsupported color mode: 'auto '\n$"},
        {{"-n", "12X"}, name + "failed to parse length: '12X': Invalid argument\n$"},
        {{"--length", " -1"}, name + "failed to parse length: ' -1': Invalid argument\n$"},
        {{"-n", "16E"}, name + "failed to parse length: '16E': Numerical result out of range\n$"},
        {{"-s", "1.5"}, name + "failed to parse offset: '1\\.5': Invalid argument\n$"},
        // Past the largest signed offset: refused, never negative.
        {{"-s", "9223372036854775808"},
         name + "failed to parse offset: '9223372036854775808': Numerical result out of range\n$"},
        {{"-s", "8E"}, name + "failed to parse offset: '8E': Numerical result out of range\n$"},
        // The option parser's own diagnostics, then the pointer to --help.
        {{"-e"}, "^quillet: option requires an argument -- 'e'\n" + try_line() + "$"},
        {{"-x", "--skip"}, "^quillet: option '--skip' requires an argument\n" + try_line() + "$"},
        {{"-q"}, "^quillet: invalid option -- 'q'\n" + try_line() + "$"},
        {{"--bogus"}, "^quillet: unrecognized option '--bogus'\n" + try_line() + "$"},
        {{"--help=x"}, "^quillet: option '--help' doesn't allow an argument\n" + try_line() + "$"},
        {{"--form", "x"}, "^quillet: option '--form' is ambiguous[^\n]*\n" + try_line() + "$"},
        // Errors before -h win; options are taken as they come.
        {{"-Lx", "-h"}, name + "unsupported color mode: 'x'\n$"},
        {{"-n1", "-q", "-Lx"}, "^quillet: invalid option -- 'q'\n" + try_line() + "$"},
    };
    for (const auto& c : cases) {
        std::string where;
        for (const auto& a : c.args) where += a + " ";
        EXPECT_EXIT(
            {
                parsed got;
                parse(c.args, got);
            },
            ::testing::ExitedWithCode(1), c.message)
            << where;
    }
}

// Runs the command line in a child whose standard output goes to a file;
// returns what was written there. The child ends with exit status 0 and
// writes nothing on standard error.
std::string output_of(const std::vector<std::string>& args) {
    const std::string file = testing::TempDir() + "options_test_stdout." + std::to_string(getpid());
    // Without this, a child that failed before opening the file could leave old text to be read as
    // its output.
    std::remove(file.c_str());
    // The flush is registered before parse because parse is expected not to return: exit runs the
    // handler, which writes out what std_out() still holds. The descriptor is replaced first, so
    // that text lands in the file.
    EXPECT_EXIT(
        {
            int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0) std::abort();
            std::atexit([] { std_out().flush(); });
            parsed got;
            parse(args, got);
        },
        ::testing::ExitedWithCode(0), "^$");
    // The child has ended by now, so the file is complete. If it was never created, the result is
    // an empty string.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::remove(file.c_str());
    return text.str();
}

// The help is compared as a whole, so a new or reworded option has to be entered here too.
TEST(OptionsDeathTest, HelpText) {
    const std::string name = program_invocation_short_name;
    const std::string help =
        "\n"
        "Usage:\n"
        " " + name + " [options] <file>...\n"
        "\n"
        "Display file contents in hexadecimal, decimal, octal, or ascii.\n"
        "\n"
        "Options:\n"
        " -b, --one-byte-octal      one-byte octal display\n"
        " -c, --one-byte-char       one-byte character display\n"
        " -C, --canonical           canonical hex+ASCII display\n"
        " -d, --two-bytes-decimal   two-byte decimal display\n"
        " -o, --two-bytes-octal     two-byte octal display\n"
        " -x, --two-bytes-hex       two-byte hexadecimal display\n"
        " -L, --color[=<mode>]      interpret color formatting specifiers\n"
        "                             colors are enabled by default\n"
        " -e, --format <format>     format string to be used for displaying data\n"
        " -f, --format-file <file>  file that contains format strings\n"
        " -n, --length <length>     interpret only length bytes of input\n"
        " -s, --skip <offset>       skip offset bytes from the beginning\n"
        " -v, --no-squeezing        output identical lines\n"
        " -r, --reverse             turn a dump back into bytes\n"
        "     --into <file>         with -r: write into file in place\n"
        "     --endian <order>      byte order of 2-, 4- and 8-byte units: little or big\n"
        "\n"
        " -h, --help                display this help\n"
        " -V, --version             display version\n"
        "\n"
        "Arguments:\n"
        " <length> and <offset> arguments may be followed by the suffixes for\n"
        "   GiB, TiB, PiB, EiB, ZiB, and YiB (the \"iB\" is optional)\n"
        "\n"
        "For more details see quillet(1).\n";
    EXPECT_EQ(output_of({"-h"}), help);
    EXPECT_EQ(output_of({"--he"}), help);
    // Options after -h are never looked at.
    EXPECT_EQ(output_of({"-x", "-h", "-Lbogus", "-q"}), help);
}

TEST(OptionsDeathTest, VersionText) {
    const std::string version = std::string(program_invocation_short_name) + " from " + QUILLET_PACKAGE_STRING + "\n";
    // rfind with position 0 looks at the start alone, which makes this a prefix test.
    EXPECT_EQ(std::string(QUILLET_PACKAGE_STRING).rfind("brindlebox ", 0), 0u);
    EXPECT_EQ(output_of({"-V"}), version);
    EXPECT_EQ(output_of({"--version", "--bogus"}), version);
    // In the cluster -v is taken first, then V prints and exits, so the bad length "x" is never
    // parsed.
    EXPECT_EQ(output_of({"-vV", "-n", "x"}), version);
}

}  // namespace
