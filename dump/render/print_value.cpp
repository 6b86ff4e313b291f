// SPDX-License-Identifier: MIT
#include "dump/render/print_value.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "dump/render/color_match.h"
#include "dump/render/load_value.h"
#include "dump/render/unit_order.h"
#include "lib/colors.h"
#include "lib/output.h"

namespace {

// Prints one unit by handing its own format text to printf, after turning the block's bytes into
// the argument its kind needs. Numbers are first bounded to the block, then put in the host's
// order, then loaded. The escape and control kinds choose their conversion by the byte and write
// its letter into the unit's text, so printing changes the unit. print_value wraps all this in the
// color sequence, and print_each_byte runs it on a copy of the unit to collect the output for
// every byte value.
constexpr const char* control_names[32] = {
    "nul", "soh", "stx", "etx", "eot", "enq", "ack", "bel", "bs", "ht", "lf",
    "vt",  "ff",  "cr",  "so",  "si",  "dle", "dc1", "dc2", "dc3", "dc4", "nak",
    "syn", "etb", "can", "em",  "sub", "esc", "fs",  "gs",  "rs",  "us",
};

// Null tells the caller that the byte has no escape of this form and must be printed as a
// character or in octal.
const char* backslash_escape(unsigned char b) {
    switch (b) {
    case 0x00: return "\\0";
    case 0x07: return "\\a";
    case 0x08: return "\\b";
    case 0x09: return "\\t";
    case 0x0A: return "\\n";
    case 0x0B: return "\\v";
    case 0x0C: return "\\f";
    case 0x0D: return "\\r";
    default: return nullptr;
    }
}

// The value's bytes; bytes past the end of the block read as zero, so
// nothing outside it is touched.
const unsigned char* within_block(const unsigned char* bytes, size_t avail, size_t count, unsigned char (&raw)[8]) {
    // Enough bytes are used in place, without a copy. Otherwise, with one byte 12 left of a unit
    // of four, raw holds 12 00 00 00. count must not exceed 8.
    if (avail >= count) return bytes;
    std::memset(raw, 0, sizeof raw);
    std::memcpy(raw, bytes, avail);
    return raw;
}

// The precision written in the conversion, or -1. The literal text before
// the conversion holds no '%', so the last one before conv_pos starts it.
long conversion_precision(const print_unit& unit) {
    // "%-10.3s" gives 3, "%.s" gives 0 and "%s" gives -1. A dot after the conversion belongs to
    // later text and does not count.
    size_t pct = unit.text.rfind('%', unit.conv_pos);
    if (pct == std::string::npos) return -1;
    size_t dot = unit.text.find('.', pct);
    if (dot == std::string::npos || dot >= unit.conv_pos) return -1;
    long p = 0;
    for (size_t i = dot + 1; i < unit.conv_pos && unit.text[i] >= '0' && unit.text[i] <= '9'; ++i) {
        p = p * 10 + (unit.text[i] - '0');
        if (p > INT32_MAX) return INT32_MAX;
    }
    return p;
}

// %s: the string at the position ends at its NUL, at the precision or at the
// end of the block, whichever comes first. When no NUL lies within that
// bound, the bytes are copied into a terminated scratch.
void print_string(const print_unit& unit, const unsigned char* bytes, size_t avail) {
    size_t bound = avail;
    long precision = conversion_precision(unit);
    if (precision >= 0 && static_cast<unsigned long>(precision) < bound)
        bound = static_cast<size_t>(precision);
    const char* s = reinterpret_cast<const char*>(bytes);
    // No byte of the block is left, so bytes is not read; the empty string still prints the
    // field's width.
    if (avail == 0) {
        std_out().printf(unit.text.c_str(), "");
        return;
    }
    // With a NUL inside the bound printf stops within the block, so the bytes can be passed
    // without a copy.
    if (std::memchr(s, 0, bound)) {
        std_out().printf(unit.text.c_str(), s);
        return;
    }
    static std::string scratch;
    // Four bytes "abcd" that end the block become "abcd" with a terminator. The string is static
    // so that its storage is reused from call to call.
    scratch.assign(s, bound);
    std_out().printf(unit.text.c_str(), scratch.c_str());
}

// Each branch sets the conversion letter anew, since the previous byte may have left another one
// there. Flags and width stay, so a newline under width 4 prints two blanks and then the two
// characters of its escape.
void print_char_esc(print_unit& unit, unsigned char b) {
    if (const char* esc = backslash_escape(b)) {
        unit.text[unit.conv_pos] = 's';
        std_out().printf(unit.text.c_str(), esc);
    } else if (std::isprint(b)) {
        unit.text[unit.conv_pos] = 'c';
        std_out().printf(unit.text.c_str(), b);
    } else {
        char octal[8];
        // A byte is at most 377 in octal, so this is always three digits: 0x1B gives 033.
        std::snprintf(octal, sizeof octal, "%03o", static_cast<unsigned>(b));
        unit.text[unit.conv_pos] = 's';
        std_out().printf(unit.text.c_str(), octal);
    }
}

// Names for 0x00 to 0x1F and 0x7F, the character itself where the locale can print it, and
// hexadecimal for the rest. As in print_char_esc, the letter is set on every path.
void print_control(print_unit& unit, unsigned char b) {
    if (b < 0x20) {
        unit.text[unit.conv_pos] = 's';
        std_out().printf(unit.text.c_str(), control_names[b]);
    } else if (b == 0x7F) {
        unit.text[unit.conv_pos] = 's';
        std_out().printf(unit.text.c_str(), "del");
    } else if (std::isprint(b)) {
        unit.text[unit.conv_pos] = 'c';
        std_out().printf(unit.text.c_str(), b);
    } else {
        unit.text[unit.conv_pos] = 'x';
        std_out().printf(unit.text.c_str(), static_cast<unsigned>(b));
    }
}

void print_integer(const print_unit& unit, const unsigned char* bytes, size_t avail, byte_order order) {
    const int count = unit.byte_count;
    // Other sizes print nothing, not even the unit's literal text.
    if (count != 1 && count != 2 && count != 4 && count != 8) return;
    // Two buffers, because host_order reverses from one into the other; with a single one it would
    // overwrite bytes it has yet to read.
    unsigned char raw[8], ordered[8];
    const bool is_signed = unit.kind == PRINT_SIGNED;
    const size_t n = static_cast<size_t>(count);
    // In big-endian order on a little-endian host, the bytes FF FE are swapped and load as -2 when
    // signed, 65534 when not.
    uint64_t v = load_integer(host_order(within_block(bytes, avail, n, raw), n, order, ordered), count, is_signed);
    // The argument is a long long whatever the unit's size, so the conversion in the text must
    // have the ll modifier.
    if (is_signed) std_out().printf(unit.text.c_str(), static_cast<long long>(v));
    else std_out().printf(unit.text.c_str(), static_cast<unsigned long long>(v));
}

void print_float(const print_unit& unit, const unsigned char* bytes, size_t avail, byte_order order) {
    double v;
    unsigned char raw[8], ordered[8];
    switch (unit.byte_count) {
    // The four bytes are read as a float and then widened to the double that printf takes.
    case 4: v = load_value<float>(host_order(within_block(bytes, avail, 4, raw), 4, order, ordered)); break;
    case 8: v = load_value<double>(host_order(within_block(bytes, avail, 8, raw), 8, order, ordered)); break;
    default: return;
    }
    std_out().printf(unit.text.c_str(), v);
}

}  // namespace

