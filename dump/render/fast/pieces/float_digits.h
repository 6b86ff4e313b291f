// SPDX-License-Identifier: MIT
#pragma once
// The leading decimal digits of a single-precision value, rounded exactly as
// the C library rounds (to nearest, ties to even), in integer arithmetic: a
// float is m * 2^q with m below 2^24, so its scaled value and the remainder
// fit 128 bits for all but the smallest values.
#include <cstdint>

struct float_decimal {
    uint64_t significand = 0;  // exactly `count` digits
    int exponent = 0;          // of the first digit: the value is about significand * 10^(exponent - count + 1)
    bool carried = false;      // rounding carried into a new digit (9.96 to 2 digits: 10, exponent 1)
};

// Up to 17 digits, %.17g, which shows every double exactly enough to read it back.
constexpr int max_float_digits = 17;

// a: positive and finite; count: 1 to max_float_digits. Fails (false) for
// values too small to scale in 128 bits, left to the general formatter.
bool round_float(float a, int count, float_decimal& out);

// The same for a double (or a float widened to one), from one product with
// a cached power of ten. Fails (false) where that cannot decide the
// rounding: values at or a hair from a tie or a power of ten, mostly.
bool round_double(double a, int count, float_decimal& out);

// a * 10^precision rounded to an integer: the digits of "%.<precision>f".
// a: positive and finite; precision: 0 or more. Fails (false) when the
// result may have more than max_fixed_digits digits, or as round_double.
constexpr int max_fixed_digits = 18;
bool round_fixed(double a, int precision, uint64_t& out);
