// SPDX-License-Identifier: MIT
#pragma once
// Integer conversions of any flags, width and precision written as whole
// words built in registers, whatever length the value prints in. The
// digits, zero-filled and eight at a time, end a string of W words; the places before the
// digits and the precision's zeros turn to blanks, the sign or prefix goes
// just before them, and the output is the string's last `length` places
// (right-aligned) or its body followed by blanks (left-aligned), shifted
// into place. The digit count comes from the bit length; nothing branches
// on the value, so random values cost what sorted ones do.
#include <algorithm>
#include <cstdint>

#include "dump/render/fast/digits.h"
#include "dump/render/fast/pieces/int_format.h"

// Inlined into the loops that call them, where the shape stays in registers.
#define INT_TEXT_INLINE __attribute__((always_inline)) inline
// The same for the lambdas that carry a writer into a loop: a call per value
// costs as much as the writing.
#define INT_TEXT_INLINE_LAMBDA __attribute__((always_inline))

// What the writer needs of a conversion; a run copies it into registers.
struct int_text_shape {
    int width = 0;
    int precision = -1;
    bool left = false;        // '-': the body first, blanks after it
    bool zero_pad = false;    // '0' without '-' or a precision: zeros up to the width
    bool octal_hash = false;  // '#' with o: the first digit is 0
    bool hex_prefix = false;  // '#' with x or X: "0x" before a value that is not 0
    char positive = 0;        // d and i: '+' or ' ' before a value that is not negative, or none
};

// The most words a field takes here; longer fields are left to format_int.
constexpr int max_int_text_words = 4;

inline int_text_shape int_text_shape_of(const int_conv& c) {
    int_text_shape s;
    s.width = c.width;
    s.precision = c.precision;
    s.left = c.minus;
    s.zero_pad = c.zero && !c.minus && c.precision < 0;
    s.octal_hash = c.conv == 'o' && c.hash;
    s.hex_prefix = c.hash && (c.conv == 'x' || c.conv == 'X');
    s.positive = c.plus ? '+' : c.space ? ' ' : 0;
    return s;
}

// The words the string of conversion `c` needs for values `bytes` (1, 2, 4
// or 8) wide: room for its longest output.
inline int int_text_words(const int_conv& c, int bytes) {
    const bool hex = c.conv == 'x' || c.conv == 'X';
    const int digits = c.conv == 'o' ? (8 * bytes + 2) / 3 + (c.hash ? 1 : 0)
                       : hex         ? 2 * bytes
                                     : bytes == 1 ? 3 : bytes == 2 ? 5 : bytes == 4 ? 10 : 20;
    const int sign_or_prefix = c.conv == 'd' || c.conv == 'i' ? 1 : hex && c.hash ? 2 : 0;
    const int longest = std::max(c.width, std::max(c.precision, digits) + sign_or_prefix);
    return (longest + 7) / 8;
}

