// SPDX-License-Identifier: MIT
#pragma once
// The leading decimal digits of a double (or a float widened to one),
// rounded exactly as the C library rounds (to nearest, ties to even), from
// one product with a cached power of ten; where that cannot decide the
// rounding the callers take the exact formatter.
#include <cstdint>
#include <cstring>

#include "dump/render/fast/pieces/decimal_scale.h"

struct float_decimal {
    uint64_t significand = 0;  // exactly `count` digits
    int exponent = 0;          // of the first digit: the value is about significand * 10^(exponent - count + 1)
    bool carried = false;      // rounding carried into a new digit (9.96 to 2 digits: 10, exponent 1)
};

// Up to 17 digits, %.17g, which shows every double exactly enough to read it back.
constexpr int max_float_digits = 17;

namespace detail {

inline constexpr uint64_t powers_of_ten[19] = {1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull,
                                               10000000ull, 100000000ull, 1000000000ull, 10000000000ull,
                                               100000000000ull, 1000000000000ull, 10000000000000ull,
                                               100000000000000ull, 1000000000000000ull, 10000000000000000ull,
                                               100000000000000000ull, 1000000000000000000ull};

// A double as m * 2^e, m with its top bit set, and floor(log10 a); a not 0.
struct binary_double {
    uint64_t m;
    int e;
    int decimal_exponent;
};

inline binary_double split(double a) {
    uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    const uint64_t biased = bits >> 52;
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    const uint64_t m = biased ? fraction | uint64_t{1} << 52 : fraction;
    const int lead = __builtin_clzll(m);
    binary_double b;
    b.m = m << lead;
    b.e = (biased ? static_cast<int>(biased) - 1075 : -1074) - lead;
    // 2^e2 <= a < 2^(e2 + 1): floor(log10 2^e2), which e2 * log10 2 to 18
    // bits gives, or one more when a reaches the next power of ten. The
    // table is indexed by e2, not by that exponent: its load then need not
    // wait for the multiplication.
    const int e2 = b.e + 63;
    const int x = (e2 * 78913) >> 18;
    const bool reached = b.m >= next_power_of_ten[e2 - binary_exponent_min];
    b.decimal_exponent = x + reached;
    return b;
}

}  // namespace detail

// a: positive and finite; count: 1 to max_float_digits. Fails (false) where
// the product cannot decide the rounding: values at or a hair from a tie
// or a power of ten, mostly.
inline bool round_double(double a, int count, float_decimal& out) {
    const detail::binary_double b = detail::split(a);
    int exponent = b.decimal_exponent;
    uint64_t n;
    if (!scale_round(b.m, b.e, count - 1 - exponent, n)) return false;
    const uint64_t low = detail::powers_of_ten[count - 1], high = detail::powers_of_ten[count];
    if (n < low || n > high) return false;  // not seen: the exponent is exact
    // Rounding carried into a new digit.
    out.carried = n == high;
    out.significand = out.carried ? low : n;
    out.exponent = exponent + out.carried;
    return true;
}

// a * 10^precision rounded to an integer: the digits of "%.<precision>f".
// a: positive and finite; precision: 0 or more. Fails (false) when the
// result may have more than max_fixed_digits digits, or as round_double.
constexpr int max_fixed_digits = 18;
inline bool round_fixed(double a, int precision, uint64_t& out) {
    const detail::binary_double b = detail::split(a);
    if (b.decimal_exponent + 1 + precision > max_fixed_digits) return false;
    return scale_round(b.m, b.e, precision, out);
}
