// SPDX-License-Identifier: MIT
#pragma once
// printf-style formatting of fields far wider than the output buffer. The C
// library builds a field whole, so a width or precision of a billion would
// need a billion bytes; here such a field is split into the few bytes that
// carry information (sign, prefix, digits, exponent) and runs of one repeated
// character (the padding, the zeros of a long precision), and the runs are
// streamed into the writer. The text is still the C library's: the split is
// read off its output for small widths and precisions.
#include <cstdarg>

class output_buffer;

// Fields up to this width and precision are formatted whole by the C library.
constexpr long whole_field_limit = 4096;

// Whether `format` has a field wider than whole_field_limit, or one whose
// width or precision comes from the arguments.
bool has_wide_field(const char* format);

// Writes what vsnprintf would make of `format` and `args` to `out`.
// Returns false when the format holds something this does not handle (a
// positional argument, %n, a conversion it does not know), having written
// nothing: the caller then formats it whole.
bool print_streamed(output_buffer& out, const char* format, va_list args);
