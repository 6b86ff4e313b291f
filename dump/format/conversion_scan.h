// SPDX-License-Identifier: MIT
#pragma once
// Reading the flags, width, precision and conversion character after a '%',
// shared by the sizing and the rewriting pass so that both find the same
// conversion character. The scan never reads past the end of the text.
#include <cstdint>
#include <string>
#include <string_view>

struct conversion_scan {
    size_t conv = 0;            // the conversion character; text.size() when the text ended first
    bool has_precision = false;  // '.' and at least one digit were read
    bool precision_overflow = false;
    int32_t precision = 0;       // valid when has_precision and not precision_overflow
    bool ended_on_point = false;  // the text ended right after the conversion's '.'
};

// Flags, width and (when point_is_flag) the point and precision digits.
inline constexpr std::string_view conversion_flags = "#-+ 0123456789";
inline constexpr std::string_view conversion_flags_with_point = ".#-+ 0123456789";

inline bool is_decimal_digit(char c) { return c >= '0' && c <= '9'; }

// pos: the byte after the '%'. With point_is_flag the precision is skipped
// like a flag and not read.
inline conversion_scan scan_conversion(const std::string& text, size_t pos, bool point_is_flag) {
    conversion_scan scan;
    const std::string_view flags = point_is_flag ? conversion_flags_with_point : conversion_flags;
    while (pos < text.size() && flags.find(text[pos]) != std::string_view::npos) ++pos;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        if (pos < text.size() && is_decimal_digit(text[pos])) {
            scan.has_precision = true;
            int64_t value = 0;
            for (; pos < text.size() && is_decimal_digit(text[pos]); ++pos) {
                if (!scan.precision_overflow) {
                    value = value * 10 + (text[pos] - '0');
                    if (value > INT32_MAX) scan.precision_overflow = true;
                }
            }
            if (!scan.precision_overflow) scan.precision = static_cast<int32_t>(value);
        }
    }
    // pos is past the '%', so text[pos - 1] belongs to this conversion.
    scan.ended_on_point = pos == text.size() && text[pos - 1] == '.';
    scan.conv = pos;
    return scan;
}
