// SPDX-License-Identifier: MIT
#pragma once
// An unsigned 128-bit integer: the compiler's own where it has one, else
// two 64-bit halves with the few operations the float digits need (32-bit
// hosts have no 128-bit type).
#include <cstdint>

#if defined(__SIZEOF_INT128__)
// Provides unsigned 128-bit arithmetic that wraps modulo 2^128. In the two-half form, operators
// return new values and move carries, borrows and shifted bits between the halves by hand; shift
// counts must lie in 0 to 127.
__extension__ typedef unsigned __int128 uint128;
#else
class uint128 {
public:
    constexpr uint128(uint64_t v = 0) : hi_(0), lo_(v) {}
    constexpr explicit operator uint64_t() const { return lo_; }

    friend constexpr uint128 operator+(uint128 a, uint128 b) {
        const uint64_t lo = a.lo_ + b.lo_;
        // A wrapped low sum is smaller than either operand: 2^64-1 plus 1 leaves lo = 0, which
        // carries 1 into the high half.
        return {a.hi_ + b.hi_ + (lo < a.lo_), lo};
    }
    friend constexpr uint128 operator-(uint128 a, uint128 b) {
        return {a.hi_ - b.hi_ - (a.lo_ < b.lo_), a.lo_ - b.lo_};
    }
    // The low 128 bits of the product.
    friend constexpr uint128 operator*(uint128 a, uint128 b) {
        uint128 p = wide_product(a.lo_, b.lo_);
        // The cross products weigh 2^64, so their own overflow falls outside the result, as does
        // a.hi_ * b.hi_ entirely.
        p.hi_ += a.hi_ * b.lo_ + a.lo_ * b.hi_;
        return p;
    }
    friend constexpr uint128 operator<<(uint128 a, int s) {
        // Without this return, a zero count would reach the last line and shift a half by 64,
        // which is undefined.
        if (s == 0) return a;
        if (s >= 64) return {a.lo_ << (s - 64), 0};
        return {a.hi_ << s | a.lo_ >> (64 - s), a.lo_ << s};
    }
    friend constexpr uint128 operator>>(uint128 a, int s) {
        if (s == 0) return a;
        if (s >= 64) return {0, a.hi_ >> (s - 64)};
        return {a.hi_ >> s, a.lo_ >> s | a.hi_ << (64 - s)};
    }
    friend constexpr bool operator==(uint128 a, uint128 b) { return a.hi_ == b.hi_ && a.lo_ == b.lo_; }
    friend constexpr bool operator<(uint128 a, uint128 b) { return a.hi_ != b.hi_ ? a.hi_ < b.hi_ : a.lo_ < b.lo_; }
    friend constexpr bool operator>=(uint128 a, uint128 b) { return !(a < b); }
    friend constexpr bool operator>(uint128 a, uint128 b) { return b < a; }
    friend constexpr bool operator<=(uint128 a, uint128 b) { return !(b < a); }

    friend constexpr uint128 operator|(uint128 a, uint128 b) { return {a.hi_ | b.hi_, a.lo_ | b.lo_}; }

private:
    constexpr uint128(uint64_t hi, uint64_t lo) : hi_(hi), lo_(lo) {}
    static constexpr uint128 wide_product(uint64_t a, uint64_t b) {
        const uint64_t a0 = a & 0xffffffff, a1 = a >> 32, b0 = b & 0xffffffff, b1 = b >> 32;
        const uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        // Adds the three parts weighing 2^32. Each is below 2^32, so the sum fits in 64 bits, and
        // its upper half carries into the high word. For a = b = 2^64-1, middle is 2^32, carrying
        // 1.
        const uint64_t middle = (p00 >> 32) + (p01 & 0xffffffff) + (p10 & 0xffffffff);
        return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xffffffff)};
    }
    uint64_t hi_, lo_;
};
#endif
