// SPDX-License-Identifier: MIT
#pragma once
// printf's floating conversions without printf: "%[flags][width][.prec]<c>"
// for c in e, E, f, g, G, byte for byte what the C library prints, the
// locale's decimal point included. The digits are the exact binary value
// rounded as the C library rounds it (to nearest, ties to even): up to 17
// significant digits (and %f values below 10^18) from one 128-bit product
// with a power of ten, the rest, and what that product cannot decide, from
// std::to_chars with a precision, which is exact too. The flags, the case
// and the point are applied here.
#include <string>
#include <string_view>

struct float_conv {
    bool minus = false, plus = false, space = false, hash = false, zero = false;
    int width = 0;
    int precision = 6;  // printf's default when none is given
    char conv = 'e';
    std::string point = ".";  // the locale's decimal point, possibly several bytes
    // Derived from the above by parse_float_conv.
    bool upper = false;       // E, G: the exponent's letter and INF, NAN in capitals
    bool plain_point = true;  // the point is "."
    char signs[2] = {0, '-'};  // of a positive value ('+', ' ' or none) and of a negative one
    // The point once more, for writing it in one move; a longer one leaves
    // every value to the exact formatter.
    bool digits_path = true;
    char point_bytes[8] = {'.'};
    int point_len = 1;

    // Upper bound of the bytes format_float produces for a value of either
    // width (a double's %f has up to 309 integer digits).
    size_t max_length() const;
};

// Reads the conversion of text[pos..] ("%" up to the final conversion
// letter, which must end the text), with `point` as the decimal point.
// Fails (false) on anything else, or on a width or precision above
// max_float_field, so callers fall back to the C library.
constexpr int max_float_field = 64;
bool parse_float_conv(std::string_view text, size_t pos, std::string_view point, float_conv& out);

// Writes the conversion of v at out and returns the end; needs
// conv.max_length() + 32 bytes of room (short runs and digit words are
// stored whole, past the end). A float prints as the double it widens to:
// both have the same exact value, so the same digits.
char* format_float(char* out, const float_conv& conv, double v);
char* format_float(char* out, const float_conv& conv, float v);
