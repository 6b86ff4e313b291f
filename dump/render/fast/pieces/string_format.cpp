// SPDX-License-Identifier: MIT
#include "dump/render/fast/pieces/string_format.h"

#include <cstdint>
#include <cstring>

#include "dump/render/fast/pieces/conv_fields.h"

// Parses one %s conversion, then renders bytes under it in one forward pass: padding or string
// first, depending on the minus flag. The result gets no terminating NUL, so callers rely on the
// returned end.
bool parse_string_conv(std::string_view text, size_t pos, string_conv& out) {
    conv_fields f;
    if (!parse_conv_fields(text, pos, max_string_width, INT32_MAX, f)) return false;
    // Exactly one character may remain, so "%5sx" fails, and out keeps its old value.
    if (text.size() - f.end != 1 || text[f.end] != 's') return false;
    string_conv c;
    c.minus = f.minus;
    c.width = static_cast<int>(f.width);
    c.precision = f.precision;
    out = c;
    return true;
}

char* format_string(char* out, const string_conv& c, const unsigned char* bytes, size_t avail) {
    size_t bound = c.precision >= 0 && static_cast<size_t>(c.precision) < avail ? static_cast<size_t>(c.precision) : avail;
    size_t n = bound;
    if (bound)
        if (const void* nul = std::memchr(bytes, 0, bound)) n = static_cast<size_t>(static_cast<const unsigned char*>(nul) - bytes);
    // Width 5 and precision 2 over "abc" give n = 2 and pad = 3.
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
