// SPDX-License-Identifier: MIT
#include "dump/cli/layouts.h"

#include "dump/format/parse.h"

namespace {

// In each first string, the end-of-data string, the character before the
// closing quote is a real line feed; elsewhere "\\n" is an escape for the
// parser.
constexpr const char* one_byte_octal[] = {"\"%07.7_Ax\n\"", "\"%07.7_ax \" 16/1 \"%03o \" \"\\n\""};
constexpr const char* one_byte_char[] = {"\"%07.7_Ax\n\"", "\"%07.7_ax \" 16/1 \"%3_c \" \"\\n\""};
// The second string ends without a line feed, so the third continues the same line. Both cover 16
// bytes: 8 + 8 in hexadecimal with a wider gap between the halves, then 16 as characters between
// bars.
constexpr const char* canonical[] = {"\"%08.8_Ax\n\"",
                                     "\"%08.8_ax  \" 8/1 \"%02x \" \"  \" 8/1 \"%02x \" ",
                                     "\"  |\" 16/1 \"%_p\" \"|\\n\""};
// Five digits hold the largest two-byte value, 65535.
constexpr const char* two_bytes_decimal[] = {"\"%07.7_Ax\n\"", "\"%07.7_ax \" 8/2 \"  %05u \" \"\\n\""};
// Six octal digits hold the largest two-byte value, 0177777.
constexpr const char* two_bytes_octal[] = {"\"%07.7_Ax\n\"", "\"%07.7_ax \" 8/2 \" %06o \" \"\\n\""};
constexpr const char* two_bytes_hex[] = {"\"%07.7_Ax\n\"", "\"%07.7_ax \" 8/2 \"   %04x \" \"\\n\""};
constexpr const char* default_layout[] = {"\"%07.7_Ax\n\"", "\"%07.7_ax \" 8/2 \"%04x \" \"\\n\""};

// N is deduced from the array, so canonical with its three strings and the others with two share
// one loop.
template <size_t N>
void add_all(dump_ctl& ctl, const char* const (&strings)[N]) {
    for (const char* s : strings) add_format(ctl, s);
}

}  // namespace

// Appends to the formats ctl already holds, so -C followed by -x gives both layouts in that order.
void add_layout(dump_ctl& ctl, layout_id layout) {
    switch (layout) {
    case LAYOUT_ONE_BYTE_OCTAL: add_all(ctl, one_byte_octal); break;
    case LAYOUT_ONE_BYTE_CHAR: add_all(ctl, one_byte_char); break;
    case LAYOUT_CANONICAL: add_all(ctl, canonical); break;
    case LAYOUT_TWO_BYTES_DECIMAL: add_all(ctl, two_bytes_decimal); break;
    case LAYOUT_TWO_BYTES_OCTAL: add_all(ctl, two_bytes_octal); break;
    case LAYOUT_TWO_BYTES_HEX: add_all(ctl, two_bytes_hex); break;
    case LAYOUT_DEFAULT: add_all(ctl, default_layout); break;
    }
}
