// SPDX-License-Identifier: MIT
#pragma once
// A binary value m * 2^e times a power of ten, 10^k, rounded to an integer,
// from one product with the power cut to 128 bits. The cut leaves the
// product a little below the exact one; where that could change the answer
// (the rest at a hair from a half or from the next integer) it says so, and
// the caller takes an exact path.
#include <cstdint>

#include "dump/render/fast/pieces/pow10_table.h"
#include "dump/render/fast/pieces/uint128.h"

namespace detail {
// The rounding of a product w2 w1 w0 over 2^(128 + r), r in 1..64, whose
// rest lies at or next to a half or the next integer (or anywhere: it is
// only slower); exact: the product has no error.
bool round_near_half(uint64_t w2, uint64_t w1, uint64_t w0, int r, bool exact, uint64_t& rounded);
}  // namespace detail

// m * 2^e * 10^k rounded to an integer, to nearest, ties to even, as the C
// library rounds; m with its top bit set. False when the rounding cannot be
// told, when the result may reach 2^63 or when k is past the table.
inline bool scale_round(uint64_t m, int e, int k, uint64_t& rounded) {
    if (k < pow10_min || k > pow10_max) return false;
    const pow10_entry& ten = pow10_table[k - pow10_min];
    // m * T in three words w2 w1 w0, its top bit at bit 190 or 191.
    const uint128 low = uint128(m) * uint128(ten.lo), high = uint128(m) * uint128(ten.hi);
    const uint64_t w0 = static_cast<uint64_t>(low);
    const uint128 middle = uint128(static_cast<uint64_t>(high)) + (low >> 64);
    const uint64_t w1 = static_cast<uint64_t>(middle);
    const uint64_t w2 = static_cast<uint64_t>(high >> 64) + static_cast<uint64_t>(middle >> 64);
    // The value is the product over 2^(128 + r). For r in 1..63 its integer
    // part is the top of w2; for r = 64 it is 0, and from 65 on the value
    // (the product is below 2^192) is below a half. Values that small are
    // rare, and kept off the common path.
    const int r = -(e + pow10_exponent(k)) - 128;
    const bool exact = k >= 0 && k <= 55;  // powers 10^0 to 10^55 fit 128 bits whole
    if (r < 1 || r > 63) {
        if (r < 1) return false;
        rounded = 0;
        return r > 64 || detail::round_near_half(w2, w1, w0, r, exact, rounded);
    }
    const uint64_t mask = (uint64_t{1} << r) - 1;
    const uint64_t whole = w2 >> r;
    // The rest is rest_hi w1 w0 out of 2^(r + 128); a half is half_hi 0 0.
    // The exact product is above this one by less than m, less than one unit
    // of w1, so the exact rest lies above rest_hi w1, below two units more:
    // only a rest_hi next to half_hi or at its largest leaves a doubt.
    // Tested so that the one branch is on the doubt, which is rare; the
    // side of the half is taken without one (it is a coin toss for random
    // values).
    const uint64_t rest_hi = w2 & mask, half_hi = uint64_t{1} << (r - 1);
    const bool doubt = (rest_hi - (half_hi - 1) <= 1) | (rest_hi == mask);
    if (!doubt) {
        rounded = whole + (rest_hi > half_hi);
        return true;
    }
    return detail::round_near_half(w2, w1, w0, r, exact, rounded);
}
