// SPDX-License-Identifier: MIT
#include "dump/render/fast/pieces/float_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "dump/render/fast/digits.h"
#include "dump/render/fast/pieces/conv_fields.h"
#include "dump/render/fast/pieces/digit_run.h"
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
    c.digits_path = point.size() <= sizeof c.point_bytes;
    if (c.digits_path) {
        std::memcpy(c.point_bytes, point.data(), point.size());
        c.point_len = static_cast<int>(point.size());
    }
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

// ---- from exactly rounded digits, written in place --------------------------

// The blanks or zeros and the sign before a body of `chars` characters,
// as the flags place them; returns where the body goes and leaves the
// blanks after it in `after`.
inline char* open_field(char* p, const float_conv& c, char sign, size_t chars, size_t& after) {
    const size_t shown = chars + (sign != 0);
    const size_t pad = std::max(static_cast<size_t>(c.width), shown) - shown;
    after = c.minus ? pad : 0;
    if (!c.minus && !c.zero) p = fill(p, blanks32, ' ', pad);
    *p = sign;
    p += sign != 0;
    if (c.zero && !c.minus) p = fill(p, zeros32, '0', pad);
    return p;
}

// "e+XX": two exponent digits, three from 100 on.
inline char* exponent_suffix(char* p, int exponent, bool upper) {
    p[0] = upper ? 'E' : 'e';
    p[1] = exponent < 0 ? '-' : '+';
    const unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);  // 324 at most
    const bool three = magnitude >= 100;
    // The four-digit text less its first one or two.
    store_digits(p + 2, uint64_t{digit_table().decimal[magnitude]} >> (three ? 8 : 16));
    return p + 4 + three;
}

inline size_t exponent_chars(int exponent) { return exponent <= -100 || exponent >= 100 ? 5 : 4; }

// "d.ddde+XX" of the run's first `shown` digits; the point also after a
// single digit with '#'.
[[gnu::always_inline]] inline char* exponent_style(char* out, const float_conv& c, char sign, const digit_run& r, int shown, int exponent) {
    const bool point = shown > 1 || c.hash;
    size_t after;
    char* p = open_field(out, c, sign, static_cast<size_t>(shown) + point + exponent_chars(exponent), after);
    // Digits past `shown` are written too, and then written over.
    char* const digits = p;
    write_run_point_after_first(p, r, point, c.point_bytes, static_cast<size_t>(c.point_len));
    p = exponent_suffix(digits + shown + (point ? c.point_len : 0), exponent, c.upper);
    return fill(p, blanks32, ' ', after);
}

// %g of a value rounded to `count` digits: the %f form with count - 1 - X
// fraction digits when -4 <= X < count for its exponent X, else the %e form;
// without '#' trailing zeros and a trailing point go.
[[gnu::always_inline]] inline char* general_style(char* out, const float_conv& c, char sign, const float_decimal& d, int count) {
    const digit_run r = digits_of(d.significand, count);
    const int x = d.exponent;
    int shown = c.hash ? count : count - trailing_zeros(r);
    if (x < -4 || x >= count) {
        // The C library's carry of %#g (see sharp_general).
        if (c.hash && d.carried && x == count) shown = 1;
        return exponent_style(out, c, sign, r, shown, x);
    }
    size_t after;
    char* p;
    if (x >= 0) {
        const int whole = x + 1;
        const bool point = shown > whole || c.hash;
        const int digits = std::max(shown, whole);
        p = open_field(out, c, sign, static_cast<size_t>(digits) + point, after);
        p = write_run(p, r, digits, point ? whole : digits + 1, c.point_bytes, static_cast<size_t>(c.point_len));
    } else {
        // "0." and up to three zeros before the digits.
        p = open_field(out, c, sign, static_cast<size_t>(1 - x + shown), after);
        *p++ = '0';
        std::memcpy(p, c.point_bytes, 8);
        p += c.point_len;
        std::memcpy(p, zeros32, 4);
        p = write_run(p - x - 1, r, shown, shown + 1, c.point_bytes, 0);
    }
    return fill(p, blanks32, ' ', after);
}

// %f from n, the value times 10^precision rounded.
[[gnu::always_inline]] inline char* fixed_style(char* out, const float_conv& c, char sign, uint64_t n) {
    const int precision = c.precision;
    const int count = decimal_digit_count(n);
    const digit_run r = digits_of(n, count);
    const bool point = precision > 0 || c.hash;
    size_t after;
    char* p;
    if (count > precision) {
        p = open_field(out, c, sign, static_cast<size_t>(count) + point, after);
        p = write_run(p, r, count, point ? count - precision : count + 1, c.point_bytes,
                      static_cast<size_t>(c.point_len));
    } else {
        // Below 1: "0.", zeros, the digits.
        p = open_field(out, c, sign, 2 + static_cast<size_t>(precision), after);
        *p++ = '0';
        std::memcpy(p, c.point_bytes, 8);
        p += c.point_len;
        p = fill(p, zeros32, '0', static_cast<size_t>(precision - count));
        p = write_run(p, r, count, count + 1, c.point_bytes, 0);
    }
    return fill(p, blanks32, ' ', after);
}

// The conversion of a finite value from its digits rounded in integer
// arithmetic; nullptr where those cannot decide the rounding.
template <typename T>
[[gnu::always_inline]] inline char* from_digits(char* out, const float_conv& c, char sign, T a) {
    if (c.conv == 'f') {
        uint64_t n = 0;
        if (a != 0 && !round_fixed(a, c.precision, n)) return nullptr;
        return fixed_style(out, c, sign, n);
    }
    const bool general = c.conv == 'g' || c.conv == 'G';
    const int count = general ? std::max(c.precision, 1) : c.precision + 1;
    if (count > max_float_digits) return nullptr;
    float_decimal d;  // 0 has the digits 0 and the exponent 0
    if (a != 0 && !round_double(a, count, d)) return nullptr;
    if (general) return general_style(out, c, sign, d, count);
    return exponent_style(out, c, sign, digits_of(d.significand, count), count, d.exponent);
}

// ---- through the exact formatter ---------------------------------------------

// Infinities, NaNs, and what the digits above leave: many digits, or a
// rounding the product cannot decide. a: the value without its sign.
template <typename T>
char* slow_format(char* out, const float_conv& c, T a, bool negative) {
    const bool finite = std::isfinite(a);
    char digits[digits_room];
    char* const limit = digits + sizeof digits;
    char* end = nullptr;
    if (!finite) {
        std::memcpy(digits, std::isinf(a) ? "inf" : "nan", 3);
        end = digits + 3;
    } else {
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
    if (c.upper)
        for (char* q = digits; q < end; ++q)
            if (*q >= 'a') *q = static_cast<char>(*q - 'a' + 'A');

    const size_t len = static_cast<size_t>(end - digits);
    const char* dot = finite && !c.plain_point ? static_cast<const char*>(std::memchr(digits, '.', len)) : nullptr;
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

template <typename T>
char* format_any(char* out, const float_conv& c, T v) {
    const bool negative = std::signbit(v);
    const T a = std::fabs(v);
    // Taken from a table, as the sign of random values would be mispredicted.
    const char sign = c.signs[negative];
    if (std::isfinite(a) && c.digits_path)
        if (char* end = from_digits(out, c, sign, a)) return end;
    return slow_format(out, c, a, negative);
}

}  // namespace

char* format_float(char* out, const float_conv& conv, double v) { return format_any(out, conv, v); }
char* format_float(char* out, const float_conv& conv, float v) { return format_any(out, conv, v); }
