// SPDX-License-Identifier: MIT
#pragma once
// Right-aligned integer fields of one length (see int_field) written as
// whole words built in registers: the value's digits zero-filled to 24,
// blanks and the sign or prefix merged in by masks, so that neither the
// digit count nor the sign costs a branch, and the field's bytes are stored
// exactly, nothing around them touched.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "dump/render/fast/digits.h"
#include "dump/render/fast/int_format.h"

namespace int_field_detail {

constexpr uint64_t blanks = 0x2020202020202020;
constexpr uint64_t zeros = 0x3030303030303030;

// The bytes of a word from byte `from` on; none when from >= 8. Looked up:
// `from` follows the digit count, which a branch would keep guessing.
inline uint64_t bytes_from(int from) {
    static constexpr uint64_t masks[9] = {~0ull,          ~0ull << 8,  ~0ull << 16, ~0ull << 24, ~0ull << 32,
                                          ~0ull << 40,    ~0ull << 48, ~0ull << 56, 0};
    return masks[std::clamp(from, 0, 8)];
}

// The n (below 8) lowest bytes of w, exactly.
inline void store_low_bytes(char* out, uint64_t w, int n) {
    if (n & 4) {
        const uint32_t x = static_cast<uint32_t>(w);
        std::memcpy(out, &x, 4);
        out += 4;
        w >>= 32;
    }
    if (n & 2) {
        const uint16_t x = static_cast<uint16_t>(w);
        std::memcpy(out, &x, 2);
        out += 2;
        w >>= 16;
    }
    if (n & 1) *out = static_cast<char>(w);
}

// The 24 digits of v, zero-filled, the most significant first.
template <unsigned bytes, unsigned base, bool upper>
inline void digits24(uint64_t v, uint64_t s[3], const digit_tables& t) {
    if constexpr (base == 10) {
        if constexpr (bytes <= 2) {
            s[0] = s[1] = zeros;
            s[2] = eight_digits<10, false>(v, t);
        } else if constexpr (bytes == 4) {
            s[0] = zeros;
            s[1] = eight_digits<10, false>(v / 100000000, t);
            s[2] = eight_digits<10, false>(v % 100000000, t);
        } else {
            const uint64_t low16 = v % 10000000000000000ull;
            s[0] = eight_digits<10, false>(v / 10000000000000000ull, t);
            s[1] = eight_digits<10, false>(low16 / 100000000, t);
            s[2] = eight_digits<10, false>(low16 % 100000000, t);
        }
    } else if constexpr (base == 16) {
        s[0] = zeros;
        s[1] = eight_digits<16, upper>(v >> 32, t);
        s[2] = eight_digits<16, upper>(v & 0xffffffff, t);
    } else {
        s[0] = eight_digits<8, false>(v >> 48, t);
        s[1] = eight_digits<8, false>((v >> 24) & 0xffffff, t);
        s[2] = eight_digits<8, false>(v & 0xffffff, t);
    }
}

}  // namespace int_field_detail

// Whether write_int_words can write the field.
inline bool int_words_fit(const int_field& f) {
    // The masks take a word's lowest byte as its first.
    if constexpr (std::endian::native == std::endian::big) return false;
    if (f.conv.minus || f.length > 32 || f.conv.precision > 24) return false;
    return !(f.conv.zero && f.conv.precision < 0) || f.length <= 24;
}

// Writes v into the field's `length` bytes at out. For values `bytes` wide
// in `base`, in fields of at most 8 * words bytes; the field must fit
// (int_words_fit).
template <unsigned bytes, unsigned base, bool upper, int words>
inline void write_int_words(char* out, const int_field& f, uint64_t v, const digit_tables& t) {
    using namespace int_field_detail;
    const int_conv& c = f.conv;
    // The sign or prefix, its bytes repeated so that a mask can pick them
    // at any place.
    uint64_t magnitude = v;
    int prefix_len = 0;
    uint64_t pair = 0;
    if (c.is_signed()) {
        const bool negative = static_cast<int64_t>(v) < 0;
        magnitude = negative ? 0 - v : v;
        const char sign = negative ? '-' : c.plus ? '+' : c.space ? ' ' : 0;
        prefix_len = sign != 0;
        pair = static_cast<unsigned char>(sign) * 0x0101;
    } else if (base == 16 && c.hash) {
        prefix_len = magnitude != 0 ? 2 : 0;
        pair = '0' | (upper ? 'X' : 'x') << 8;
    }
    int shown;
    if (c.zero && c.precision < 0) {
        shown = f.length - prefix_len;
    } else {
        int n = magnitude == 0 && c.precision == 0 ? 0
                : base == 10                       ? decimal_digit_count(magnitude)
                : base == 16 ? (67 - __builtin_clzll(magnitude | 1)) / 4
                             : (66 - __builtin_clzll(magnitude | 1)) / 3;
        // '#' with o: the first digit printed is 0.
        if (base == 8 && c.hash) n = magnitude ? n + 1 : 1;
        shown = c.precision > n ? c.precision : n;
    }

    // The value as it ends the field, in 32 bytes: a word of blanks, then
    // the 24 digit places, where the digits, the sign and blanks are merged.
    // Only the last `words` words hold the field.
    uint64_t e[5];
    e[0] = blanks;
    digits24<bytes, base, upper>(magnitude, e + 1, t);
    e[4] = blanks;
    const int digits_at = 32 - shown, prefix_at = digits_at - prefix_len;
    // Starting at an even place, the pair's first byte falls on even bytes.
    const uint64_t patterns[2] = {pair * 0x0001000100010001, (pair >> 8 | (pair & 0xff) << 8) * 0x0001000100010001};
    const uint64_t prefix = patterns[prefix_at & 1];
    for (int k = 4 - words; k < 4; ++k) {
        const uint64_t digit_mask = bytes_from(digits_at - 8 * k);
        const uint64_t prefix_mask = bytes_from(prefix_at - 8 * k) & ~digit_mask;
        e[k] = (e[k] & digit_mask) | (prefix & prefix_mask) | (blanks & ~(digit_mask | prefix_mask));
    }

    // The field is the last `length` of those bytes.
    const int skip = 32 - f.length;
    const int shift = 8 * (skip % 8);
    int left = f.length;
    for (int k = 4 - words; k < 4 && left > 0; ++k) {
        if (k < skip / 8) continue;
        const uint64_t word = shift ? (e[k] >> shift | e[k + 1] << (64 - shift)) : e[k];
        if (left >= 8) std::memcpy(out, &word, 8);
        else store_low_bytes(out, word, left);
        left -= 8;
        out += 8;
    }
}

// How many words write_int_words needs for the field.
inline int int_words_of(const int_field& f) { return f.length <= 8 ? 1 : f.length <= 16 ? 2 : 4; }
