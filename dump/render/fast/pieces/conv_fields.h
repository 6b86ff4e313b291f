// SPDX-License-Identifier: MIT
#pragma once
// The part of a printf conversion that every compiled conversion reads
// alike: '%', the flags, the width and the precision.
#include <cstddef>
#include <cstdint>
#include <string_view>

struct conv_fields {
    bool minus = false, plus = false, space = false, hash = false, zero = false;
    int64_t width = 0;
    int64_t precision = -1;  // -1: none given; "%.x" gives 0
    size_t end = 0;          // index of the first character after them
};

// Reads text[pos..] from its '%' up to the first character that is neither
// a flag, a digit of the width nor the precision. Fails (false) when there
// is no '%' at pos or a number goes past its limit, so that callers leave
// the conversion to the C library.
inline bool parse_conv_fields(std::string_view text, size_t pos, int64_t width_limit, int64_t precision_limit,
                              conv_fields& out) {
    conv_fields c;
    size_t i = pos;
    if (i >= text.size() || text[i] != '%') return false;
    for (++i; i < text.size(); ++i) {
        const char f = text[i];
        if (f == '-') c.minus = true;
        else if (f == '+') c.plus = true;
        else if (f == ' ') c.space = true;
        else if (f == '#') c.hash = true;
        else if (f == '0') c.zero = true;
        else break;
    }
    auto number = [&](int64_t& into, int64_t limit) {
        int64_t v = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            v = v * 10 + (text[i] - '0');
            if (v > limit) return false;
        }
        into = v;
        return true;
    };
    if (!number(c.width, width_limit)) return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!number(c.precision, precision_limit)) return false;
    }
    c.end = i;
    out = c;
    return true;
}
