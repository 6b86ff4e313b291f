// SPDX-License-Identifier: MIT
#include "lib/size_arg.h"

#include <cctype>
#include <cerrno>
#include <cinttypes>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "lib/messages.h"

namespace {

constexpr uint64_t max_u64 = UINT64_MAX;

// An unsigned number of 128 bits, wide enough for the units of Z and Y
// (1024^8 = 2^80, 1000^8 = 10^24), so that a fraction of them is computed
// exactly instead of being refused. Made of two 64-bit halves because
// 32-bit hosts have no 128-bit integer type.
struct wide {
    uint64_t hi = 0, lo = 0;

    void multiply(uint32_t m) {
        const uint64_t low = (lo & 0xffffffff) * m, high = (lo >> 32) * m;
        const uint64_t sum = low + (high << 32);
        hi = hi * m + (high >> 32) + (sum < low);
        lo = sum;
    }
    void add(const wide& w) {
        lo += w.lo;
        hi += w.hi + (lo < w.lo);
    }
    // Long division, one bit at a time; d is not 0.
    wide divided_by(uint64_t d) const {
        wide q;
        uint64_t r = 0;
        for (int i = 127; i >= 0; --i) {
            const bool carry = r >> 63;
            r = r << 1 | ((i >= 64 ? hi >> (i - 64) : lo >> i) & 1);
            if (carry || r >= d) {
                r -= d;  // the true remainder is below d, so this wraps to it
                (i >= 64 ? q.hi : q.lo) |= uint64_t{1} << (i % 64);
            }
        }
        return q;
    }
    bool above(uint64_t limit) const { return hi != 0 || lo > limit; }
};

[[noreturn]] void fail(const char* text, const char* message, int code) {
    errno = code;
    err(EXIT_FAILURE, "%s: '%s'", message, text);
}

// strtoumax with the automatic base; ends the run when no digit was
// converted or the number does not fit.
uint64_t convert(const char* start, const char** end, const char* text, const char* message) {
    char* stop = nullptr;
    errno = 0;
    uintmax_t value = std::strtoumax(start, &stop, 0);
    int code = errno;
    if (stop == start) fail(text, message, code != 0 ? code : EINVAL);
    if (code != 0 && (value == 0 || value == UINTMAX_MAX)) fail(text, message, code);
    *end = stop;
    return value;
}

int suffix_power(char letter) {
    static constexpr char upper[] = "KMGTPEZY";
    static constexpr char lower[] = "kmgtpezy";
    for (int i = 0; upper[i] != '\0'; ++i)
        if (letter == upper[i] || letter == lower[i]) return i + 1;
    return 0;
}

// Adds the fraction digits to num: each digit adds the unit divided by the
// integer quotient of its place divisor and the digit.
uint64_t add_fraction(uint64_t num, uint64_t frac, uint64_t frac_zeros, uint64_t base, int power,
                      const char* text, const char* message) {
    wide unit;
    unit.lo = 1;
    for (int i = 0; i < power; ++i) unit.multiply(static_cast<uint32_t>(base));

    uint64_t frac_div = 10;
    while (frac_div <= frac) {
        if (frac_div <= max_u64 / 10)
            frac_div *= 10;
        else
            frac /= 10;
    }
    for (uint64_t i = 0; i < frac_zeros && frac != 0; ++i) {
        if (frac_div > max_u64 / 10)
            frac /= 10;
        else
            frac_div *= 10;
    }

    wide sum;
    sum.lo = num;
    uint64_t frac_pos = 1;
    do {
        uint64_t digit = frac % 10;
        uint64_t digit_div = frac_div / frac_pos;
        frac /= 10;
        if (digit != 0 && digit_div / digit != 0) sum.add(unit.divided_by(digit_div / digit));
        if (sum.above(max_u64)) fail(text, message, ERANGE);
        frac_pos *= 10;
    } while (frac != 0);
    return sum.lo;
}

}  // namespace

uint64_t size_arg_parse(const char* text, const char* message) {
    if (text == nullptr) fail("", message, EINVAL);
    if (*text == '\0') fail(text, message, EINVAL);

    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    if (*p == '-') fail(text, message, EINVAL);

    uint64_t num = convert(p, &p, text, message);
    if (*p == '\0') return num;

    uint64_t frac = 0;
    uint64_t frac_zeros = 0;
    uint64_t base = 0;
    for (;;) {
        // A decimal point, or a fraction of zeros, with nothing after it:
        // refused like a fraction without a suffix.
        if (*p == '\0') fail(text, message, EINVAL);
        if (p[1] == 'i' && (p[2] == 'B' || p[2] == 'b') && p[3] == '\0') {
            base = 1024;
            break;
        }
        if ((p[1] == 'B' || p[1] == 'b') && p[2] == '\0') {
            base = 1000;
            break;
        }
        if (p[1] == '\0') {
            base = 1024;
            break;
        }

        const char* point = std::localeconv()->decimal_point;
        size_t point_len = point != nullptr ? std::strlen(point) : 0;
        if (point_len == 0 || frac != 0 || std::strncmp(p, point, point_len) != 0)
            fail(text, message, EINVAL);
        p += point_len;
        while (*p == '0') {
            ++frac_zeros;
            ++p;
        }
        if (std::isdigit(static_cast<unsigned char>(*p))) {
            frac = convert(p, &p, text, message);
            if (frac != 0 && *p == '\0') fail(text, message, EINVAL);
        }
    }

    int power = suffix_power(*p);
    if (power == 0) fail(text, message, EINVAL);
    for (int i = 0; i < power; ++i) {
        if (num > max_u64 / base) fail(text, message, ERANGE);
        num *= base;
    }
    if (frac != 0) num = add_fraction(num, frac, frac_zeros, base, power, text, message);
    return num;
}
