// SPDX-License-Identifier: MIT
#pragma once
// Right-aligned integer fields of one length (see int_field) written as
// whole words built in registers: the value's digits zero-filled to 24
// places, the places before its first digit turned to blanks by a mask
// looked up by the digit count, then the sign or prefix stored over the
// blank before them. Nothing branches on the value, no byte is reloaded
// after a narrower store, and nothing outside the field is touched.
#include <algorithm>
#include <cstdint>

#include "dump/render/fast/digits.h"
#include "dump/render/fast/pieces/int_format.h"
#include "dump/render/fast/pieces/int_text.h"

// What the word writer needs of a field; a run copies it into registers.
struct int_words_shape {
    int length = 0;   // the field's bytes
    int written = 0;  // the last of them the words write: 24 at most
    int precision = -1;
    bool zero_pad = false;    // the 0 flag without a precision: zeros fill the field
    bool octal_hash = false;  // '#' with o: the first digit is 0
    bool hex_prefix = false;  // '#' with x or X: "0x" before a value that is not 0
    char positive = ' ';      // the sign's place (d and i) of a value that is not negative
    // Left-aligned: the value's text first, blanks after it, by the writer
    // of any length, with this sign before a value that is not negative.
    bool left = false;
    char left_positive = 0;
};

namespace int_field_detail {

// keep[shown][w] keeps the digits of word w from the end of the 24 places
// when the last `shown` places show, and turns the others' '0' into ' '.
struct keep_table {
    uint64_t keep[25][3];
    constexpr keep_table() : keep() {
        for (int shown = 0; shown <= 24; ++shown)
            for (int w = 0; w < 3; ++w) {
                const int c = std::clamp(shown - 8 * w, 0, 8);
                const uint64_t digits = c ? ~uint64_t{0} << (64 - 8 * c) : 0;
                keep[shown][w] = digits | 0xefefefefefefefef;
            }
    }
};
inline constexpr keep_table keep_data{};

// The 24 digits of v, zero-filled; d[0] holds the last eight.
template <unsigned bytes, unsigned base, bool upper>
inline void digits24(uint64_t v, uint64_t d[3], const digit_tables& t) {
    constexpr uint64_t zeros = 0x3030303030303030;
    if constexpr (base == 10) {
        if constexpr (bytes <= 2) {
            d[2] = d[1] = zeros;
            d[0] = eight_digits<10, false>(v, t);
        } else if constexpr (bytes == 4) {
            // At most 4294967295: the first group has two digits, one lookup.
            const uint32_t w = static_cast<uint32_t>(v);
            d[2] = zeros;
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
        d[2] = zeros;
        d[1] = bytes <= 4 ? zeros : eight_digits<16, upper>(v >> 32, t);
        d[0] = eight_digits<16, upper>(v & 0xffffffff, t);
    } else {
        d[2] = bytes <= 4 ? zeros : eight_digits<8, false>(v >> 48, t);
        d[1] = bytes <= 2 ? zeros : eight_digits<8, false>((v >> 24) & 0xffffff, t);
        d[0] = eight_digits<8, false>(v & 0xffffff, t);
    }
}

// The n (below 8) first bytes of digit word w, exactly.
inline void store_first_bytes(char* out, uint64_t w, int n) {
    for (int i = 0; i < n; ++i, w >>= 8) out[i] = static_cast<char>(w);
}

}  // namespace int_field_detail

// The word writer's shape of the field; false when it cannot write it
// (more digits than its 24 places).
inline bool int_words_shape_of(const int_field& f, int_words_shape& s) {
    const int_conv& c = f.conv;
    if (c.minus) {
        // Every value prints in the field's length, so its words hold the longest.
        if (f.length > 24) return false;
        s.length = s.written = f.length;
        s.left = true;
        s.precision = c.precision;
        s.octal_hash = c.conv == 'o' && c.hash;
        s.hex_prefix = c.hash && (c.conv == 'x' || c.conv == 'X');
        s.left_positive = c.plus ? '+' : c.space ? ' ' : 0;
        return true;
    }
    if (c.precision > 24) return false;
    s.length = f.length;
    s.written = std::min(f.length, 24);
    s.zero_pad = c.zero && c.precision < 0;
    if (s.zero_pad && f.length > 24) return false;
    s.precision = c.precision;
    s.octal_hash = c.conv == 'o' && c.hash;
    s.hex_prefix = c.hash && (c.conv == 'x' || c.conv == 'X');
    s.positive = c.plus ? '+' : c.space ? ' ' : s.zero_pad ? '0' : ' ';
    return true;
}

template <unsigned bytes, unsigned base, bool upper, bool sign, int words>
__attribute__((noinline)) void write_left_field(char* out, const int_words_shape& s, uint64_t v) {
    // Every value prints in the field's length: padding to it is padding to the width.
    int_text_shape t;
    t.width = s.length;
    t.precision = s.precision;
    t.left = true;
    t.octal_hash = s.octal_hash;
    t.hex_prefix = s.hex_prefix;
    t.positive = s.left_positive;
    write_int_text_exact<bytes, base, upper, sign, words>(out, t, v, s.length);
}

// How many digit words the field's written bytes take.
inline int int_words_of(const int_words_shape& s) { return (s.written + 7) / 8; }

// Writes v into the field's `length` bytes at out, for values `bytes` wide
// in `base`, taken as signed when `sign` (d and i); `words` is
// int_words_of(s).
template <unsigned bytes, unsigned base, bool upper, bool sign, int words>
inline void write_int_words(char* out, const int_words_shape& s, uint64_t v, const digit_tables& t) {
    using namespace int_field_detail;
    if (s.left) [[unlikely]] {
        // Out of line: inlined, it would crowd the right-aligned loop's registers.
        write_left_field<bytes, base, upper, sign, words>(out, s, v);
        return;
    }
    // Arithmetic, not branches: random values are negative half the time.
    const uint64_t negative = sign ? static_cast<uint64_t>(static_cast<int64_t>(v) >> 63) : 0;
    const uint64_t magnitude = (v ^ negative) - negative;
    // The places the digits and the precision's zeros take; all of them
    // when zeros pad.
    int shown = 24;
    if (!s.zero_pad) {
        const int count = base == 10   ? decimal_digit_count(magnitude)
                          : base == 16 ? (67 - __builtin_clzll(magnitude | 1)) / 4
                                       : (66 - __builtin_clzll(magnitude | 1)) / 3;
        // A precision of 0 shows no digit of 0; '#' with o shows a 0 first.
        int n = count - (magnitude == 0 && s.precision == 0);
        if (base == 8 && s.octal_hash) n = std::max(n + (magnitude != 0), 1);
        shown = std::max(s.precision, n);
    }
    uint64_t d[3];
    digits24<bytes, base, upper>(magnitude, d, t);
    const uint64_t* keep = keep_data.keep[shown];
    uint64_t x[words];
    for (int w = 0; w < words; ++w) x[w] = d[w] & keep[w];

    // The last `written` bytes of the words end the field. A first word
    // that would start before them is shifted in from the next one.
    char* const end = out + s.length;
    const int written = s.written;
    const int skip = 8 * words - written;
    if (skip == 0) {
        store_digits(end - 8 * words, x[words - 1]);
    } else if constexpr (words == 1) {
        store_first_bytes(end - written, x[0] >> 8 * skip, written);
    } else {
        store_digits(end - written, x[words - 1] >> 8 * skip | x[words - 2] << (64 - 8 * skip));
    }
    for (int w = words - 2; w >= 0; --w) store_digits(end - 8 * (w + 1), x[w]);

    // The sign or prefix goes over the blank before the digits, or first
    // when zeros pad; where none shows, the place keeps its fill.
    if constexpr (sign) {
        const uint64_t c = (negative & '-') | (~negative & static_cast<unsigned char>(s.positive));
        out[s.zero_pad ? 0 : s.length - shown - 1] = static_cast<char>(c);
    } else if (base == 16 && s.hex_prefix) {
        char* at = s.zero_pad ? out : end - shown - 2;
        const char fill = s.zero_pad ? '0' : ' ';
        at[0] = magnitude ? '0' : fill;
        at[1] = magnitude ? (upper ? 'X' : 'x') : fill;
    }
}
