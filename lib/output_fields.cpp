// SPDX-License-Identifier: MIT
#include "lib/output_fields.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include "lib/output.h"

namespace {

// A precision beyond this adds nothing but zeros, in a place that does not
// move: an integer has at most 22 digits and a double 13 hexadecimal ones
// after the point, its exact decimal value at most 767 significant and 1074
// fractional digits. So %e, %f, %a and %#g only add zeros past it, and %g
// stops growing; the style %g chooses does not change either, since no
// exponent reaches it. The library's cost grows with the precision.
long digit_cap(char conv) {
    switch (conv) {
    case 'e': case 'E': return 800;
    case 'f': case 'F': case 'g': case 'G': return 1100;
    default: return 64;
    }
}

enum arg_type : uint8_t {
    ARG_INT, ARG_UINT, ARG_LONG, ARG_ULONG, ARG_LLONG, ARG_ULLONG, ARG_INTMAX, ARG_UINTMAX,
    ARG_SSIZE, ARG_SIZE, ARG_PTRDIFF, ARG_DOUBLE, ARG_STRING, ARG_POINTER,
};

struct spec {
    std::string flags;
    bool width_arg = false, precision_arg = false;
    long width = -1;      // -1: none
    long precision = -1;  // -1: none
    bool overflow = false;  // a number above INT_MAX: the C library prints nothing
    std::string length;
    char conv = 0;
    arg_type type = ARG_INT;
};

struct item {
    std::string literal;
    bool is_conv = false;
    spec s;
};

struct run {
    size_t at = 0;  // where in the text it stands
    char c = ' ';
    size_t count = 0;
};

// The field's text with at most two runs inserted, in the order they are
// written (by place, then as listed).
struct field {
    std::string text;
    run runs[2];
    int n_runs = 0;
    size_t length() const {
        size_t n = text.size();
        for (int i = 0; i < n_runs; ++i) n += runs[i].count;
        return n;
    }
};

bool arg_type_of(spec& s) {
    const std::string& l = s.length;
    switch (s.conv) {
    case 'd': case 'i':
        if (l.empty() || l == "h" || l == "hh") s.type = ARG_INT;
        else if (l == "l") s.type = ARG_LONG;
        else if (l == "ll" || l == "q" || l == "L") s.type = ARG_LLONG;
        else if (l == "j") s.type = ARG_INTMAX;
        else if (l == "z" || l == "Z") s.type = ARG_SSIZE;
        else if (l == "t") s.type = ARG_PTRDIFF;
        else return false;
        return true;
    case 'o': case 'u': case 'x': case 'X':
        if (l.empty() || l == "h" || l == "hh") s.type = ARG_UINT;
        else if (l == "l") s.type = ARG_ULONG;
        else if (l == "ll" || l == "q" || l == "L") s.type = ARG_ULLONG;
        else if (l == "j") s.type = ARG_UINTMAX;
        else if (l == "z" || l == "Z") s.type = ARG_SIZE;
        else if (l == "t") s.type = ARG_PTRDIFF;
        else return false;
        return true;
    case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A':
        // Not long double: its digits run far past digit_cap.
        s.type = ARG_DOUBLE;
        return l.empty() || l == "l";
    case 'c':
        s.type = ARG_INT;
        return l.empty();
    case 's':
        s.type = ARG_STRING;
        return l.empty();
    case 'p':
        s.type = ARG_POINTER;
        return l.empty();
    default:
        return false;
    }
}

// A decimal number, or '*'. Past INT_MAX the call prints nothing.
void read_number(const char*& p, long& value, bool& from_arg, bool& overflow) {
    if (*p == '*') {
        from_arg = true;
        ++p;
        return;
    }
    long v = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        if (v <= INT_MAX) v = v * 10 + (*p - '0');
        if (v > INT_MAX) overflow = true;
    }
    value = v;
}

bool parse(const char* p, std::vector<item>& items) {
    std::string literal;
    while (*p) {
        if (*p != '%') {
            literal += *p++;
            continue;
        }
        if (p[1] == '%') {
            literal += '%';
            p += 2;
            continue;
        }
        if (!literal.empty()) items.push_back({std::move(literal), false, {}});
        literal.clear();
        item it;
        it.is_conv = true;
        spec& s = it.s;
        ++p;
        while (*p && std::strchr("-+ #0", *p)) s.flags += *p++;
        if (*p == '*' || (*p >= '1' && *p <= '9')) read_number(p, s.width, s.width_arg, s.overflow);
        if (*p == '.') {
            ++p;
            s.precision = 0;
            read_number(p, s.precision, s.precision_arg, s.overflow);
        }
        // A positional argument or a flag after the width.
        if (*p == '$' || (*p && std::strchr("-+ #0'I*.", *p))) return false;
        while (*p && std::strchr("hlqLjzZt", *p)) s.length += *p++;
        if (!*p) return false;
        s.conv = *p++;
        if (!arg_type_of(s)) return false;
        items.push_back(std::move(it));
    }
    if (!literal.empty()) items.push_back({std::move(literal), false, {}});
    return true;
}