namespace int_text_detail {

constexpr uint64_t zeros = 0x3030303030303030, blanks = 0x2020202020202020;

// keep[shown][j] keeps the digits of word j from the end of the string when
// its last `shown` places show, and turns the others' '0' into ' '.
struct keep_table {
    uint64_t keep[8 * max_int_text_words + 1][max_int_text_words];
    constexpr keep_table() : keep() {
        for (int shown = 0; shown <= 8 * max_int_text_words; ++shown)
            for (int j = 0; j < max_int_text_words; ++j) {
                const int c = std::clamp(shown - 8 * j, 0, 8);
                keep[shown][j] = (c ? ~uint64_t{0} << (64 - 8 * c) : 0) | 0xefefefefefefefef;
            }
    }
};
inline constexpr keep_table keep_data{};

// The zero-filled digits of v, in string order: x[W - 1] holds the last eight.
template <unsigned bytes, unsigned base, bool upper, int W>
INT_TEXT_INLINE void digit_words(uint64_t v, uint64_t* x, const digit_tables& t) {
    uint64_t d[3] = {zeros, zeros, zeros};  // d[0]: the last eight
    if constexpr (base == 10) {
        if constexpr (bytes <= 2) {
            d[0] = eight_digits<10, false>(v, t);
        } else if constexpr (bytes == 4) {
            // At most 4294967295: the first group has two digits, one lookup.
            const uint32_t w = static_cast<uint32_t>(v);
            d[1] = (zeros >> 32) | uint64_t{t.decimal[w / 100000000]} << 32;
            d[0] = eight_digits<10, false>(w % 100000000, t);
        } else {
            // Both quotients straight from v, so that neither waits for the
            // other; the first group of 2^64 - 1 has four digits.
            const uint64_t high8 = v / 100000000, high16 = v / 10000000000000000ull;
            d[2] = (zeros >> 32) | uint64_t{t.decimal[high16]} << 32;
            d[1] = eight_digits<10, false>(high8 - high16 * 100000000, t);
            d[0] = eight_digits<10, false>(v - high8 * 100000000, t);
        }
    } else if constexpr (base == 16) {
        d[0] = eight_digits<16, upper>(v & 0xffffffff, t);
        if constexpr (bytes == 8) d[1] = eight_digits<16, upper>(v >> 32, t);
    } else {
        d[0] = eight_digits<8, false>(v & 0xffffff, t);
        if constexpr (bytes >= 4) d[1] = eight_digits<8, false>(v >> 24 & 0xffffff, t);
        if constexpr (bytes == 8) d[2] = eight_digits<8, false>(v >> 48, t);
    }
    for (int i = 0; i < W; ++i) x[i] = W - 1 - i < 3 ? d[W - 1 - i] : zeros;
}

// t (a byte XORed with ' ') into place `at` of the string.
template <int W>
INT_TEXT_INLINE void put_place(uint64_t* e, int at, uint64_t t) {
    for (int i = 0; i < W; ++i) e[i] ^= (at >> 3) == i ? t << 8 * (at & 7) : 0;
}

// The eight places from `at` on.
INT_TEXT_INLINE uint64_t places_at(const uint64_t* e, int at) {
    const uint64_t lo = e[at >> 3], hi = e[(at >> 3) + 1];
    const int r = 8 * (at & 7);
    return lo >> r | (hi << 1) << (63 - r);
}

// How many digits v has. Values of up to two bytes by comparisons: a bit
// scan costs more than they do on some processors.
template <unsigned bytes, unsigned base>
INT_TEXT_INLINE int digit_count(uint64_t v) {
    if constexpr (bytes <= 2) {
        constexpr uint64_t b = base;
        int n = 1 + (v >= b) + (v >= b * b) + (v >= b * b * b);
        if constexpr (base <= 10) n += v >= b * b * b * b;
        if constexpr (base == 8) n += v >= b * b * b * b * b;
        return n;
    } else if constexpr (base == 10) {
        return decimal_digit_count(v);
    } else {
        const int bits = 64 - __builtin_clzll(v | 1);
        return base == 16 ? (bits + 3) / 4 : (bits + 2) / 3;
    }
}

// Where the parts of a value's output go.
struct text_layout {
    uint64_t negative, magnitude;
    int shown;   // the places of digits and the precision's zeros (or the 0 flag's)
    int body;    // with the sign or prefix
    int length;  // with the padding up to the width
    uint64_t first, second;  // the sign or prefix, as bytes XORed with the blank they replace
};

template <unsigned bytes, unsigned base, bool upper, bool sign>
INT_TEXT_INLINE text_layout layout_of(const int_text_shape& s, uint64_t v) {
    text_layout l;
    // Arithmetic, not branches: random values are negative half the time.
    l.negative = sign ? static_cast<uint64_t>(static_cast<int64_t>(v) >> 63) : 0;
    l.magnitude = (v ^ l.negative) - l.negative;
    const uint64_t m = l.magnitude;
    // A precision of 0 shows no digit of 0; '#' with o shows a 0 first.
    int n = digit_count<bytes, base>(m) - (m == 0 && s.precision == 0);
    if (base == 8 && s.octal_hash) n = std::max(n + (m != 0), 1);
    int prefix = 0;
    l.first = l.second = 0;
    if constexpr (sign) {
        const char positive = s.positive ? s.positive : ' ';
        prefix = static_cast<int>(l.negative & 1) | (s.positive != 0);
        l.first = (l.negative & ('-' ^ ' ')) | (~l.negative & static_cast<uint64_t>(positive ^ ' '));
    } else if constexpr (base == 16) {
        const bool shows = s.hex_prefix && m != 0;
        prefix = shows ? 2 : 0;
        l.first = shows ? '0' ^ ' ' : 0;
        l.second = shows ? (upper ? 'X' : 'x') ^ ' ' : 0;
    }
    l.shown = std::max(s.precision, n);
    if (s.zero_pad) l.shown = std::max(l.shown, s.width - prefix);
    l.body = l.shown + prefix;
    l.length = std::max(s.width, l.body);
    return l;
}

// The string of v in e[0..W), blanks in e[W..2W]; where the output starts
// in it, and its length.
template <unsigned bytes, unsigned base, bool upper, bool sign, int W>
INT_TEXT_INLINE void make_text(const int_text_shape& s, uint64_t v, uint64_t (&e)[2 * W + 1], int& start,
                               int& length) {
    const text_layout l = layout_of<bytes, base, upper, sign>(s, v);
    const int shown = l.shown, body = l.body;
    length = l.length;
    start = 8 * W - (s.left ? body : length);

    uint64_t x[W];
    digit_words<bytes, base, upper, W>(l.magnitude, x, digit_table());
    const uint64_t* keep = keep_data.keep[shown];
    for (int i = 0; i < W; ++i) e[i] = x[i] & keep[W - 1 - i];
    for (int i = W; i <= 2 * W; ++i) e[i] = blanks;
    // Where no sign or prefix shows, the place before the body keeps its
    // blank (or lies past the string's end).
    const int at = 8 * W - body;
    if constexpr (sign || base == 16) put_place<W>(e, at, l.first);
    if constexpr (!sign && base == 16) put_place<W>(e, at + 1, l.second);
}

}  // namespace int_text_detail

