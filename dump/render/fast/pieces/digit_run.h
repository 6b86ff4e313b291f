// SPDX-License-Identifier: MIT
#pragma once
// The decimal digits of a value of up to 24 digits as up to three words of
// eight, built in registers and written with plain stores, a decimal point
// among them where asked. Reading back digits just stored, to move them
// around a point, would wait for the stores to land; writing each word in
// place does not.
#include <cstdint>
#include <cstring>

#include "dump/render/fast/digits.h"

// Kept in registers: the words are never picked by a computed index.
struct digit_run {
    uint64_t w0 = 0, w1 = 0, w2 = 0;  // digits, the first in the lowest byte
    int l0 = 0, l1 = 0, l2 = 0;       // digits in each; only w0 may have fewer than 8, and w1, w2 none
};

// The `count` digits of n (below 10^count; count 1 to 24), zeros in front.
inline digit_run digits_of(uint64_t n, int count) {
    const digit_tables& t = digit_table();
    digit_run r;
    if (count > 16) {
        // Each word from n itself, not from the rest of the one before: the
        // three are made side by side.
        r.w0 = eight_digits<10, false>(n / 10000000000000000, t) >> (8 * (24 - count));
        r.l0 = count - 16;
        r.w1 = eight_digits<10, false>(n / 100000000 % 100000000, t);
        r.w2 = eight_digits<10, false>(n % 100000000, t);
        r.l1 = r.l2 = 8;
    } else if (count > 8) {
        r.w0 = eight_digits<10, false>(n / 100000000, t) >> (8 * (16 - count));
        r.l0 = count - 8;
        r.w1 = eight_digits<10, false>(n % 100000000, t);
        r.l1 = 8;
    } else {
        r.w0 = eight_digits<10, false>(n, t) >> (8 * (8 - count));
        r.l0 = count;
    }
    return r;
}

// One word of a run (see write_run): its digits up to `shown`, the point
// where `split` falls in them.
inline char* write_word(char* p, uint64_t word, int length, int& shown, int& split, const char* point,
                        size_t point_len) {
    const int len = length < shown ? length : shown;
    if (split >= 0 && split <= len) {  // at most once: split is then -1
        store_digits(p, word);
        p += split;
        std::memcpy(p, point, 8);
        p += point_len;
        // The rest of the word; a shift by 64 would keep it whole.
        store_digits(p, split == 8 ? 0 : word >> (8 * split));
        p += len - split;
        split = -1;
    } else {
        store_digits(p, word);
        p += len;
        split -= len;
    }
    shown -= len;
    return p;
}

// The first `shown` digits of the run with `point` (point_len bytes, 8
// readable) after the first `split` of them; no point when split is past
// shown. Stores up to 16 bytes past the end.
inline char* write_run(char* p, const digit_run& r, int shown, int split, const char* point, size_t point_len) {
    p = write_word(p, r.w0, r.l0, shown, split, point, point_len);
    if (shown > 0) p = write_word(p, r.w1, r.l1, shown, split, point, point_len);
    if (shown > 0) p = write_word(p, r.w2, r.l2, shown, split, point, point_len);
    return p;
}

// All the run's digits, the point after the first one when asked. Stores
// up to 24 bytes past the end.
inline char* write_run_point_after_first(char* p, const digit_run& r, bool point, const char* point_bytes,
                                         size_t point_len) {
    *p++ = static_cast<char>(r.w0);
    if (point) {
        std::memcpy(p, point_bytes, 8);
        p += point_len;
    }
    // Unused words are empty: their stores are overwritten.
    store_digits(p, r.w0 >> 8);
    p += r.l0 - 1;
    store_digits(p, r.w1);
    p += r.l1;
    store_digits(p, r.w2);
    return p + r.l2;
}

// The zero digits at the end of a word of `length` digits (all of them, and
// so 0 for an empty word, when it has no other).
inline int word_trailing_zeros(uint64_t word, int length) {
    // Digit bytes less '0': a zero byte for each zero digit.
    const uint64_t used = length == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * length)) - 1;
    const uint64_t v = (word ^ 0x3030303030303030) & used;
    return v ? (__builtin_clzll(v) - 8 * (8 - length)) / 8 : length;
}

// How many of the run's last digits are zeros, up to all but the first.
inline int trailing_zeros(const digit_run& r) {
    const int z2 = word_trailing_zeros(r.w2, r.l2);
    if (z2 < r.l2) return z2;
    const int z1 = word_trailing_zeros(r.w1, r.l1);
    if (z1 < r.l1) return r.l2 + z1;
    const int z0 = word_trailing_zeros(r.w0, r.l0);
    return r.l2 + r.l1 + (z0 < r.l0 ? z0 : z0 - 1);  // every digit a zero: the value 0 keeps one
}