std::string format_text(const spec& s, long width, long precision) {
    std::string f = "%" + s.flags;
    if (width >= 0) f += std::to_string(width);
    if (precision >= 0) f += "." + std::to_string(precision);
    return f + s.length + s.conv;
}

// The C library's text of one conversion of v; false on its failure.
template <typename T>
bool format_one(const spec& s, long width, long precision, T v, std::string& out) {
    const std::string f = format_text(s, width, precision);
    char small[512];
    const int n = std::snprintf(small, sizeof small, f.c_str(), v);
    if (n < 0) return false;
    if (static_cast<size_t>(n) < sizeof small) {
        out.assign(small, static_cast<size_t>(n));
        return true;
    }
    out.assign(static_cast<size_t>(n), '\0');
    return std::snprintf(out.data(), out.size() + 1, f.c_str(), v) == n;
}

// Where `wider` is `base` with `m` copies of one character inserted.
bool insertion(const std::string& base, const std::string& wider, size_t m, run& r) {
    if (wider.size() != base.size() + m) return false;
    size_t k = 0;
    while (k < base.size() && base[k] == wider[k]) ++k;
    r.at = k;
    r.c = wider[k];
    for (size_t i = 0; i < m; ++i)
        if (wider[k + i] != r.c) return false;
    return std::string_view(wider).substr(k + m) == std::string_view(base).substr(k);
}

void set_runs(field& f, const run& first, const run& second) {
    // Stable by place: at one place, `first` is written first.
    const bool swap = second.at < first.at;
    f.runs[0] = swap ? second : first;
    f.runs[1] = swap ? first : second;
    f.n_runs = 2;
}

std::string expand(const field& f) {
    std::string s;
    size_t pos = 0;
    for (int i = 0; i < f.n_runs; ++i) {
        s.append(f.text, pos, f.runs[i].at - pos);
        s.append(f.runs[i].count, f.runs[i].c);
        pos = f.runs[i].at;
    }
    return s.append(f.text, pos);
}

// Any conversion but %s: the text at a capped precision and no width, the
// zeros a longer precision adds, and the padding up to the width, each
// located by formatting with a slightly larger precision or width.
template <typename T>
bool numeric_field(const spec& s, long width, long precision, T v, field& out) {
    const long cap = digit_cap(s.conv);
    const bool capped = precision > cap;
    const long p = capped ? cap : precision;
    field f;
    if (!format_one(s, -1, p, v, f.text)) return false;
    const std::string& a = f.text;
    run zeros, pad;
    bool has_zeros = false, has_pad = false;
    if (capped) {
        std::string b;
        if (!format_one(s, -1, p + 2, v, b)) return false;
        if (b.size() != a.size()) {
            if (!insertion(a, b, 2, zeros)) return false;
            zeros.count = static_cast<size_t>(precision - p);
            has_zeros = true;
        }
    }
    const size_t shown = a.size() + (has_zeros ? zeros.count : 0);
    if (width > 0 && static_cast<size_t>(width) > shown) {
        std::string c;
        if (!format_one(s, static_cast<long>(a.size()) + 2, p, v, c) || !insertion(a, c, 2, pad)) return false;
        pad.count = static_cast<size_t>(width) - shown;
        has_pad = true;
    }
    if (has_zeros && has_pad && zeros.at == pad.at) {
        // Which comes first where both stand at one place: the order that
        // gives the library's text for two zeros and three blanks more.
        std::string d;
        if (!format_one(s, static_cast<long>(a.size()) + 5, p + 2, v, d)) return false;
        field small = f;
        run z = zeros, w = pad;
        z.count = 2;
        w.count = 3;
        set_runs(small, w, z);
        if (expand(small) == d) {
            set_runs(f, pad, zeros);
        } else {
            set_runs(small, z, w);
            if (expand(small) != d) return false;
            set_runs(f, zeros, pad);
        }
    } else if (has_zeros && has_pad) {
        set_runs(f, zeros, pad);
    } else if (has_zeros || has_pad) {
        f.runs[0] = has_zeros ? zeros : pad;
        f.n_runs = 1;
    }
    out = std::move(f);
    return true;
}