void print_value(dump_ctl& ctl, print_unit& unit, const unsigned char* bytes, size_t avail,
                 bool trim) {
    const char* seq = nullptr;
    // The rules see the input's bytes, not reversed ones, and are told the order to read them in.
    if (!unit.colors.empty())
        seq = color_rules_match(unit.kind, unit.colors, bytes, unit.byte_count, ctl.cur_address, ctl.unit_order);
    const bool colored = seq && colors_on();
    if (colored) std_out().write(seq, std::strlen(seq));

    // At the end of the block there is no byte to read, so the character kinds print as for zero.
    const unsigned char byte = avail ? bytes[0] : 0;
    switch (unit.kind) {
    case PRINT_ADDRESS:
        // render_block advances cur_address unit by unit, so this is the offset reached within the
        // block, not only its start.
        std_out().printf(unit.text.c_str(), static_cast<long long>(ctl.cur_address));
        break;
    case PRINT_PAD:
        std_out().printf(unit.text.c_str(), "");
        break;
    case PRINT_CHAR_ESC:
        print_char_esc(unit, byte);
        break;
    case PRINT_CHAR:
        std_out().printf(unit.text.c_str(), static_cast<int>(byte));
        break;
    case PRINT_FLOAT:
        print_float(unit, bytes, avail, ctl.unit_order);
        break;
    case PRINT_SIGNED:
    case PRINT_UNSIGNED:
        print_integer(unit, bytes, avail, ctl.unit_order);
        break;
    case PRINT_PRINTABLE:
        std_out().printf(unit.text.c_str(), std::isprint(byte) ? static_cast<int>(byte) : '.');
        break;
    case PRINT_STRING:
        print_string(unit, bytes, avail);
        break;
    case PRINT_CONTROL:
        print_control(unit, byte);
        break;
    case PRINT_TEXT: {
        // Only a text piece can end in the white space that trimming drops.
        size_t n = trim && unit.trim_pos < unit.text.size() ? unit.trim_pos : unit.text.size();
        // Written directly and not as a format, so a percent sign in the text prints as itself.
        std_out().write(unit.text.data(), n);
        break;
    }
    default:
        break;
    }

    if (colored) std_out().write(COLOR_RESET, sizeof COLOR_RESET - 1);
}

std::vector<std::string> print_each_byte(dump_ctl& ctl, const print_unit& unit, size_t max_len) {
    std::vector<std::string> outputs(256);
    // Printing may change the conversion letter, so it works on a copy and the caller's unit stays
    // as it was.
    print_unit scratch = unit;
    for (int b = 0; b < 256; ++b) {
        unsigned char byte = static_cast<unsigned char>(b);
        outputs[b] = std_out().capture([&] { print_value(ctl, scratch, &byte, 1, false); }, max_len);
        // One long output gives up the whole table, so the result has either 256 entries or none.
        if (outputs[b].size() > max_len) return {};
    }
    return outputs;
}
