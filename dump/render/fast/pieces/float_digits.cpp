// SPDX-License-Identifier: MIT
#include "dump/render/fast/pieces/float_digits.h"

#include <cstring>

#include "dump/render/fast/pieces/uint128.h"

namespace {

using u128 = uint128;

struct power_tables {
    u128 ten[39];   // 10^38 is the largest below 2^128 that a float's scale needs
    u128 five[45];  // m * 5^44 stays below 2^127 for m below 2^24
    constexpr power_tables() : ten(), five() {
        ten[0] = 1;
        for (int i = 1; i < 39; ++i) ten[i] = ten[i - 1] * 10;
        five[0] = 1;
        for (int i = 1; i < 45; ++i) five[i] = five[i - 1] * 5;
    }
};
constexpr power_tables powers;

// Where a remainder lies against half of the divisor.
enum class half { below, at, above };

template <typename U>
half against_half(U remainder, U divisor) {
    const U twice = remainder * 2;  // remainder < divisor < 2^127
    return twice < divisor ? half::below : twice == divisor ? half::at : half::above;
}

// floor(m * 2^q * 10^k) and where the rest lies; false when out of reach.
bool scale(uint64_t m, int q, int k, uint64_t& floor, half& rest) {
    if (q >= 0) {
        const u128 num = static_cast<u128>(m) << q;  // a float is below 2^128
        if (k >= 0) {
            // Only values below 10^17 are scaled up, to at most 18 digits.
            floor = static_cast<uint64_t>(num * powers.ten[k]);
            rest = half::below;
            return true;
        }
        if (-k > 38) return false;
        if (q <= 40 && -k <= 19) {
            // Within 64 bits, where division is much cheaper.
            const uint64_t num64 = m << q, den64 = static_cast<uint64_t>(powers.ten[-k]);
            floor = num64 / den64;
            rest = against_half(num64 - floor * den64, den64);
            return true;
        }
        const u128 den = powers.ten[-k];
        const u128 n = num / den;
        floor = static_cast<uint64_t>(n);
        rest = against_half(num - n * den, den);
        return true;
    }
    const int s = -q;
    if (k >= 0) {
        if (k > 44) return false;
        // m * 10^k / 2^s = m * 5^k / 2^(s - k)
        const u128 num = m * powers.five[k];
        const int shift = s - k;
        if (shift <= 0) {
            floor = static_cast<uint64_t>(num << -shift);
            rest = half::below;
            return true;
        }
        if (shift >= 127) return false;
        const u128 mask = (static_cast<u128>(1) << shift) - 1;
        floor = static_cast<uint64_t>(num >> shift);
        rest = against_half(num & mask, mask + 1);
        return true;
    }
    // A value of more integer digits than wanted has fewer than 24 binary
    // fraction digits, so the divisor stays small.
    if (s >= 24 || -k > 9) return false;
    const uint64_t den = (uint64_t{1} << s) * static_cast<uint64_t>(powers.ten[-k]);
    floor = m / den;
    rest = against_half(m - floor * den, den);
    return true;
}

}  // namespace

bool round_float(float a, int count, float_decimal& out) {
    uint32_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    const uint32_t biased = bits >> 23;
    const uint64_t m = biased ? (bits & 0x7fffff) | 0x800000 : bits & 0x7fffff;
    const int q = biased ? static_cast<int>(biased) - 150 : -149;
    // 2^e2 <= a < 2^(e2 + 1), so the decimal exponent is floor(e2 * log10 2)
    // or one more.
    const int e2 = q + 63 - __builtin_clzll(m);
    int exponent = (e2 * 78913) >> 18;
    const uint64_t low = static_cast<uint64_t>(powers.ten[count - 1]);
    const uint64_t high = static_cast<uint64_t>(powers.ten[count]);
    uint64_t n;
    half rest;
    if (!scale(m, q, count - 1 - exponent, n, rest)) return false;
    if (n >= high) {
        ++exponent;
        if (!scale(m, q, count - 1 - exponent, n, rest)) return false;
    }
    if (n < low || n >= high) return false;
    if (rest == half::above || (rest == half::at && (n & 1))) ++n;
    out.carried = n == high;
    if (out.carried) {
        n = low;
        ++exponent;
    }
    out.significand = n;
    out.exponent = exponent;
    return true;
}

