// SPDX-License-Identifier: MIT
#include "dump/render/fast/string_format.h"

#include <cstdint>
#include <cstring>

// Parses a %s conversion into its minus flag, width and precision, and formats bytes by the result
// without calling printf. The text from pos must be exactly one conversion ending in a plain s;
// out is written only on success.
bool parse_string_conv(std::string_view text, size_t pos, string_conv& out) {
    string_conv c;
    size_t i = pos;
    if (i >= text.size() || text[i] != '%') return false;
    ++i;
    // strchr also finds the terminator of its list, so a NUL in the text is excluded separately.
    for (; i < text.size() && std::strchr("-+ #0", text[i]) && text[i] != '\0'; ++i)
        if (text[i] == '-') c.minus = true;
    long width = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        width = width * 10 + (text[i] - '0');
        if (width > max_string_width) return false;
    }
    c.width = static_cast<int>(width);
    if (i < text.size() && text[i] == '.') {
        c.precision = 0;
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            c.precision = c.precision * 10 + (text[i] - '0');
            if (c.precision > INT32_MAX) return false;
        }
    }
    if (text.size() - i != 1 || text[i] != 's') return false;
    out = c;
    return true;
}

// Writes max(width, n) bytes with no terminator and returns their end; the caller provides the
// room. Width 6 and precision 3 on "abcdef" give n = 3 and pad = 3: three blanks, then "abc".
char* format_string(char* out, const string_conv& c, const unsigned char* bytes, size_t avail) {
    size_t bound = c.precision >= 0 && static_cast<size_t>(c.precision) < avail ? static_cast<size_t>(c.precision) : avail;
    size_t n = bound;
    if (bound)
        if (const void* nul = std::memchr(bytes, 0, bound)) n = static_cast<size_t>(static_cast<const unsigned char*>(nul) - bytes);
    const size_t pad = static_cast<size_t>(c.width) > n ? static_cast<size_t>(c.width) - n : 0;
    char* p = out;
    if (pad && !c.minus) {
        std::memset(p, ' ', pad);
        p += pad;
    }
    if (n) std::memcpy(p, bytes, n);
    p += n;
    if (pad && c.minus) {
        std::memset(p, ' ', pad);
        p += pad;
    }
    return p;
}
