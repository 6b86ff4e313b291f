// SPDX-License-Identifier: MIT
#include "dump/render/fast/int_format.h"

#include <algorithm>
#include <cstring>
#include <string_view>

bool parse_int_conv(std::string_view text, size_t pos, int_conv& out, int limit) {
    int_conv c;
    size_t i = pos;
    if (i >= text.size() || text[i] != '%') return false;
    ++i;
    for (; i < text.size(); ++i) {
        char f = text[i];
        if (f == '-') c.minus = true;
        else if (f == '+') c.plus = true;
        else if (f == ' ') c.space = true;
        else if (f == '#') c.hash = true;
        else if (f == '0') c.zero = true;
        else break;
    }
    auto number = [&](int& into) {
        long v = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            v = v * 10 + (text[i] - '0');
            if (v > limit) return false;
            ++i;
        }
        into = static_cast<int>(v);
        return true;
    };
    if (!number(c.width)) return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!number(c.precision)) return false;
    }
    if (text.size() - i != 3 || text[i] != 'l' || text[i + 1] != 'l') return false;
    c.conv = text[i + 2];
    if (!std::strchr("diouxX", c.conv) || c.conv == '\0') return false;
    out = c;
    return true;
}

namespace {

constexpr char lower_digits[] = "0123456789abcdef";
constexpr char upper_digits[] = "0123456789ABCDEF";

constexpr struct two_digit_table {
    char pairs[200];
    constexpr two_digit_table() : pairs() {
        for (int i = 0; i < 100; ++i) {
            pairs[2 * i] = static_cast<char>('0' + i / 10);
            pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
    }
} two_digits;

constexpr char zeros32[] = "00000000000000000000000000000000";
constexpr char blanks32[] = "                                ";

// Digits of v in the given base, written backwards ending at end; returns
// the start.
char* digits_backwards(char* end, uint64_t v, unsigned base, const char* set) {
    char* p = end;
    switch (base) {
    case 16:
        do { *--p = set[v & 15]; v >>= 4; } while (v);
        break;
    case 8:
        do { *--p = static_cast<char>('0' + (v & 7)); v >>= 3; } while (v);
        break;
    default:
        while (v >= 100) {
            p -= 2;
            std::memcpy(p, two_digits.pairs + 2 * (v % 100), 2);
            v /= 100;
        }
        if (v >= 10) {
            p -= 2;
            std::memcpy(p, two_digits.pairs + 2 * v, 2);
        } else {
            *--p = static_cast<char>('0' + v);
        }
        break;
    }
    return p;
}

// n bytes of `c` (a run of zeros or blanks); short runs with one fixed move.
inline char* fill(char* p, const char* run32, char c, int n) {
    if (n <= 32) std::memcpy(p, run32, 32);
    else std::memset(p, c, static_cast<size_t>(n));
    return p + n;
}

}  // namespace

char* format_int(char* out, const int_conv& c, uint64_t v) {
    bool negative = false;
    uint64_t magnitude = v;
    unsigned base = 10;
    const char* set = lower_digits;
    switch (c.conv) {
    case 'd':
    case 'i':
        negative = static_cast<int64_t>(v) < 0;
        if (negative) magnitude = 0 - v;
        break;
    case 'o': base = 8; break;
    case 'x': base = 16; break;
    case 'X': base = 16; set = upper_digits; break;
    default: break;
    }

    // Digits end at the middle of the buffer, so that a fixed 32-byte move
    // from their start stays inside it.
    char digit_buf[64];
    char* digits_end = digit_buf + 32;
    char* digits = digits_end;
    // An explicit precision of 0 prints no digits for the value 0.
    if (!(magnitude == 0 && c.precision == 0)) digits = digits_backwards(digits_end, magnitude, base, set);
    int n_digits = static_cast<int>(digits_end - digits);

    int zeros = c.precision > n_digits ? c.precision - n_digits : 0;
    // '#' with o: the first digit printed must be 0.
    if (c.hash && base == 8 && zeros == 0 && (n_digits == 0 || *digits != '0')) zeros = 1;

    char prefix[2] = {};
    int prefix_len = 0;
    if (c.is_signed()) {
        if (negative) prefix[prefix_len++] = '-';
        else if (c.plus) prefix[prefix_len++] = '+';
        else if (c.space) prefix[prefix_len++] = ' ';
    } else if (c.hash && base == 16 && magnitude != 0) {
        prefix[prefix_len++] = '0';
        prefix[prefix_len++] = c.conv;
    }

    int body = prefix_len + zeros + n_digits;
    int pad = c.width > body ? c.width - body : 0;
    char* p = out;
    if (pad && !c.minus) {
        // The 0 flag pads with zeros after the sign, unless a precision is given.
        if (c.zero && c.precision < 0) zeros += pad;
        else p = fill(p, blanks32, ' ', pad);
        pad = 0;
    }
    for (int i = 0; i < prefix_len; ++i) *p++ = prefix[i];
    if (zeros) p = fill(p, zeros32, '0', zeros);
    std::memcpy(p, digits, 32);  // at most 22 digits; the rest is slack
    p += n_digits;
    if (pad) p = fill(p, blanks32, ' ', pad);
    return p;
}

namespace {

int bare_digit_count(char conv, uint64_t v) {
    int_conv plain;
    plain.conv = conv;
    char buf[32 + 32];
    return static_cast<int>(format_int(buf, plain, v) - buf);
}

}  // namespace

int plain_digits_minimum(const int_conv& conv, uint64_t max) {
    // Taken as signed, a value above the largest signed one is negative.
    if (conv.is_signed() && max > static_cast<uint64_t>(INT64_MAX)) return 0;
    // The smallest value shows the minimum count as zeros; the largest its
    // bare digits behind zeros only; the length grows with the value, so
    // every value in between prints the same way.
    char low[128 + 32], high[128 + 32], bare[32 + 32];
    std::string_view lows(low, static_cast<size_t>(format_int(low, conv, 0) - low));
    std::string_view highs(high, static_cast<size_t>(format_int(high, conv, max) - high));
    int_conv plain;
    plain.conv = conv.conv;
    std::string_view bares(bare, static_cast<size_t>(format_int(bare, plain, max) - bare));
    if (lows.empty() || lows.find_first_not_of('0') != std::string_view::npos) return 0;
    if (highs.size() != std::max(lows.size(), bares.size())) return 0;
    size_t pad = highs.size() - bares.size();
    if (highs.substr(0, pad).find_first_not_of('0') != std::string_view::npos || highs.substr(pad) != bares) return 0;
    return static_cast<int>(lows.size());
}

int fixed_digit_count(const int_conv& conv, uint64_t max) {
    int minimum = plain_digits_minimum(conv, max);
    return minimum && bare_digit_count(conv.conv, max) <= minimum ? minimum : 0;
}
