// SPDX-License-Identifier: MIT
#pragma once
// A binary value m * 2^e times a power of ten, 10^k: its integer part and
// where the rest lies, from one product with the power cut to 128 bits. The
// cut leaves the product a little below the exact one; where that could
// change the answer (the rest at a hair from a half or from the next
// integer) it says so, and the caller takes an exact path. Powers 10^0 to
// 10^55 fit 128 bits whole, so their products are exact and always answer.
#include <cstdint>

#include "dump/render/fast/pieces/pow10_table.h"
#include "dump/render/fast/pieces/uint128.h"

enum class decimal_rest { zero, below_half, half, above_half };

struct scaled_decimal {
    uint64_t whole = 0;
    decimal_rest rest = decimal_rest::zero;

    // Rounded to nearest, ties to even, as the C library rounds.
    uint64_t rounded() const {
        return whole + (rest == decimal_rest::above_half || (rest == decimal_rest::half && (whole & 1)));
    }
};

// m: with its top bit set. False when the rest cannot be told, when the
// integer part may reach 2^63 or when k is past the table.
inline bool scale_decimal(uint64_t m, int e, int k, scaled_decimal& out) {
    if (k < pow10_min || k > pow10_max) return false;
    const pow10_entry& ten = pow10_table[k - pow10_min];
    // m * T in three words w2 w1 w0, its top bit at bit 190 or 191.
    const uint128 low = uint128(m) * uint128(ten.lo), high = uint128(m) * uint128(ten.hi);
    const uint64_t w0 = static_cast<uint64_t>(low);
    const uint128 middle = uint128(static_cast<uint64_t>(high)) + (low >> 64);
    const uint64_t w1 = static_cast<uint64_t>(middle);
    const uint64_t w2 = static_cast<uint64_t>(high >> 64) + static_cast<uint64_t>(middle >> 64);
    // The value is the product over 2^(128 + r): for r in 1..63 its integer
    // part is the top of w2, for r = 64 it is 0.
    const int r = -(e + ten.exponent) - 128;
    if (r < 1) return false;
    if (r > 64) {
        out = {0, decimal_rest::below_half};  // the product, below 2^192, over 2^193 or more
        return true;
    }
    const uint64_t mask = r == 64 ? ~uint64_t{0} : (uint64_t{1} << r) - 1;
    const uint64_t whole = r == 64 ? 0 : w2 >> r;
    // The rest is rest_hi w1 w0 out of 2^(r + 128); a half is half_hi 0 0.
    const uint64_t rest_hi = w2 & mask, half_hi = uint64_t{1} << (r - 1);
    decimal_rest kind;
    if (k >= 0 && k <= 55) {
        // The product is exact.
        if (rest_hi != half_hi) kind = rest_hi < half_hi ? (rest_hi | w1 | w0 ? decimal_rest::below_half : decimal_rest::zero)
                                                        : decimal_rest::above_half;
        else kind = w1 | w0 ? decimal_rest::above_half : decimal_rest::half;
    } else if (rest_hi + 1 < half_hi) {
        // The exact product is above this one by less than m, less than one
        // unit of w1: the exact rest lies above rest_hi w1, below two units
        // more. Not 0 then, unless the exact value is the next integer.
        kind = decimal_rest::below_half;
    } else if (rest_hi > half_hi && rest_hi < mask) {
        kind = decimal_rest::above_half;
    } else {
        // At a few units of w1 from a half or the next integer.
        const uint128 rest = uint128(rest_hi) << 64 | uint128(w1);
        const uint128 half = uint128(half_hi) << 64;
        const uint128 top = (uint128(mask) << 64) | uint128(~uint64_t{0});
        if (rest >= top - 1) return false;
        if (rest + 2 <= half) kind = decimal_rest::below_half;
        else if (rest > half || (rest == half && w0 != 0)) kind = decimal_rest::above_half;
        else return false;
    }
    out = {whole, kind};
    return true;
}
