// Placeholder until option handling lands: the format options only.
#include "dump/options.h"

#include <cstdlib>
#include <unistd.h>

#include "dump/layouts.h"
#include "dump/parse.h"

// Walks argv with getopt and applies each handled option to ctl as it is met, so layout and format
// calls run in command-line order, while a later -n or -s overwrites the earlier value.
int handle_options(dump_ctl& ctl, int argc, char** argv, int&) {
    int c;
    while ((c = getopt(argc, argv, "bcCde:f:L::n:os:vxhV")) != -1) {
        switch (c) {
        case 'b': add_layout(ctl, LAYOUT_ONE_BYTE_OCTAL); break;
        case 'c': add_layout(ctl, LAYOUT_ONE_BYTE_CHAR); break;
        case 'C': add_layout(ctl, LAYOUT_CANONICAL); break;
        case 'd': add_layout(ctl, LAYOUT_TWO_BYTES_DECIMAL); break;
        case 'o': add_layout(ctl, LAYOUT_TWO_BYTES_OCTAL); break;
        case 'x': add_layout(ctl, LAYOUT_TWO_BYTES_HEX); break;
        case 'e': add_format(ctl, optarg); break;
        case 'f': add_format_file(ctl, optarg); break;
        // Base 0 lets the prefix choose the radix: 0x10 gives 16, 010 gives 8.
        case 'n': ctl.length_limit = std::strtoll(optarg, nullptr, 0); break;
        case 's': ctl.skip_offset = std::strtoll(optarg, nullptr, 0); break;
        case 'v': ctl.squeeze_state = SQUEEZE_OFF; break;
        default: std::exit(EXIT_FAILURE);
        }
    }
    // Index of the first operand: for "-n 16 file" it is 3.
    return optind;
}
