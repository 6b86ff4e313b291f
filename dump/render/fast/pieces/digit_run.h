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

struct digit_run {
    uint64_t word[3] = {0, 0, 0};  // digits, the first in the lowest byte
    int length[3] = {0, 0, 0};     // digits in each word; only the first may have fewer than 8
    int last = 0;                  // the last word used
};

// The `count` digits of n (below 10^count; count 1 to 24), zeros in front.
inline digit_run digits_of(uint64_t n, int count) {
    digit_run r;
    int i = 0;
    if (count > 16) {
        r.word[i] = eight_digits<10, false>(n / 10000000000000000, digit_table()) >> (8 * (24 - count));
        r.length[i++] = count - 16;
        n %= 10000000000000000;
        count = 16;
    }
    if (count > 8) {
        r.word[i] = eight_digits<10, false>(n / 100000000, digit_table()) >> (8 * (16 - count));
        r.length[i++] = count - 8;
        n %= 100000000;
        count = 8;
    }
    r.word[i] = eight_digits<10, false>(n, digit_table()) >> (8 * (8 - count));
    r.length[i] = count;
    r.last = i;
    return r;
}

// The first `shown` digits of the run with `point` (point_len bytes, 8
// readable) after the first `split` of them; no point when split is past
// shown. Stores up to 16 bytes past the end.
inline char* write_run(char* p, const digit_run& r, int shown, int split, const char* point, size_t point_len) {
    for (int i = 0; i < 3 && shown > 0; ++i) {
        const int len = r.length[i] < shown ? r.length[i] : shown;
        if (split >= 0 && split <= len) {  // at most once: split is then -1
            store_digits(p, r.word[i]);
            p += split;
            std::memcpy(p, point, 8);
            p += point_len;
            // The rest of the word; a shift by 64 would keep it whole.
            store_digits(p, split == 8 ? 0 : r.word[i] >> (8 * split));
            p += len - split;
            split = -1;
        } else {
            store_digits(p, r.word[i]);
            p += len;
            split -= len;
        }
        shown -= len;
    }
    return p;
}

// All the run's digits, the point after the first one when asked. Stores
// up to 24 bytes past the end.
inline char* write_run_point_after_first(char* p, const digit_run& r, bool point, const char* point_bytes,
                                         size_t point_len) {
    *p++ = static_cast<char>(r.word[0]);
    if (point) {
        std::memcpy(p, point_bytes, 8);
        p += point_len;
    }
    // Unused words are empty: their stores are overwritten.
    store_digits(p, r.word[0] >> 8);
    p += r.length[0] - 1;
    store_digits(p, r.word[1]);
    p += r.length[1];
    store_digits(p, r.word[2]);
    return p + r.length[2];
}

// How many of the run's last digits are zeros, up to all but the first.
inline int trailing_zeros(const digit_run& r) {
    int zeros = 0;
    for (int i = r.last; i >= 0; --i) {
        // Digit bytes less '0': a zero byte for each zero digit.
        const uint64_t used = r.length[i] == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * r.length[i])) - 1;
        const uint64_t v = (r.word[i] ^ 0x3030303030303030) & used;
        if (v != 0) return zeros + (__builtin_clzll(v) - 8 * (8 - r.length[i])) / 8;
        zeros += r.length[i];
    }
    return zeros - 1;  // every digit a zero: the value 0 keeps one
}