// The length of the conversion of v; `plain`: it has no width or precision.
template <unsigned bytes, unsigned base, bool sign, bool plain = false>
INT_TEXT_INLINE int int_text_length(const int_text_shape& s, uint64_t v) {
    using namespace int_text_detail;
    if constexpr (!plain) {
        return layout_of<bytes, base, false, sign>(s, v).length;
    } else {
        const uint64_t negative = sign ? static_cast<uint64_t>(static_cast<int64_t>(v) >> 63) : 0;
        const uint64_t m = (v ^ negative) - negative;
        int n = digit_count<bytes, base>(m);
        if constexpr (base == 8) n += s.octal_hash && m != 0;
        if constexpr (sign) n += static_cast<int>(negative & 1) | (s.positive != 0);
        if constexpr (base == 16) n += s.hex_prefix && m != 0 ? 2 : 0;
        return n;
    }
}

// Writes the conversion of v at out and returns its end. Whole words are
// stored: up to 8 * W bytes from out are written, the rest of them after
// the end left for what follows to overwrite.
template <unsigned bytes, unsigned base, bool upper, bool sign, int W>
INT_TEXT_INLINE char* write_int_text(char* out, const int_text_shape& s, uint64_t v) {
    using namespace int_text_detail;
    uint64_t e[2 * W + 1];
    int start, length;
    make_text<bytes, base, upper, sign, W>(s, v, e, start, length);
    for (int k = 0; k < W; ++k) store_digits(out + 8 * k, places_at(e, start + 8 * k));
    return out + length;
}

// The words the digits of values `bytes` wide in `base` take, '#' with o
// included.
template <unsigned bytes, unsigned base>
constexpr int digit_words_of() {
    const int digits = base == 16 ? 2 * bytes : base == 8 ? (8 * bytes + 2) / 3 + 1
                       : bytes == 1 ? 3 : bytes == 2 ? 5 : bytes == 4 ? 10 : 20;
    return (digits + 7) / 8;
}

