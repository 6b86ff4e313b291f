// SPDX-License-Identifier: MIT
// Format strings: groups of an optional iteration count, an optional byte
// count and a quoted text. Conversions inside the text are checked later,
// by the rewriting pass, once every format string is known.
#include "dump/format/parse.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "lib/messages.h"

namespace {

bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void bad_format(const char* format) { errx(EXIT_FAILURE, _("bad format {%s}"), format); }

const char* skip_space(const char* p) {
    while (is_space(*p)) ++p;
    return p;
}

// Reads the digits at p into a count that must fit a signed 32-bit integer.
int32_t read_count(const char*& p, const char* format) {
    int64_t value = 0;
    while (is_digit(*p)) {
        value = value * 10 + (*p - '0');
        if (value > INT32_MAX) bad_format(format);
        ++p;
    }
    return static_cast<int32_t>(value);
}

char escaped(char c) {
    switch (c) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    default: return c;
    }
}

// One pass, left to right: what an escape produces is never read again.
std::string translate_escapes(const char* begin, const char* end) {
    std::string text;
    text.reserve(static_cast<size_t>(end - begin));
    for (const char* p = begin; p < end; ++p) {
        if (*p != '\\') {
            text += *p;
        } else if (p + 1 < end) {
            text += escaped(*++p);
        }
    }
    return text;
}

// The next line, its line feed included; false at the end of the file (or
// at a read error) when nothing was read.
bool read_line(FILE* file, std::string& line) {
    line.clear();
    int c;
    while ((c = getc_unlocked(file)) != EOF) {
        line += static_cast<char>(c);
        if (c == '\n') break;
    }
    return !line.empty();
}

}  // namespace

void add_format(dump_ctl& ctl, const char* format) {
    format_spec& fmt = ctl.format_specs.emplace_back();
    const char* p = format;
    for (;;) {
        p = skip_space(p);
        if (*p == '\0') return;
        format_unit& unit = fmt.units.emplace_back();

        bool byte_count_follows = false;
        if (is_digit(*p)) {
            unit.iterations = read_count(p, format);
            if (!is_space(*p) && *p != '/') bad_format(format);
            ++p;
            unit.flags |= FU_ITER_GIVEN;
            p = skip_space(p);
            // The count may be ended by '/' and still be followed by one more
            // '/', or by white space alone before the byte count.
            if (*p == '/') p = skip_space(p + 1);
            byte_count_follows = is_digit(*p);
        } else if (*p == '/') {
            p = skip_space(p + 1);
            byte_count_follows = is_digit(*p);
        }

        if (byte_count_follows) {
            unit.byte_count = read_count(p, format);
            if (!is_space(*p)) bad_format(format);
            p = skip_space(p + 1);
        }

        if (*p != '"') bad_format(format);
        const char* begin = ++p;
        while (*p != '"') {
            if (*p == '\0') bad_format(format);
            ++p;
        }
        unit.text = translate_escapes(begin, p);
        ++p;
    }
}

void add_format_file(dump_ctl& ctl, const char* path) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path, "r"), std::fclose);
    if (!file) err(EXIT_FAILURE, _("can't read %s"), path);

    // A read error ends the file like its end does; what was read stays.
    // A line too long to hold is no end: growing the line fails like any
    // allocation.
    std::string raw;
    while (read_line(file.get(), raw)) {
        // The line's text ends at its line feed or at a NUL inside it.
        const char* line = skip_space(raw.c_str());
        if (*line == '\0' || *line == '#') continue;
        add_format(ctl, line);
    }
}
