// SPDX-License-Identifier: MIT
#include "dump/cli/options.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <getopt.h>
#include <strings.h>

#include "build_config.h"
#include "dump/cli/layouts.h"
#include "dump/format/parse.h"
#include "lib/colors.h"
#include "lib/messages.h"
#include "lib/output.h"
#include "lib/size_arg.h"

namespace {

// Turns the command line into the dump model and the run request: getopt_long walks the arguments,
// and handle_options acts on each option as it is met. Layouts and format strings therefore pile
// up in ctl, while for single settings such as the length or the byte order the last one given
// wins. Small parsers check the option values, and an unknown color mode or byte order ends the
// process there. Help and version text go through std_out, the hint after a usage error to stderr.
constexpr char short_options[] = "bcCde:f:L::n:ors:vxhV";

// Long options without a short form.
enum : int { OPT_INTO = 256, OPT_ENDIAN };

// With a null flag pointer getopt_long returns the last field, so a long option that has a short
// form lands in the same case as its letter. The two without one use values from 256 up, which no
// option character can equal. The row of zeros ends the table.
constexpr option long_options[] = {
    {"one-byte-octal", no_argument, nullptr, 'b'},
    {"one-byte-char", no_argument, nullptr, 'c'},
    {"canonical", no_argument, nullptr, 'C'},
    {"two-bytes-decimal", no_argument, nullptr, 'd'},
    {"two-bytes-octal", no_argument, nullptr, 'o'},
    {"two-bytes-hex", no_argument, nullptr, 'x'},
    {"format", required_argument, nullptr, 'e'},
    {"format-file", required_argument, nullptr, 'f'},
    {"color", optional_argument, nullptr, 'L'},
    {"length", required_argument, nullptr, 'n'},
    {"skip", required_argument, nullptr, 's'},
    {"no-squeezing", no_argument, nullptr, 'v'},
    {"reverse", no_argument, nullptr, 'r'},
    {"into", required_argument, nullptr, OPT_INTO},
    {"endian", required_argument, nullptr, OPT_ENDIAN},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

[[noreturn]] void usage() {
    output_buffer& out = std_out();
    const char* name = program_invocation_short_name;
    out.write(_("\nUsage:\n"));
    out.printf(_(" %s [options] <file>...\n"), name);
    out.put('\n');
    out.write(_("Display file contents in hexadecimal, decimal, octal, or ascii.\n"));
    out.write(_("\nOptions:\n"));
    out.write(_(" -b, --one-byte-octal      one-byte octal display\n"));
    out.write(_(" -c, --one-byte-char       one-byte character display\n"));
    out.write(_(" -C, --canonical           canonical hex+ASCII display\n"));
    out.write(_(" -d, --two-bytes-decimal   two-byte decimal display\n"));
    out.write(_(" -o, --two-bytes-octal     two-byte octal display\n"));
    out.write(_(" -x, --two-bytes-hex       two-byte hexadecimal display\n"));
    out.write(_(" -L, --color[=<mode>]      interpret color formatting specifiers\n"));
    out.printf("                             %s\n", _("colors are enabled by default"));
    out.write(_(" -e, --format <format>     format string to be used for displaying data\n"));
    out.write(_(" -f, --format-file <file>  file that contains format strings\n"));
    out.write(_(" -n, --length <length>     interpret only length bytes of input\n"));
    out.write(_(" -s, --skip <offset>       skip offset bytes from the beginning\n"));
    out.write(_(" -v, --no-squeezing        output identical lines\n"));
    out.write(_(" -r, --reverse             turn a dump back into bytes\n"));
    out.write(_("     --into <file>         with -r: write into file in place\n"));
    out.write(_("     --endian <order>      byte order of 2-, 4- and 8-byte units: little or big\n"));
    out.put('\n');
    // The width of 27 lines the descriptions up with the column that the literal lines above reach
    // by spaces.
    out.printf("%-27s%s\n%-27s%s\n", " -h, --help", _("display this help"), " -V, --version",
               _("display version"));
    out.write(_("\nArguments:\n"));
    out.printf(_(" %s arguments may be followed by the suffixes for\n"
                 "   GiB, TiB, PiB, EiB, ZiB, and YiB (the \"iB\" is optional)\n"),
               _("<length> and <offset>"));
    out.printf(_("\nFor more details see %s.\n"), "quillet(1)");
    std::exit(EXIT_SUCCESS);
}

[[noreturn]] void print_version() {
    std_out().printf(_("%s from %s\n"), program_invocation_short_name, QUILLET_PACKAGE_STRING);
    std::exit(EXIT_SUCCESS);
}

// Prints only the hint, as the reason has been reported before: by getopt_long for an unknown
// option or a missing argument, by handle_options for a wrong combination.
[[noreturn]] void usage_error() {
    std::fprintf(stderr, _("Try '%s --help' for more information.\n"), program_invocation_short_name);
    std::exit(EXIT_FAILURE);
}

// The argument of -L: absent means auto; one leading "=" is dropped, so
// that -L=never and --color==never read as never.
int parse_color_mode(const char* arg) {
    if (arg == nullptr) return COLOR_MODE_AUTO;
    if (*arg == '=') ++arg;
    if (strcasecmp(arg, "auto") == 0) return COLOR_MODE_AUTO;
    if (strcasecmp(arg, "never") == 0) return COLOR_MODE_NEVER;
    if (strcasecmp(arg, "always") == 0) return COLOR_MODE_ALWAYS;
    // An empty mode, as from --color= with nothing after it, matches no name and ends here too.
    // The message shows the argument without the dropped "=".
    errx(EXIT_FAILURE, "%s: '%s'", _("unsupported color mode"), arg);
}

byte_order parse_byte_order(const char* arg) {
    if (strcasecmp(arg, "little") == 0) return byte_order::little;
    if (strcasecmp(arg, "big") == 0) return byte_order::big;
    errx(EXIT_FAILURE, "%s: '%s'", _("unsupported byte order"), arg);
}

// A length beyond the largest signed count cannot be stored; no input can
// reach it either, so it is kept as the largest count.
int64_t parse_length(const char* arg) {
    uint64_t length = size_arg_parse(arg, _("failed to parse length"));
    // The comparison is made unsigned, before the cast. 8EiB is 2^63, one more than INT64_MAX, and
    // is stored as INT64_MAX; cast directly it would become negative.
    return length > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(length);
}

// An offset beyond the largest signed count cannot be positioned to; it is
// refused rather than turned into a negative offset.
int64_t parse_offset(const char* arg) {
    const char* message = _("failed to parse offset");
    uint64_t offset = size_arg_parse(arg, message);
    if (offset > static_cast<uint64_t>(INT64_MAX)) {
        // The number itself was read without error, so errno is set by hand for err, which adds
        // the text of errno to its message.
        errno = ERANGE;
        err(EXIT_FAILURE, "%s: '%s'", message, arg);
    }
    return static_cast<int64_t>(offset);
}

}  // namespace

int handle_options(dump_ctl& ctl, int argc, char** argv, int& color_mode, run_request& request) {
    // An int, because the end mark -1 and the values from 256 up must stay distinct from the
    // option letters.
    int c;
    // GNU getopt_long moves file arguments behind the options as it goes, so options may also
    // follow file names, unless POSIXLY_CORRECT is set.
    while ((c = getopt_long(argc, argv, short_options, long_options, nullptr)) != -1) {
        switch (c) {
        case 'b': add_layout(ctl, LAYOUT_ONE_BYTE_OCTAL); break;
        case 'c': add_layout(ctl, LAYOUT_ONE_BYTE_CHAR); break;
        case 'C': add_layout(ctl, LAYOUT_CANONICAL); break;
        case 'd': add_layout(ctl, LAYOUT_TWO_BYTES_DECIMAL); break;
        case 'o': add_layout(ctl, LAYOUT_TWO_BYTES_OCTAL); break;
        case 'x': add_layout(ctl, LAYOUT_TWO_BYTES_HEX); break;
        // The string is parsed at once, so a malformed format ends the run before later options
        // are looked at.
        case 'e': add_format(ctl, optarg); break;
        case 'f': add_format_file(ctl, optarg); break;
        // The argument is optional and must be attached: -Lnever sets the mode, while "-L never"
        // passes null here and leaves "never" as a file name.
        case 'L': color_mode = parse_color_mode(optarg); break;
        case 'n': ctl.length_limit = parse_length(optarg); break;
        case 's': ctl.skip_offset = parse_offset(optarg); break;
        case 'v': ctl.squeeze_state = SQUEEZE_OFF; break;
        case 'r': request.reverse = true; break;
        case OPT_INTO: request.into = optarg; break;
        case OPT_ENDIAN: ctl.unit_order = parse_byte_order(optarg); break;
        // Neither usage nor print_version returns, so these cases need no break.
        case 'h': usage();
        case 'V': print_version();
        // Reached with '?' for an unknown option or a missing argument.
        default: usage_error();
        }
    }
    // Checked once every option is read, as -r may come after --into.
    if (request.into && !request.reverse) {
        warnx(_("option '--into' needs '--reverse'"));
        usage_error();
    }
    // The first argument that is not an option; equal to argc when no file was named.
    return optind;
}