// %s: the precision bounds the bytes taken, the width pads them on one
// side with the character the library pads with.
bool string_field(const spec& s, long width, long precision, const char* v, field& out) {
    const size_t len = precision >= 0 ? strnlen(v, static_cast<size_t>(precision)) : std::strlen(v);
    out.text.assign(v, len);
    if (width <= 0 || static_cast<size_t>(width) <= len) return true;
    std::string sample;
    if (!format_one(s, 3, -1, "x", sample) || sample.size() != 3) return false;
    run pad;
    if (sample[0] == 'x' && sample[1] == sample[2]) pad.at = len;
    else if (sample[2] == 'x' && sample[0] == sample[1]) pad.at = 0;
    else return false;
    pad.c = sample[1];
    pad.count = static_cast<size_t>(width) - len;
    out.runs[0] = pad;
    out.n_runs = 1;
    return true;
}

template <typename T>
bool field_of(const spec& s, long width, long precision, T v, field& out) {
    if (width <= whole_field_limit && precision <= whole_field_limit) return format_one(s, width, precision, v, out.text);
    return numeric_field(s, width, precision, v, out);
}

bool next_field(spec s, va_list* ap, field& out) {
    long width = s.width, precision = s.precision;
    if (s.width_arg) {
        const int w = va_arg(*ap, int);
        if (w == INT_MIN) return false;
        if (w < 0) s.flags += '-';
        width = w < 0 ? -w : w;
    }
    if (s.precision_arg) {
        const int p = va_arg(*ap, int);
        precision = p < 0 ? -1 : p;
    }
    switch (s.type) {
    case ARG_INT: return field_of(s, width, precision, va_arg(*ap, int), out);
    case ARG_UINT: return field_of(s, width, precision, va_arg(*ap, unsigned), out);
    case ARG_LONG: return field_of(s, width, precision, va_arg(*ap, long), out);
    case ARG_ULONG: return field_of(s, width, precision, va_arg(*ap, unsigned long), out);
    case ARG_LLONG: return field_of(s, width, precision, va_arg(*ap, long long), out);
    case ARG_ULLONG: return field_of(s, width, precision, va_arg(*ap, unsigned long long), out);
    case ARG_INTMAX: return field_of(s, width, precision, va_arg(*ap, intmax_t), out);
    case ARG_UINTMAX: return field_of(s, width, precision, va_arg(*ap, uintmax_t), out);
    case ARG_SSIZE: return field_of(s, width, precision, va_arg(*ap, ssize_t), out);
    case ARG_SIZE: return field_of(s, width, precision, va_arg(*ap, size_t), out);
    case ARG_PTRDIFF: return field_of(s, width, precision, va_arg(*ap, ptrdiff_t), out);
    case ARG_DOUBLE: return field_of(s, width, precision, va_arg(*ap, double), out);
    case ARG_POINTER: return field_of(s, width, precision, va_arg(*ap, void*), out);
    case ARG_STRING: {
        const char* v = va_arg(*ap, const char*);
        if (!v) return false;
        if (width <= whole_field_limit && precision <= whole_field_limit) return format_one(s, width, precision, v, out.text);
        return string_field(s, width, precision, v, out);
    }
    }
    return false;
}

}  // namespace

bool has_wide_field(const char* p) {
    while ((p = std::strchr(p, '%'))) {
        ++p;
        if (*p == '%') {
            ++p;
            continue;
        }
        while (*p && std::strchr("-+ #0'I", *p)) ++p;
        for (int part = 0; part < 2; ++part) {
            if (*p == '*') return true;
            long v = 0;
            for (; *p >= '0' && *p <= '9'; ++p)
                if ((v = v * 10 + (*p - '0')) > whole_field_limit) return true;
            if (part == 1 || *p != '.') break;
            ++p;
        }
    }
    return false;
}

bool print_streamed(output_buffer& out, const char* format, va_list args) {
    std::vector<item> items;
    if (!parse(format, items)) return false;
    for (const item& it : items)
        if (it.is_conv && it.s.overflow) return true;

    va_list ap;
    va_copy(ap, args);
    std::vector<field> fields(items.size());
    bool ok = true;
    size_t total = 0;
    for (size_t i = 0; ok && i < items.size(); ++i) {
        if (items[i].is_conv) ok = next_field(items[i].s, &ap, fields[i]);
        else fields[i].text = items[i].literal;
        total += fields[i].length();
    }
    va_end(ap);
    if (!ok) return false;
    // The library prints nothing of a call whose text would pass INT_MAX.
    if (total > INT_MAX) return true;

    for (const field& f : fields) {
        size_t pos = 0;
        for (int i = 0; i < f.n_runs; ++i) {
            out.write(f.text.data() + pos, f.runs[i].at - pos);
            out.fill(f.runs[i].c, f.runs[i].count);
            pos = f.runs[i].at;
        }
        out.write(f.text.data() + pos, f.text.size() - pos);
    }
    return true;
}
