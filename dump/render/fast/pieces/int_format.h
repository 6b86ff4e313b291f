// SPDX-License-Identifier: MIT
#pragma once
// printf's integer conversions without printf: "%[flags][width][.prec]ll<c>"
// for c in d, i, o, u, x, X, byte for byte what the C library prints.
#include <cstdint>
#include <string>
#include <string_view>

struct int_conv {
    bool minus = false, plus = false, space = false, hash = false, zero = false;
    int width = 0;
    int precision = -1;  // -1: none given
    char conv = 'd';
    bool is_signed() const { return conv == 'd' || conv == 'i'; }
    // Upper bound of the bytes format_int produces; it may write up to 32
    // bytes of slack beyond them.
    int max_length() const {
        int digits = 24;  // 22 octal digits of 2^64-1, sign or prefix
        int body = (precision > digits ? precision : digits) + 2;
        return width > body ? width : body;
    }
};

// Reads the conversion of text[pos..] ("%" up to the final conversion
// letter, which must end the text). Fails (false) on anything else, or on a
// width or precision above `limit`, so callers fall back to the C library.
bool parse_int_conv(std::string_view text, size_t pos, int_conv& out, int limit = 64);

// Writes the conversion of v (taken as signed for d and i) at out; returns
// the end. Needs conv.max_length() + 32 bytes of room.
char* format_int(char* out, const int_conv& conv, uint64_t v);

// Conversions that print nothing but digits. The fewest digits with which
// every value from 0 to max prints as its bare digits, zero-filled to at
// least that count (%07.7llx, %05llu, %llx); 0 when some value shows
// anything else (a sign, a prefix, blanks).
int plain_digits_minimum(const int_conv& conv, uint64_t max);
// The number of digits when every value from 0 to max prints in exactly
// that many plain digits (%05llu of two bytes, %02llx of one); else 0.
int fixed_digit_count(const int_conv& conv, uint64_t max);

// A conversion that prints every value of its size in the same number of
// bytes, as when the width covers the longest value (%6d of two bytes,
// %12.10u of four, %20u of eight): lines of such fields all have one shape.
// The background is what the field holds before a value is written over
// it: blanks, and zeros where zeros may show through.
struct int_field {
    int_conv conv;
    int length = 0;
    std::string background;
};

// The field of conversion `conv` for values `bytes` (1, 2, 4 or 8) wide,
// sign-extended when `is_signed`; false when the length depends on the value.
bool fixed_int_field(const int_conv& conv, int bytes, bool is_signed, int_field& out);

// Writes v over the field's background at out, inside the field's bytes only.
void write_int_field(char* out, const int_field& field, uint64_t v);
