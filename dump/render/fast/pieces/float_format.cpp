// SPDX-License-Identifier: MIT
#include "dump/render/fast/pieces/float_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "dump/render/fast/pieces/conv_fields.h"
#include "dump/render/fast/digits.h"
#include "dump/render/fast/pieces/float_digits.h"

bool parse_float_conv(std::string_view text, size_t pos, std::string_view point, float_conv& out) {
    conv_fields f;
    if (!parse_conv_fields(text, pos, max_float_field, max_float_field, f)) return false;
    const size_t i = f.end;
    if (text.size() - i != 1 || !std::strchr("eEfgG", text[i]) || text[i] == '\0') return false;
    float_conv c;
    c.minus = f.minus, c.plus = f.plus, c.space = f.space, c.hash = f.hash, c.zero = f.zero;
    c.width = static_cast<int>(f.width);
    if (f.precision >= 0) c.precision = static_cast<int>(f.precision);
    c.conv = text[i];
    c.point = point;
    c.upper = c.conv == 'E' || c.conv == 'G';
    c.plain_point = point == ".";
    c.signs[0] = c.plus ? '+' : c.space ? ' ' : '\0';
    out = std::move(c);
    return true;
}

size_t float_conv::max_length() const {
    // Sign, integer digits (309 at most for %f, a few leading zeros for %g),
    // point, fraction, exponent ("e+308"); widths count the point as one
    // character, whatever its bytes.
    size_t body = 2 + static_cast<size_t>(precision) + (conv == 'f' ? 310 : 16);
    return (static_cast<size_t>(width) > body ? static_cast<size_t>(width) : body) + point.size() - 1;
}

namespace {

constexpr char zeros32[] = "00000000000000000000000000000000";
constexpr char blanks32[] = "                                ";

// n bytes of `c`; short runs with one fixed move into the slack.
inline char* fill(char* p, const char* run32, char c, size_t n) {
    if (n <= 32) std::memcpy(p, run32, 32);
    else std::memset(p, c, n);
    return p + n;
}

// Room for the longest digits: a double's %f of precision max_float_field.
constexpr size_t digits_room = 320 + max_float_field + 64;

// After a single leading digit ("1e+00" of %#.0e becomes "1.e+00").
char* insert_point(char* digits, char* end) {
    std::memmove(digits + 2, digits + 1, static_cast<size_t>(end - digits - 1));
    digits[1] = '.';
    return end + 1;
}

// %#g: %g that keeps its trailing zeros and its point. The exponent X of the
// %e form rounded to P - 1 fraction digits decides: %f with P - 1 - X
// fraction digits when -4 <= X < P, else that %e form.
template <typename T>
char* sharp_general(char* digits, char* limit, T a, int precision) {
    const int p = precision == 0 ? 1 : precision;
    char* end = std::to_chars(digits, limit, a, std::chars_format::scientific, p - 1).ptr;
    const char* e = end;
    while (*--e != 'e') {}
    int x = 0;
    for (const char* q = e + 2; q < end; ++q) x = x * 10 + (*q - '0');
    if (e[1] == '-') x = -x;
    if (x >= -4 && x < p) {
        end = std::to_chars(digits, limit, a, std::chars_format::fixed, p - 1 - x).ptr;
        if (p - 1 - x == 0) *end++ = '.';
        return end;
    }
    int fraction = p - 1;
    char whole[digits_room];
    if (x == p && fraction > 0 &&
        std::to_chars(whole, whole + sizeof whole, std::floor(a), std::chars_format::fixed, 0).ptr - whole == p) {
        // The C library takes the %f form with no fraction digits for a
        // value of P integer digits and keeps that precision when rounding
        // carries it to 10^P: 99.5 under %#.2g prints "1.e+02".
        end = std::to_chars(digits, limit, a, std::chars_format::scientific, 0).ptr;
        fraction = 0;
    }
    return fraction == 0 ? insert_point(digits, end) : end;
}

// Up to 24 bytes from a text with that many readable, n of them kept.
inline char* copy_digits(char* out, const char* text, int n) {
    std::memcpy(out, text, 24);
    return out + n;
}

// "d.ddde+XX" of n digits; the point also after a single digit when asked.
char* exponent_form(char* out, const char* text, int n, int exponent, bool point, bool upper) {
    *out++ = text[0];
    if (n > 1 || point) *out++ = '.';
    out = copy_digits(out, text + 1, n - 1);
    *out++ = upper ? 'E' : 'e';
    *out++ = exponent < 0 ? '-' : '+';
    const unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);  // 324 at most
    // Two digits, three from 100 on: the four-digit text less its first one or two.
    const bool three = magnitude >= 100;
    store_digits(out, uint64_t{digit_table().decimal[magnitude]} >> (three ? 8 : 16));
    return out + 2 + three;
}

// The digits of n, at least `count` of them with zeros in front (count up
// to 24); returns where they start in `all`. They end at its middle, and 24
// bytes may be read from where they start.
inline const char* digits_of(char (&all)[48], uint64_t n, int count) {
    const digit_tables& t = digit_table();
    store_digits(all + 16, eight_digits<10, false>(n % 100000000, t));
    if (count > 8 || n >= 100000000) {
        store_digits(all + 8, eight_digits<10, false>(n / 100000000 % 100000000, t));
        if (count > 16 || n >= 10000000000000000) store_digits(all, eight_digits<10, false>(n / 10000000000000000, t));
    }
    return all + 24 - count;
}

