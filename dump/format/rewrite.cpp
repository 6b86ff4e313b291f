// SPDX-License-Identifier: MIT
// Block sizing, and the rewriting of each group's text into print units:
// printf-style pieces of literal text and at most one conversion each.
#include "dump/format/rewrite.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "dump/format/color_spec.h"
#include "dump/format/conversion_scan.h"
#include "lib/alloc.h"
#include "lib/messages.h"

namespace {

constexpr int64_t size_max = std::numeric_limits<int64_t>::max();

// Sizes are exact until they would leave int64; from there they stay at the
// largest value, which no reader can hold.
int64_t add_sat(int64_t a, int64_t b) { return a > size_max - b ? size_max : a + b; }
int64_t mul_sat(int64_t a, int64_t b) {
    if (a == 0 || b == 0) return 0;
    return a > size_max / b ? size_max : a * b;
}
int32_t to_int32_sat(int64_t v) {
    return v > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(v);
}

bool in_set(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// Input bytes the conversions of one application of text consume.
int64_t conversion_bytes(const std::string& text) {
    int64_t bytes = 0;
    size_t pos = 0;
    for (;;) {
        const size_t percent = text.find('%', pos);
        if (percent == std::string::npos) return bytes;
        const conversion_scan scan = scan_conversion(text, percent + 1, false);
        if (scan.conv >= text.size()) return bytes;
        const char c = text[scan.conv];
        pos = scan.conv + 1;
        if (in_set(c, "diouxX")) {
            bytes = add_sat(bytes, 4);
        } else if (in_set(c, "efgEG")) {
            bytes = add_sat(bytes, 8);
        } else if (c == 's') {
            if (scan.has_precision) bytes = add_sat(bytes, scan.precision_overflow ? size_max : scan.precision);
        } else if (c == 'c') {
            bytes = add_sat(bytes, 1);
        } else if (c == '_') {
            if (pos >= text.size()) return bytes;
            if (in_set(text[pos], "cpu")) bytes = add_sat(bytes, 1);
            ++pos;
        }
    }
}

[[noreturn]] void bad_conversion(std::string_view name) {
    errx(EXIT_FAILURE, _("bad conversion character %%%s"), std::string(name).c_str());
}
[[noreturn]] void bad_byte_count(std::string_view name) {
    errx(EXIT_FAILURE, _("bad byte count for conversion character %s"), std::string(name).c_str());
}

// The conversion found at scan.conv, classified: the print unit's kind and
// byte count, its replacement characters and where the conversion ends.
struct conversion {
    uint32_t kind = 0;
    int32_t byte_count = 0;
    std::string replacement;
    size_t end = 0;
};

conversion classify(format_unit& unit, const conversion_scan& scan, dump_ctl& ctl) {
    const std::string& text = unit.text;
    const int32_t unit_count = unit.byte_count;
    const size_t at = scan.conv;
    if (at >= text.size()) bad_conversion(scan.ended_on_point ? "." : "");
    const char c = text[at];
    conversion conv;
    conv.end = at + 1;

    if (c == 'c') {
        if (unit_count > 1) bad_byte_count("c");
        conv.kind = PRINT_CHAR;
        conv.byte_count = 1;
        conv.replacement = "c";
    } else if (in_set(c, "di") || in_set(c, "ouxX")) {
        if (unit_count != 0 && unit_count != 1 && unit_count != 2 && unit_count != 4 && unit_count != 8)
            bad_byte_count(std::string_view(&c, 1));
        conv.kind = in_set(c, "di") ? PRINT_SIGNED : PRINT_UNSIGNED;
        conv.byte_count = unit_count != 0 ? unit_count : 4;
        conv.replacement = {'l', 'l', c};
    } else if (in_set(c, "efgEG")) {
        if (unit_count != 0 && unit_count != 4 && unit_count != 8) bad_byte_count(std::string_view(&c, 1));
        conv.kind = PRINT_FLOAT;
        conv.byte_count = unit_count != 0 ? unit_count : 8;
        conv.replacement = std::string(1, c);
    } else if (c == 's') {
        conv.kind = PRINT_STRING;
        if (unit_count != 0) {
            conv.byte_count = unit_count;
        } else if (scan.has_precision) {
            // The precision is the number of bytes shown, so it must be a
            // byte count this model can carry.
            if (scan.precision_overflow) bad_byte_count("s");
            conv.byte_count = scan.precision;
        } else {
            errx(EXIT_FAILURE, _("%%s requires a precision or a byte count"));
        }
        conv.replacement = "s";
    } else if (c == '_') {
        if (at + 1 >= text.size()) bad_conversion("_");
        const char letter = text[at + 1];
        conv.end = at + 2;
        if (letter == 'a' || letter == 'A') {
            if (at + 2 >= text.size()) bad_conversion(std::string_view(&text[at], 2));
            const char radix = text[at + 2];
            if (!in_set(radix, "dox")) bad_conversion(std::string_view(&text[at], 3));
            if (letter == 'A') {
                unit.flags |= FU_END_ONLY;
                ctl.end_unit = &unit;
            }
            conv.kind = PRINT_ADDRESS;
            conv.byte_count = 0;
            conv.replacement = {'l', 'l', radix};
            conv.end = at + 3;
        } else if (in_set(letter, "cpu")) {
            if (unit_count > 1) bad_byte_count(std::string_view(&text[at], 2));
            conv.kind = letter == 'c' ? PRINT_CHAR_ESC : letter == 'p' ? PRINT_PRINTABLE : PRINT_CONTROL;
            conv.byte_count = 1;
            // _c and _u get their conversion only when a value is printed.
            conv.replacement = std::string(1, letter == 'p' ? 'c' : '_');
        } else {
            bad_conversion(std::string_view(&text[at], 2));
        }
    } else {
        bad_conversion(std::string_view(&c, 1));
    }
    return conv;
}

// What stands between the '%' and the conversion character must be what
// the C library reads as flags, a width and a precision: anything else would
// reach printf as something other than what was written. One print writes
// at most 2^31 - 1 bytes (the library refuses more and prints nothing), so
// the literal text, the width and, for numbers, the precision must leave
// room for a sign, a base prefix, an exponent and the integer digits of the
// largest double.
void check_flags_width_precision(const std::string& text, size_t p, size_t percent, const conversion& conv,
                                 size_t conv_at) {
    size_t i = percent + 1;
    while (i < conv_at && in_set(text[i], "#-+ 0")) ++i;
    auto number = [&] {
        uint64_t value = 0;
        for (; i < conv_at && is_decimal_digit(text[i]); ++i)
            value = std::min<uint64_t>(value * 10 + static_cast<unsigned>(text[i] - '0'), uint64_t{1} << 31);
        return value;
    };
    const uint64_t width = number();
    uint64_t precision = 0;
    if (i < conv_at && text[i] == '.') {
        ++i;
        precision = number();
    }
    const std::string name = text.substr(percent + 1, conv.end - percent - 1);
    if (i != conv_at) errx(EXIT_FAILURE, _("malformed conversion %%%s"), name.c_str());
    constexpr uint64_t most_one_print = std::numeric_limits<int32_t>::max();
    constexpr uint64_t number_room = 512;
    const uint64_t literal = percent - p;
    const bool numeric = conv.kind & (PRINT_SIGNED | PRINT_UNSIGNED | PRINT_FLOAT | PRINT_ADDRESS);
    if (literal + width + number_room > most_one_print ||
        (numeric ? literal + precision + number_room > most_one_print : precision > most_one_print))
        errx(EXIT_FAILURE, _("width or precision too large in %%%s"), name.c_str());
}

// Splits the unit's text into print units; returns the unit's bytes per
// application, exact even where the stored byte_count has to saturate.
int64_t rewrite_unit(dump_ctl& ctl, format_unit& unit) {
    const std::string& text = unit.text;
    bool data_conversion_seen = false;
    int64_t bytes = 0;
    size_t p = 0;
    while (p < text.size()) {
        print_unit piece;
        const size_t percent = text.find('%', p);
        if (percent == std::string::npos) {
            piece.kind = PRINT_TEXT;
            piece.text = dup_text(std::string_view(text).substr(p));
            unit.print_units.push_back(std::move(piece));
            break;
        }
        const conversion_scan scan = scan_conversion(text, percent + 1, unit.byte_count != 0);
        conversion conv = classify(unit, scan, ctl);
        check_flags_width_precision(text, p, percent, conv, scan.conv);
        piece.kind = conv.kind;
        piece.byte_count = conv.byte_count;

        size_t next = conv.end;
        if (text.compare(conv.end, 2, "_L") == 0) next = parse_color_spec(piece, text, conv.end);

        piece.text.reserve(scan.conv - p + conv.replacement.size());
        piece.text.assign(text, p, scan.conv - p);
        piece.conv_pos = piece.text.size();
        piece.text += conv.replacement;

        if (conv.kind != PRINT_ADDRESS && unit.byte_count != 0) {
            if (data_conversion_seen) errx(EXIT_FAILURE, _("byte count with multiple conversion characters"));
            data_conversion_seen = true;
        }
        bytes = add_sat(bytes, piece.byte_count);
        unit.print_units.push_back(std::move(piece));
        p = next;
    }
    if (unit.byte_count != 0) return unit.byte_count;
    unit.byte_count = to_int32_sat(bytes);
    return bytes;
}

bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

void complete_spec(const dump_ctl& ctl, format_spec& fmt, int64_t last_unit_bytes) {
    if (fmt.units.empty()) return;
    format_unit& last = fmt.units.back();
    if (fmt.byte_size < ctl.block_size && !(last.flags & FU_ITER_GIVEN) && last_unit_bytes != 0) {
        // Stretch the last group over the rest of the block.
        const int64_t grown = last.iterations + (ctl.block_size - fmt.byte_size) / last_unit_bytes;
        last.iterations = to_int32_sat(grown);
    }
    for (format_unit& unit : fmt.units) {
        if (unit.iterations <= 1 || unit.print_units.empty()) continue;
        print_unit& piece = unit.print_units.back();
        if (!piece.text.empty() && is_space(piece.text.back())) piece.trim_pos = piece.text.size() - 1;
    }
}

}  // namespace

void size_formats(dump_ctl& ctl) {
    ctl.block_size = 0;
    for (format_spec& fmt : ctl.format_specs) {
        int64_t size = 0;
        for (const format_unit& unit : fmt.units) {
            const int64_t per_application = unit.byte_count != 0 ? unit.byte_count : conversion_bytes(unit.text);
            size = add_sat(size, mul_sat(per_application, unit.iterations));
        }
        fmt.byte_size = size;
        if (size > ctl.block_size) ctl.block_size = size;
    }
}

void rewrite_formats(dump_ctl& ctl) {
    for (format_spec& fmt : ctl.format_specs) {
        int64_t last_unit_bytes = 0;
        for (format_unit& unit : fmt.units) last_unit_bytes = rewrite_unit(ctl, unit);
        complete_spec(ctl, fmt, last_unit_bytes);
    }
}
