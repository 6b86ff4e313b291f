// SPDX-License-Identifier: MIT
#include "dump/render/fast/pieces/decimal_scale.h"

bool detail::round_near_half(uint64_t w2, uint64_t w1, uint64_t w0, int r, bool exact, uint64_t& rounded) {
    const uint64_t mask = r == 64 ? ~uint64_t{0} : (uint64_t{1} << r) - 1;
    const uint64_t whole = r == 64 ? 0 : w2 >> r;
    const uint64_t rest_hi = w2 & mask, half_hi = uint64_t{1} << (r - 1);
    if (exact) {
        // Ties go to the even integer.
        const bool up = rest_hi > half_hi || (rest_hi == half_hi && ((w1 | w0) != 0 || (whole & 1)));
        rounded = whole + up;
        return true;
    }
    // In units of w1 the exact rest lies in [rest, rest + 2), and it is not
    // 0 unless the exact value is the next integer.
    const uint128 rest = uint128(rest_hi) << 64 | uint128(w1);
    const uint128 half = uint128(half_hi) << 64;
    const uint128 top = (uint128(mask) << 64) | uint128(~uint64_t{0});
    if (rest >= top - 1) return false;
    if (rest + 2 <= half) rounded = whole;
    else if (rest > half || (rest == half && w0 != 0)) rounded = whole + 1;
    else return false;
    return true;
}