// %e and %g of a positive finite value from its exactly rounded digits, as
// std::to_chars writes them, '#' applied.
char* exponent_or_general(char* out, const float_decimal& d, int count, const float_conv& c) {
    char all[48];
    const char* text = digits_of(all, d.significand, count);
    const int x = d.exponent;
    if (c.conv == 'e' || c.conv == 'E') return exponent_form(out, text, count, x, c.hash, c.upper);
    // Significant digits shown: without '#' trailing zeros go.
    int shown = count;
    if (!c.hash)
        while (shown > 1 && text[shown - 1] == '0') --shown;
    if (x >= -4 && x < count) {
        char* p = out;
        if (x >= 0) {
            p = copy_digits(p, text, x + 1);
            const int fraction = shown - (x + 1);
            if (fraction > 0 || c.hash) *p++ = '.';
            if (fraction > 0) p = copy_digits(p, text + x + 1, fraction);
        } else {
            std::memcpy(p, "0.000000", 8);
            p = copy_digits(p + 1 - x, text, shown);
        }
        return p;
    }
    // The C library's carry of %#g (see sharp_general).
    if (c.hash && d.carried && x == count) shown = 1;
    return exponent_form(out, text, shown, x, c.hash, c.upper);
}

// %f from n = the value times 10^precision, rounded.
char* fixed_form(char* out, uint64_t n, int precision, bool hash) {
    char all[48];
    const int count = decimal_digit_count(n);
    const char* text = digits_of(all, n, count);
    char* p = out;
    if (count > precision) {
        p = copy_digits(p, text, count - precision);
        text += count - precision;
    } else {
        *p++ = '0';
    }
    if (precision > 0 || hash) *p++ = '.';
    if (count < precision) p = fill(p, zeros32, '0', static_cast<size_t>(precision - count));
    return copy_digits(p, text, count < precision ? count : precision);
}

// The conversion of a positive finite value from its digits rounded in
// integer arithmetic; nullptr where those cannot decide the rounding.
template <typename T>
char* exact_digits(char* out, T a, const float_conv& c) {
    if (c.conv == 'f') {
        uint64_t n = 0;
        if (a != 0 && !round_fixed(a, c.precision, n)) return nullptr;
        return fixed_form(out, n, c.precision, c.hash);
    }
    const bool general = c.conv == 'g' || c.conv == 'G';
    const int count = general ? std::max(c.precision, 1) : c.precision + 1;
    if (count > max_float_digits) return nullptr;
    float_decimal d;
    if (a != 0) {
        bool decided;
        if constexpr (std::is_same_v<T, float>) decided = round_float(a, count, d);
        else decided = round_double(a, count, d);
        if (!decided) return nullptr;
    }
    return exponent_or_general(out, d, count, c);
}

template <typename T>
char* format_any(char* out, const float_conv& c, T v) {
    const bool negative = std::signbit(v);
    const T a = std::fabs(v);
    const bool finite = std::isfinite(a);
    char digits[digits_room];
    char* const limit = digits + sizeof digits;
    char* end = nullptr;
    if (!finite) {
        std::memcpy(digits, std::isinf(a) ? "inf" : "nan", 3);
        end = digits + 3;
    }
    else end = exact_digits(digits, a, c);
    const bool fallback = !end;
    if (fallback) {
        switch (c.conv) {
        case 'e':
        case 'E':
            end = std::to_chars(digits, limit, a, std::chars_format::scientific, c.precision).ptr;
            if (c.hash && c.precision == 0) end = insert_point(digits, end);
            break;
        case 'f':
            end = std::to_chars(digits, limit, a, std::chars_format::fixed, c.precision).ptr;
            if (c.hash && c.precision == 0) *end++ = '.';
            break;
        default:
            end = c.hash ? sharp_general(digits, limit, a, c.precision)
                         : std::to_chars(digits, limit, a, std::chars_format::general, c.precision).ptr;
            break;
        }
    }
    // The only letters are the exponent's and those of inf and nan.
    if (c.upper && (fallback || !finite))
        for (char* q = digits; q < end; ++q)
            if (*q >= 'a') *q = static_cast<char>(*q - 'a' + 'A');

    const size_t len = static_cast<size_t>(end - digits);
    const char* dot = finite && !c.plain_point ? static_cast<const char*>(std::memchr(digits, '.', len)) : nullptr;
    // Taken from a table, as the sign of random values would be mispredicted.
    const char sign = c.signs[negative];
    // The C library counts the point as one character, whatever its bytes.
    const size_t shown = len + (sign != 0);
    const size_t pad = std::max(static_cast<size_t>(c.width), shown) - shown;
    // The 0 flag fills after the sign, and never around inf or nan.
    const bool zero_fill = c.zero && !c.minus && finite;

    char* p = out;
    if (!c.minus && !zero_fill) p = fill(p, blanks32, ' ', pad);
    *p = sign;
    p += sign != 0;
    if (zero_fill) p = fill(p, zeros32, '0', pad);
    if (dot) {
        const size_t head = static_cast<size_t>(dot - digits);
        std::memcpy(p, digits, head);
        p += head;
        std::memcpy(p, c.point.data(), c.point.size());
        p += c.point.size();
        std::memcpy(p, dot + 1, len - head - 1);
        p += len - head - 1;
    } else {
        if (len <= 32) std::memcpy(p, digits, 32);
        else std::memcpy(p, digits, len);
        p += len;
    }
    if (c.minus) p = fill(p, blanks32, ' ', pad);
    return p;
}

}  // namespace

char* format_float(char* out, const float_conv& conv, double v) { return format_any(out, conv, v); }
char* format_float(char* out, const float_conv& conv, float v) { return format_any(out, conv, v); }
