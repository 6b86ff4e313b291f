#pragma once
// Plain digits without printf: eight digits of a value built in one 64-bit
// word, the most significant digit in the lowest byte (the first in memory).
#include <cstdint>

// Four-digit texts of 0..9999 and four octal digits of 0..07777, for
// eight digits in two lookups.
struct digit_tables {
    uint32_t decimal[10000];
    uint32_t octal[4096];
    digit_tables() {
        for (uint32_t i = 0; i < 10000; ++i)
            decimal[i] = ('0' + i / 1000) | ('0' + i / 100 % 10) << 8 | ('0' + i / 10 % 10) << 16 | ('0' + i % 10) << 24;
        for (uint32_t i = 0; i < 4096; ++i)
            octal[i] = ('0' + (i >> 9)) | ('0' + (i >> 6 & 7)) << 8 | ('0' + (i >> 3 & 7)) << 16 | ('0' + (i & 7)) << 24;
    }
};

inline const digit_tables& digit_table() {
    static const digit_tables t;
    return t;
}

// Eight digits of v (below base^8), the most significant in the lowest byte.
template <unsigned base, bool upper>
inline uint64_t eight_digits(uint64_t v, const digit_tables& t) {
    if constexpr (base == 16) {
        uint64_t x = v & 0xffffffffu;
        x = (x | (x << 16)) & 0x0000ffff0000ffffu;
        x = (x | (x << 8)) & 0x00ff00ff00ff00ffu;
        x = (x | (x << 4)) & 0x0f0f0f0f0f0f0f0fu;
        x = __builtin_bswap64(x);
        uint64_t letters = ((x + 0x0606060606060606u) >> 4) & 0x0101010101010101u;
        return x + 0x3030303030303030u + letters * (upper ? 7 : 39);
    } else if constexpr (base == 8) {
        return uint64_t{t.octal[(v >> 12) & 07777]} | uint64_t{t.octal[v & 07777]} << 32;
    } else {
        uint32_t w = static_cast<uint32_t>(v);
        return uint64_t{t.decimal[w / 10000]} | uint64_t{t.decimal[w % 10000]} << 32;
    }
}