// The same for conversions without a width or a precision, whose output is
// the sign or prefix and the digits alone: the sign is stored first and
// the digits after it, over it where none shows. The first word with a
// digit is stored shifted down to it, the words after it whole; which
// words those are is chosen in registers, not by an index into memory.
// Up to 8 * W + 2 bytes from out are written.
template <unsigned bytes, unsigned base, bool upper, bool sign, int W>
INT_TEXT_INLINE char* write_int_plain(char* out, const int_text_shape& s, uint64_t v) {
    using namespace int_text_detail;
    constexpr int D = digit_words_of<bytes, base>();
    static_assert(D >= 1 && D <= 3 && D <= W);
    const uint64_t negative = sign ? static_cast<uint64_t>(static_cast<int64_t>(v) >> 63) : 0;
    const uint64_t m = (v ^ negative) - negative;
    int n = digit_count<bytes, base>(m);
    if (base == 8 && s.octal_hash) n += m != 0;  // a 0 first
    int prefix = 0;
    if constexpr (sign) {
        prefix = static_cast<int>(negative & 1) | (s.positive != 0);
        out[0] = negative ? '-' : s.positive;
    } else if constexpr (base == 16) {
        prefix = s.hex_prefix && m != 0 ? 2 : 0;
        out[0] = '0';
        out[1] = upper ? 'X' : 'x';
    }
    uint64_t x[D];
    digit_words<bytes, base, upper, D>(m, x, digit_table());
    char* const digits = out + prefix;
    // f digits (1 to 8) in the first word with one, which is `skip` words in.
    const int skip = D - (n + 7) / 8, f = n - 8 * (D - 1 - skip);
    if constexpr (D == 1) {
        store_digits(digits, x[0] >> 8 * (8 - f));
    } else if constexpr (D == 2) {
        store_digits(digits, (skip ? x[1] : x[0]) >> 8 * (8 - f));
        store_digits(digits + f, x[1]);
    } else {
        const uint64_t first = skip == 0 ? x[0] : skip == 1 ? x[1] : x[2];
        store_digits(digits, first >> 8 * (8 - f));
        store_digits(digits + f, skip ? x[2] : x[1]);
        store_digits(digits + f + 8, x[2]);
    }
    return digits + n;
}

// The same into a field of one length, `length` bytes, touching nothing
// outside it.
template <unsigned bytes, unsigned base, bool upper, bool sign, int W>
INT_TEXT_INLINE void write_int_text_exact(char* out, const int_text_shape& s, uint64_t v, int length) {
    using namespace int_text_detail;
    uint64_t e[2 * W + 1];
    int start, printed;
    make_text<bytes, base, upper, sign, W>(s, v, e, start, printed);
    const int full = length / 8;
    for (int k = 0; k < full; ++k) store_digits(out + 8 * k, places_at(e, start + 8 * k));
    if (length % 8 == 0) return;
    if (length > 8) {
        store_digits(out + length - 8, places_at(e, start + length - 8));
        return;
    }
    uint64_t w = places_at(e, start);
    for (int i = 0; i < length; ++i, w >>= 8) out[i] = static_cast<char>(w);
}

// Calls f.template operator()<bytes, base, upper, sign, W>() for the
// conversion letter `conv` of values `bytes` wide and `words` (from
// int_text_shape_of), and returns what it returns.
template <typename F>
auto with_int_text_kind(char conv, int bytes, int words, F&& f) {
    auto by_words = [&]<unsigned B, unsigned base, bool upper, bool sign>() {
        // No writer is made with fewer words than the longest value's digits
        // (and sign) take: int_text_words never asks for one.
        constexpr int digits = base == 16 ? 2 * B : base == 8 ? (8 * B + 2) / 3
                               : (B == 1 ? 3 : B == 2 ? 5 : B == 4 ? 10 : 20) + (sign ? 1 : 0);
        constexpr int least = (digits + 7) / 8;
        switch (words) {
        case 1: return f.template operator()<B, base, upper, sign, std::max(1, least)>();
        case 2: return f.template operator()<B, base, upper, sign, std::max(2, least)>();
        case 3: return f.template operator()<B, base, upper, sign, std::max(3, least)>();
        default: return f.template operator()<B, base, upper, sign, std::max(4, least)>();
        }
    };
    auto by_conv = [&]<unsigned B>() {
        switch (conv) {
        case 'o': return by_words.template operator()<B, 8, false, false>();
        case 'u': return by_words.template operator()<B, 10, false, false>();
        case 'x': return by_words.template operator()<B, 16, false, false>();
        case 'X': return by_words.template operator()<B, 16, true, false>();
        default: return by_words.template operator()<B, 10, false, true>();
        }
    };
    switch (bytes) {
    case 1: return by_conv.template operator()<1>();
    case 2: return by_conv.template operator()<2>();
    case 4: return by_conv.template operator()<4>();
    default: return by_conv.template operator()<8>();
    }
}
