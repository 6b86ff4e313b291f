// SPDX-License-Identifier: MIT
#pragma once
// Plain digits without printf: eight digits of a value built in one 64-bit
// word, the most significant digit in the lowest byte (the first written).
#include <bit>
#include <cstdint>
#include <cstring>

// Four-digit texts of 0..9999 and four octal digits of 0..07777, for eight
// digits in two lookups; two hexadecimal digits of each byte value.
struct digit_tables {
    uint32_t decimal[10000];
    uint32_t octal[4096];
    uint16_t hex_lower[256], hex_upper[256];
    constexpr digit_tables() : decimal(), octal(), hex_lower(), hex_upper() {
        for (uint32_t i = 0; i < 10000; ++i)
            decimal[i] = ('0' + i / 1000) | ('0' + i / 100 % 10) << 8 | ('0' + i / 10 % 10) << 16 | ('0' + i % 10) << 24;
        for (uint32_t i = 0; i < 4096; ++i)
            octal[i] = ('0' + (i >> 9)) | ('0' + (i >> 6 & 7)) << 8 | ('0' + (i >> 3 & 7)) << 16 | ('0' + (i & 7)) << 24;
        for (uint32_t i = 0; i < 256; ++i) {
            hex_lower[i] = static_cast<uint16_t>("0123456789abcdef"[i >> 4] | "0123456789abcdef"[i & 15] << 8);
            hex_upper[i] = static_cast<uint16_t>("0123456789ABCDEF"[i >> 4] | "0123456789ABCDEF"[i & 15] << 8);
        }
    }
};

// Made by the compiler: no start-up cost and no guard on use.
inline constexpr digit_tables digit_table_data{};
inline const digit_tables& digit_table() { return digit_table_data; }

// Eight digits of v (below base^8), the most significant in the lowest byte.
template <unsigned base, bool upper>
__attribute__((always_inline)) inline uint64_t eight_digits(uint64_t v, const digit_tables& t) {
    if constexpr (base == 16) {
        const uint16_t* pairs = upper ? t.hex_upper : t.hex_lower;
        return uint64_t{pairs[(v >> 24) & 255]} | uint64_t{pairs[(v >> 16) & 255]} << 16 |
               uint64_t{pairs[(v >> 8) & 255]} << 32 | uint64_t{pairs[v & 255]} << 48;
    } else if constexpr (base == 8) {
        return uint64_t{t.octal[(v >> 12) & 07777]} | uint64_t{t.octal[v & 07777]} << 32;
    } else {
        uint32_t w = static_cast<uint32_t>(v);
        return uint64_t{t.decimal[w / 10000]} | uint64_t{t.decimal[w % 10000]} << 32;
    }
}

// Writes a digit word, its lowest byte first: a plain copy of the word does
// that only on a little-endian host.
inline void store_digits(char* out, uint64_t w) {
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
    std::memcpy(out, &w, 8);
}

// How many decimal digits v has (at least one).
inline int decimal_digit_count(uint64_t v) {
    static constexpr uint64_t powers[20] = {1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull,
                                            10000000ull, 100000000ull, 1000000000ull, 10000000000ull,
                                            100000000000ull, 1000000000000ull, 10000000000000ull,
                                            100000000000000ull, 1000000000000000ull, 10000000000000000ull,
                                            100000000000000000ull, 1000000000000000000ull,
                                            10000000000000000000ull};
    v |= 1;  // 0 has one digit, as 1 has
    // bits * log10(2) is the count or one more than it.
    const int guess = ((64 - __builtin_clzll(v)) * 1233 >> 12) + 1;
    return guess - (v < powers[guess - 1]);
}
