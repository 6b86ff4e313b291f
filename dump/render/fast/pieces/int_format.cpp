// SPDX-License-Identifier: MIT
#include "dump/render/fast/pieces/int_format.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "dump/render/fast/pieces/conv_fields.h"
#include "dump/render/fast/digits.h"

bool parse_int_conv(std::string_view text, size_t pos, int_conv& out, int limit) {
    conv_fields f;
    if (!parse_conv_fields(text, pos, limit, limit, f)) return false;
    const size_t i = f.end;
    if (text.size() - i != 3 || text[i] != 'l' || text[i + 1] != 'l') return false;
    int_conv c;
    c.minus = f.minus, c.plus = f.plus, c.space = f.space, c.hash = f.hash, c.zero = f.zero;
    c.width = static_cast<int>(f.width);
    c.precision = static_cast<int>(f.precision);
    c.conv = text[i + 2];
    if (!std::strchr("diouxX", c.conv) || c.conv == '\0') return false;
    out = c;
    return true;
}

namespace {

constexpr char lower_digits[] = "0123456789abcdef";
constexpr char upper_digits[] = "0123456789ABCDEF";

constexpr struct two_digit_table {
    char pairs[200];
    constexpr two_digit_table() : pairs() {
        for (int i = 0; i < 100; ++i) {
            pairs[2 * i] = static_cast<char>('0' + i / 10);
            pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
    }
} two_digits;

constexpr char zeros32[] = "00000000000000000000000000000000";
constexpr char blanks32[] = "                                ";

// How many digits v has in the given base (at least one).
inline int digit_count(uint64_t v, unsigned base) {
    const int bits = 64 - __builtin_clzll(v | 1);
    switch (base) {
    case 16: return (bits + 3) / 4;
    case 8: return (bits + 2) / 3;
    default: return decimal_digit_count(v);
    }
}

// The digits of v in the given base, written backwards so that they end at
// `end`; nothing is written before end - digit_count(v). They go straight
// to their place: built elsewhere and copied, they would be reloaded before
// the small stores that made them have landed.
void digits_backwards(char* end, uint64_t v, unsigned base, const char* set) {
    char* p = end;
    switch (base) {
    case 16:
        do { *--p = set[v & 15]; v >>= 4; } while (v);
        break;
    case 8:
        do { *--p = static_cast<char>('0' + (v & 7)); v >>= 3; } while (v);
        break;
    default:
        while (v >= 100) {
            p -= 2;
            std::memcpy(p, two_digits.pairs + 2 * (v % 100), 2);
            v /= 100;
        }
        if (v >= 10) std::memcpy(p - 2, two_digits.pairs + 2 * v, 2);
        else *--p = static_cast<char>('0' + v);
        break;
    }
}

// What a value prints, apart from padding: sign or prefix, zeros, digits.
struct int_body {
    uint64_t magnitude;
    unsigned base;
    const char* set;
    int n_digits;
    int zeros;
    char prefix[2];
    int prefix_len;
    int length() const { return prefix_len + zeros + n_digits; }
};

int_body body_of(const int_conv& c, uint64_t v) {
    int_body b{v, 10, lower_digits, 0, 0, {}, 0};
    bool negative = false;
    switch (c.conv) {
    case 'd':
    case 'i':
        negative = static_cast<int64_t>(v) < 0;
        if (negative) b.magnitude = 0 - v;
        break;
    case 'o': b.base = 8; break;
    case 'x': b.base = 16; break;
    case 'X': b.base = 16; b.set = upper_digits; break;
    default: break;
    }
    // An explicit precision of 0 prints no digits for the value 0.
    if (!(b.magnitude == 0 && c.precision == 0)) b.n_digits = digit_count(b.magnitude, b.base);
    b.zeros = c.precision > b.n_digits ? c.precision - b.n_digits : 0;
    // '#' with o: the first digit printed must be 0.
    if (c.hash && b.base == 8 && b.zeros == 0 && (b.n_digits == 0 || b.magnitude != 0)) b.zeros = 1;
    if (c.is_signed()) {
        if (negative) b.prefix[b.prefix_len++] = '-';
        else if (c.plus) b.prefix[b.prefix_len++] = '+';
        else if (c.space) b.prefix[b.prefix_len++] = ' ';
    } else if (c.hash && b.base == 16 && b.magnitude != 0) {
        b.prefix[b.prefix_len++] = '0';
        b.prefix[b.prefix_len++] = c.conv;
    }
    return b;
}

// n bytes of `c` (a run of zeros or blanks); short runs with one fixed move.
inline char* fill(char* p, const char* run32, char c, int n) {
    if (n <= 32) std::memcpy(p, run32, 32);
    else std::memset(p, c, static_cast<size_t>(n));
    return p + n;
}

}  // namespace

char* format_int(char* out, const int_conv& c, uint64_t v) {
    int_body b = body_of(c, v);
    int zeros = b.zeros;
    int pad = c.width > b.length() ? c.width - b.length() : 0;
    char* p = out;
    if (pad && !c.minus) {
        // The 0 flag pads with zeros after the sign, unless a precision is given.
        if (c.zero && c.precision < 0) zeros += pad;
        else p = fill(p, blanks32, ' ', pad);
        pad = 0;
    }
    for (int i = 0; i < b.prefix_len; ++i) *p++ = b.prefix[i];
    if (zeros) p = fill(p, zeros32, '0', zeros);
    if (b.n_digits) digits_backwards(p + b.n_digits, b.magnitude, b.base, b.set);
    p += b.n_digits;
    if (pad) p = fill(p, blanks32, ' ', pad);
    return p;
}

namespace {

int bare_digit_count(char conv, uint64_t v) {
    int_conv plain;
    plain.conv = conv;
    char buf[32 + 32];
    return static_cast<int>(format_int(buf, plain, v) - buf);
}

}  // namespace

int plain_digits_minimum(const int_conv& conv, uint64_t max) {
    // Taken as signed, a value above the largest signed one is negative.
    if (conv.is_signed() && max > static_cast<uint64_t>(INT64_MAX)) return 0;
    // The smallest value shows the minimum count as zeros; the largest its
    // bare digits behind zeros only; the length grows with the value, so
    // every value in between prints the same way.
    char low[128 + 32], high[128 + 32], bare[32 + 32];
    std::string_view lows(low, static_cast<size_t>(format_int(low, conv, 0) - low));
    std::string_view highs(high, static_cast<size_t>(format_int(high, conv, max) - high));
    int_conv plain;
    plain.conv = conv.conv;
    std::string_view bares(bare, static_cast<size_t>(format_int(bare, plain, max) - bare));
    if (lows.empty() || lows.find_first_not_of('0') != std::string_view::npos) return 0;
    if (highs.size() != std::max(lows.size(), bares.size())) return 0;
    size_t pad = highs.size() - bares.size();
    if (highs.substr(0, pad).find_first_not_of('0') != std::string_view::npos || highs.substr(pad) != bares) return 0;
    return static_cast<int>(lows.size());
}

int fixed_digit_count(const int_conv& conv, uint64_t max) {
    int minimum = plain_digits_minimum(conv, max);
    return minimum && bare_digit_count(conv.conv, max) <= minimum ? minimum : 0;
}

bool fixed_int_field(const int_conv& conv, int bytes, bool is_signed, int_field& out) {
    const uint64_t high = bytes == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * bytes)) - 1;
    const uint64_t max = is_signed ? high >> 1 : high;
    const uint64_t min = is_signed ? ~max : 0;
    // The length is the width or the body, whichever is longer, and the body
    // grows with the magnitude: when the extremes and zero print as long,
    // every value does.
    auto length = [&](uint64_t v) {
        char buf[128 + 32];
        return static_cast<int>(format_int(buf, conv, v) - buf);
    };
    const int n = length(0);
    if (n == 0 || length(max) != n || length(min) != n) return false;
    out.conv = conv;
    out.length = n;
    // Blanks, and where the value is right-aligned the zeros of the
    // precision before its end; all zeros when the 0 flag pads.
    if (!conv.minus && conv.zero && conv.precision < 0) {
        out.background.assign(static_cast<size_t>(n), '0');
    } else {
        out.background.assign(static_cast<size_t>(n), ' ');
        if (!conv.minus && conv.precision > 0)
            out.background.replace(static_cast<size_t>(n - conv.precision), static_cast<size_t>(conv.precision),
                                   static_cast<size_t>(conv.precision), '0');
    }
    return true;
}

void write_int_field(char* out, const int_field& f, uint64_t v) {
    const int_body b = body_of(f.conv, v);
    if (f.conv.minus) {
        // Left-aligned on blanks: everything is written.
        char* p = out;
        for (int i = 0; i < b.prefix_len; ++i) *p++ = b.prefix[i];
        for (int i = 0; i < b.zeros; ++i) *p++ = '0';
        if (b.n_digits) digits_backwards(p + b.n_digits, b.magnitude, b.base, b.set);
        return;
    }
    // Right-aligned: the digits end the field, the zeros of the precision or
    // of the 0 flag are in the background; only the zero '#' asks for with
    // o may lie beyond them. The sign or prefix comes first when zeros pad,
    // else just before the zeros and digits.
    char* end = out + f.length;
    if (b.n_digits) digits_backwards(end, b.magnitude, b.base, b.set);
    int shown = b.zeros + b.n_digits;
    if (b.zeros && f.conv.precision <= b.n_digits) end[-shown] = '0';
    if (b.prefix_len) {
        char* at = f.conv.zero && f.conv.precision < 0 ? out : end - shown - b.prefix_len;
        at[0] = b.prefix[0];
        if (b.prefix_len == 2) at[1] = b.prefix[1];
    }
}
