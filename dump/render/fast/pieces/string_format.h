// SPDX-License-Identifier: MIT
#pragma once
// printf's %s without printf, over bytes that need not hold a NUL: the
// string ends at its NUL, at the precision or at the end of the bytes
// given, whichever comes first. Of the flags only '-' changes the output.
#include <cstddef>
#include <cstdint>
#include <string_view>

struct string_conv {
    bool minus = false;
    int width = 0;
    int64_t precision = -1;  // -1: none given

    // Upper bound of the bytes format_string produces from `avail` bytes.
    size_t max_length(size_t avail) const {
        size_t n = precision >= 0 && static_cast<size_t>(precision) < avail ? static_cast<size_t>(precision) : avail;
        return static_cast<size_t>(width) > n ? static_cast<size_t>(width) : n;
    }
};

// Widths above this stay with the C library.
constexpr int max_string_width = 4096;

// Reads the conversion of text[pos..] ("%" up to the final "s", which must
// end the text). Fails (false) on anything else.
bool parse_string_conv(std::string_view text, size_t pos, string_conv& out);

// Writes the string at `bytes` (at most `avail` of them) under the
// conversion and returns the end; needs conv.max_length(avail) bytes of room.
char* format_string(char* out, const string_conv& conv, const unsigned char* bytes, size_t avail);
