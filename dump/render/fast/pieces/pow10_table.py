#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes pow10_table.h: 10^k for k in [MIN, MAX] as a 128-bit significand
T (top bit set), 10^k = (T + d) * 2^t with 0 <= d < 1 and
t = floor(k * log2 10) - 127: T is the power cut to 128 bits, never rounded
up, so a product with it is never above the exact one. And for each binary
exponent e2 of a double, the smallest 64-bit significand m (top bit set)
with m * 2^(e2 - 63) at or above the one power of ten that may lie in
[2^e2, 2^(e2 + 1)).

    python3 dump/render/fast/pieces/pow10_table.py > dump/render/fast/pieces/pow10_table.h
"""

from fractions import Fraction

MIN, MAX = -310, 342
E2_MIN, E2_MAX = -1074, 1023


def entry(k):
    if k >= 0:
        p = 10**k
        t = p.bit_length() - 128
        significand = p >> t if t >= 0 else p << -t
    else:
        d = 10**-k
        # 2^s / d with s so that the quotient has 128 bits.
        s = d.bit_length() + 127
        significand = (1 << s) // d
        if significand.bit_length() == 127:
            s += 1
            significand = (1 << s) // d
        t = -s
    assert significand.bit_length() == 128
    return significand, t


def main():
    print("// SPDX-License-Identifier: MIT")
    print("// Made by pow10_table.py; do not edit.")
    print("#pragma once")
    print("#include <cstdint>")
    print()
    print(f"constexpr int pow10_min = {MIN}, pow10_max = {MAX};")
    print()
    print("struct pow10_entry {")
    print("    uint64_t hi, lo;  // the 128-bit significand")
    print("};")
    print()
    print("// The exponent t of the significand's lowest bit: floor(k * log2 10) - 127.")
    print("constexpr int pow10_exponent(int k) { return ((k * 1741647) >> 19) - 127; }")
    print()
    print("inline constexpr pow10_entry pow10_table[] = {")
    for k in range(MIN, MAX + 1):
        significand, t = entry(k)
        hi, lo = significand >> 64, significand & (2**64 - 1)
        assert t == ((k * 1741647) >> 19) - 127
        print(f"    {{0x{hi:016x}, 0x{lo:016x}}},  // 1e{k}")
    print("};")
    print()
    print(f"constexpr int binary_exponent_min = {E2_MIN}, binary_exponent_max = {E2_MAX};")
    print()
    print("// floor(log10 2^e2) is (e2 * 78913) >> 18 here; a value of that binary")
    print("// exponent has one more decimal digit before the point when its")
    print("// significand is at or above this.")
    print("inline constexpr uint64_t next_power_of_ten[] = {")
    for e2 in range(E2_MIN, E2_MAX + 1):
        x = (e2 * 78913) >> 18
        # 10^(x + 1) over 2^(e2 - 63), rounded up; none below 2^64 means never.
        power = Fraction(10) ** (x + 1) / Fraction(2) ** (e2 - 63)
        m = -(-power.numerator // power.denominator)
        assert m >= 2**63
        print(f"    0x{min(m, 2**64 - 1):016x},  // 2^{e2}")
    print("};")


main()
