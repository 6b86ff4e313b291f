// SPDX-License-Identifier: MIT
#include "dump/render/fast/lines/fixed_line.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dump/render/fast/digits.h"
#include "dump/render/fast/block_walk.h"
#include "dump/render/fast/pieces/int_field.h"
#include "dump/render/fast/pieces/int_format.h"
#include "dump/render/load_value.h"
#include "dump/render/print_value.h"

namespace {

// The longest template: wide blocks are printed this way too, so that none
// goes through printf; past it, by the compiled pieces.
constexpr size_t max_length = size_t{4} << 20;

// Fields of one kind at even steps (a group's iterations), written by one
// loop made for their kind and width.
struct run;
// The lines a run writes into: `count` blocks from `blocks`, the first at
// offset `address`, and their lines from `out`, `length` bytes apart.
struct lines {
    const unsigned char* blocks;
    size_t count, block_size, length;
    int64_t address;
    char* out;
};
using run_writer = void (*)(const run&, const lines&);
struct run {
    run_writer write = nullptr;
    const char* table = nullptr;       // one-byte values: 256 entries of 8 bytes
    bool wide = false;                 // two-byte values: the table has 65536 entries
    const int_field* field = nullptr;  // integers of one length, any flags
    int_words_shape shape;             // the field's, when words write it
    bool is_signed = false;
    unsigned out = 0, out_step = 0, in = 0, in_step = 0, count = 1;
    unsigned width = 0, bytes = 0, base = 10;
    bool upper = false;
    bool address = false;  // the value is the offset of the byte at `in`
    // When fields are 4 or 8 bytes apart with the same literal bytes between
    // them, each but the last is written with those bytes in one store,
    // from this copy of the table.
    std::vector<char> padded;
};

// Exactly `width` (1..8) bytes, so that nothing around the field is touched.
template <unsigned width>
inline void put_exact(char* dst, const char* src) {
    if constexpr (width == 1) {
        dst[0] = src[0];
    } else if constexpr (width == 2 || width == 4 || width == 8) {
        std::memcpy(dst, src, width);
    } else if constexpr (width == 3) {
        std::memcpy(dst, src, 2);
        dst[2] = src[2];
    } else if constexpr (width == 5) {
        std::memcpy(dst, src, 4);
        dst[4] = src[4];
    } else if constexpr (width == 6) {
        std::memcpy(dst, src, 4);
        std::memcpy(dst + 4, src + 4, 2);
    } else {
        std::memcpy(dst, src, 4);
        std::memcpy(dst + 3, src + 3, 4);
    }
}

// Calls field(dst, in, at) for every field of the run in every line: its
// output place, its input bytes and their offset. The run's fields are
// copied into locals first: the stores through char* could alias them, and
// reloading them after every store costs more than the stores.
template <typename Field>
inline void each_field(const run& r, const lines& l, Field field) {
    const unsigned count = r.count, out_step = r.out_step, in_step = r.in_step;
    const size_t n = l.count, bs = l.block_size, length = l.length;
    char* line = l.out + r.out;
    const unsigned char* block = l.blocks + r.in;
    // Unsigned: past the last line the offset may step beyond the largest
    // one, and is never used there.
    uint64_t address = static_cast<uint64_t>(l.address) + r.in;
    for (size_t i = 0; i < n; ++i, line += length, block += bs, address += bs) {
        char* dst = line;
        const unsigned char* in = block;
        uint64_t at = address;
        for (unsigned j = 0; j < count; ++j, dst += out_step, in += in_step, at += in_step) field(dst, in, at);
    }
}

// Index: the bytes a value is read from, one or two (the table of every
// two-byte output), in the host's order.
template <unsigned width, typename Index>
void table_run(const run& r, const lines& l) {
    const char* const table = r.table;
    each_field(r, l, [table](char* dst, const unsigned char* in, uint64_t) {
        put_exact<width>(dst, table + 8 * size_t{load_value<Index>(in)});
    });
}

template <unsigned step, unsigned width>
void padded_table_run(const run& r, const lines& l) {
    const char* const padded = r.padded.data();
    const char* const exact = r.table;
    const unsigned count = r.count, in_step = r.in_step;
    const size_t n = l.count, bs = l.block_size, length = l.length;
    char* line = l.out + r.out;
    const unsigned char* block = l.blocks + r.in;
    for (size_t i = 0; i < n; ++i, line += length, block += bs) {
        char* dst = line;
        const unsigned char* in = block;
        for (unsigned j = 1; j < count; ++j, dst += step, in += in_step) std::memcpy(dst, padded + 8 * *in, step);
        put_exact<width>(dst, exact + 8 * *in);
    }
}

template <unsigned step>
run_writer padded_writer(unsigned width) {
    switch (width) {
    case 1: return padded_table_run<step, 1>;
    case 2: return padded_table_run<step, 2>;
    case 3: return padded_table_run<step, 3>;
    case 4: return padded_table_run<step, 4>;
    case 5: return padded_table_run<step, 5>;
    case 6: return padded_table_run<step, 6>;
    default: return padded_table_run<step, 7>;
    }
}

template <unsigned width, unsigned bytes, unsigned base, bool upper>
void digit_run(const run& r, const lines& l) {
    const digit_tables& t = digit_table();
    const bool is_address = r.address;
    each_field(r, l, [&t, is_address](char* dst, const unsigned char* in, uint64_t at) {
        uint64_t v = is_address ? at : load_unsigned<bytes>(in);
        uint64_t w = eight_digits<base, upper>(v, t) >> (8 * (8 - width));
        char digits[8];
        store_digits(digits, w);
        put_exact<width>(dst, digits);
    });
}

// The template holds the field's background; the value is written over it.
template <unsigned bytes, bool is_signed>
void int_field_run(const run& r, const lines& l) {
    const int_field& f = *r.field;
    each_field(r, l, [&f](char* dst, const unsigned char* in, uint64_t) {
        write_int_field(dst, f, load_integer(in, bytes, is_signed));
    });
}

template <unsigned bytes, bool is_signed, unsigned base, bool upper, int words>
void int_words_run(const run& r, const lines& l) {
    const digit_tables& t = digit_table();
    const int_words_shape shape = r.shape;
    each_field(r, l, [&t, shape](char* dst, const unsigned char* in, uint64_t) {
        write_int_words<bytes, base, upper, is_signed, words>(dst, shape, load_integer(in, bytes, is_signed), t);
    });
}

template <unsigned bytes, bool is_signed, unsigned base, bool upper>
run_writer int_words_writer(const int_words_shape& s) {
    switch (int_words_of(s)) {
    case 1: return int_words_run<bytes, is_signed, base, upper, 1>;
    case 2: return int_words_run<bytes, is_signed, base, upper, 2>;
    default: return int_words_run<bytes, is_signed, base, upper, 3>;
    }
}

template <unsigned bytes, bool is_signed>
run_writer int_field_writer(run& r) {
    if (!int_words_shape_of(*r.field, r.shape)) return int_field_run<bytes, is_signed>;
    switch (r.field->conv.conv) {
    case 'o': return int_words_writer<bytes, is_signed, 8, false>(r.shape);
    case 'x': return int_words_writer<bytes, is_signed, 16, false>(r.shape);
    case 'X': return int_words_writer<bytes, is_signed, 16, true>(r.shape);
    default: return int_words_writer<bytes, is_signed, 10, false>(r.shape);
    }
}

template <bool is_signed>
run_writer int_field_writer(run& r) {
    switch (r.bytes) {
    case 2: return int_field_writer<2, is_signed>(r);
    case 4: return int_field_writer<4, is_signed>(r);
    default: return int_field_writer<8, is_signed>(r);
    }
}

template <unsigned width, unsigned bytes>
run_writer digit_writer(const run& r) {
    if (r.base == 8) return digit_run<width, bytes, 8, false>;
    if (r.base == 10) return digit_run<width, bytes, 10, false>;
    return r.upper ? digit_run<width, bytes, 16, true> : digit_run<width, bytes, 16, false>;
}

template <unsigned width>
run_writer writer_of_width(const run& r) {
    if (r.table) return r.wide ? table_run<width, uint16_t> : table_run<width, uint8_t>;
    switch (r.bytes) {
    case 1: return digit_writer<width, 1>(r);
    case 2: return digit_writer<width, 2>(r);
    case 4: return digit_writer<width, 4>(r);
    default: return digit_writer<width, 8>(r);
    }
}

run_writer writer_for(run& r) {
    if (r.field) return r.is_signed ? int_field_writer<true>(r) : int_field_writer<false>(r);
    if (!r.padded.empty()) return r.out_step == 4 ? padded_writer<4>(r.width) : padded_writer<8>(r.width);
    switch (r.width) {
    case 1: return writer_of_width<1>(r);
    case 2: return writer_of_width<2>(r);
    case 3: return writer_of_width<3>(r);
    case 4: return writer_of_width<4>(r);
    case 5: return writer_of_width<5>(r);
    case 6: return writer_of_width<6>(r);
    case 7: return writer_of_width<7>(r);
    default: return writer_of_width<8>(r);
    }
}

// Plain digits, exactly `digits` (at most 8) of them, for every value up
// to max.
bool fixed_digits(const int_conv& conv, uint64_t max, unsigned& digits, unsigned& base) {
    base = conv.conv == 'o' ? 8 : (conv.conv == 'x' || conv.conv == 'X') ? 16 : 10;
    int n = fixed_digit_count(conv, max);
    digits = static_cast<unsigned>(n);
    return n > 0 && n <= 8;
}

// Fields of one kind at even steps make one run: f joins `last` when it
// follows it at the run's steps.
bool extend(run& last, const run& f) {
    bool same = last.table == nullptr && f.table == nullptr && last.width == f.width && last.bytes == f.bytes &&
                last.base == f.base && last.upper == f.upper && last.address == f.address;
    if (last.table || f.table) same = last.table == f.table;
    if (last.field || f.field) same = last.field == f.field;
    // Runs only go forward: a later format string starts again at the
    // block's first byte, and its fields begin runs of their own.
    const int64_t out_step = int64_t{f.out} - (last.out + int64_t{last.count - 1} * last.out_step);
    const int64_t in_step = int64_t{f.in} - (last.in + int64_t{last.count - 1} * last.in_step);
    same = same && out_step > 0 && in_step >= 0;
    if (!same || (last.count > 1 && (out_step != last.out_step || in_step != last.in_step))) return false;
    last.out_step = static_cast<unsigned>(out_step);
    last.in_step = static_cast<unsigned>(in_step);
    ++last.count;
    return true;
}

class builder {
public:
    builder(dump_ctl& ctl, int64_t address) : ctl_(ctl), address_(address) {}

    bool build() {
        // Every piece adds to the template, so its size bounds the walk.
        bool fits = walk_complete_block(ctl_, [&](const print_unit& pu, int64_t pos, bool trim) {
            return add(pu, pos, trim) && templ.size() <= max_length;
        });
        return fits && !templ.empty();
    }

    std::string templ;
    std::vector<run> fields;  // merged into runs as they come
    // 256 entries of 8 bytes and the width in the last byte; empty when the
    // unit's outputs differ in width. Runs point into them: moving a vector
    // keeps its storage.
    std::vector<std::vector<char>> tables;
    std::map<std::string, size_t> table_of;
    std::vector<std::unique_ptr<int_field>> int_fields;
    std::map<std::string, const int_field*> int_field_of;
    int64_t last_address = INT64_MAX;

private:
    bool add(const print_unit& pu, int64_t pos, bool trim) {
        if (!pu.colors.empty() || pos + pu.byte_count > ctl_.block_size) return false;
        if (pu.kind == PRINT_TEXT) {
            templ.append(pu.text, 0, pu.text.size() - (trim ? 1 : 0));
            return true;
        }
        if (trim) return false;
        size_t pct = pu.text.find('%');
        if (pct == std::string::npos) return false;
        int_conv conv;
        bool integer = parse_int_conv(pu.text, pct, conv);
        if (pu.kind == PRINT_ADDRESS) return integer && address(pu, pct, conv, pos);
        if (pu.byte_count == 1 && table(pu, pos)) return true;
        if (!integer || pu.byte_count == 1 || (pu.kind != PRINT_UNSIGNED && pu.kind != PRINT_SIGNED)) return false;
        return (pu.kind == PRINT_UNSIGNED && digits(pu, pct, conv, pos)) || integer_field(pu, pct, conv, pos);
    }

    void field(run r) {
        r.out = static_cast<unsigned>(templ.size());
        templ.append(r.width, '\0');
        add_field(r);
    }

    void add_field(const run& r) {
        if (fields.empty() || !extend(fields.back(), r)) fields.push_back(r);
    }

    bool address(const print_unit& pu, size_t pct, const int_conv& conv, int64_t pos) {
        // The width is the one of the largest offset that still prints with
        // as many digits as the current one does.
        char buf[128];
        long now = format_int(buf, conv, static_cast<uint64_t>(address_ + pos)) - buf;
        if (now > 8) return false;
        unsigned base = conv.conv == 'o' ? 8 : (conv.conv == 'x' || conv.conv == 'X') ? 16 : 10;
        uint64_t limit = 1;
        for (long i = 0; i < now; ++i) limit *= base;
        unsigned digits = 0;
        if (!fixed_digits(conv, limit - 1, digits, base) || digits != static_cast<unsigned>(now)) return false;
        int64_t last = static_cast<int64_t>(limit - 1) - pos - ctl_.block_size;
        if (last < address_) return false;
        if (last < last_address) last_address = last;
        templ.append(pu.text, 0, pct);
        run r;
        r.in = static_cast<unsigned>(pos);
        r.width = digits;
        r.base = base;
        r.upper = conv.conv == 'X';
        r.address = true;
        r.bytes = 8;
        field(r);
        return true;
    }

    bool table(const print_unit& pu, int64_t pos) {
        switch (pu.kind) {
        case PRINT_CHAR: case PRINT_CHAR_ESC: case PRINT_PRINTABLE: case PRINT_CONTROL:
        case PRINT_SIGNED: case PRINT_UNSIGNED:
            break;
        default:
            return false;
        }
        std::string key = std::to_string(pu.kind) + ':' + pu.text;
        auto known = table_of.find(key);
        if (known == table_of.end()) {
            std::vector<std::string> outputs = print_each_byte(ctl_, pu, 8);
            size_t width = outputs.empty() ? 0 : outputs[0].size();
            bool same_width = width > 0;
            for (const std::string& o : outputs) same_width &= o.size() == width;
            std::vector<char> t;
            if (same_width) {
                t.assign(256 * 8 + 1, '\0');
                t.back() = static_cast<char>(width);
                for (int b = 0; b < 256; ++b) std::memcpy(t.data() + 8 * b, outputs[b].data(), width);
            }
            tables.push_back(std::move(t));
            known = table_of.emplace(key, tables.size() - 1).first;
        }
        const std::vector<char>& t = tables[known->second];
        if (t.empty()) return false;
        run r;
        r.table = t.data();
        size_t width = static_cast<size_t>(t.back());
        r.in = static_cast<unsigned>(pos);
        r.width = static_cast<unsigned>(width);
        field(r);
        return true;
    }

    bool digits(const print_unit& pu, size_t pct, const int_conv& conv, int64_t pos) {
        int k = pu.byte_count;
        if (k != 2 && k != 4 && k != 8) return false;
        uint64_t max = k == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * k)) - 1;
        unsigned n = 0, base = 10;
        if (!fixed_digits(conv, max, n, base)) return false;
        templ.append(pu.text, 0, pct);
        run r;
        r.in = static_cast<unsigned>(pos);
        r.width = n;
        r.bytes = static_cast<unsigned>(k);
        r.base = base;
        r.upper = conv.conv == 'X';
        field(r);
        return true;
    }

    bool integer_field(const print_unit& pu, size_t pct, const int_conv& conv, int64_t pos) {
        int k = pu.byte_count;
        if (k != 2 && k != 4 && k != 8) return false;
        const bool is_signed = pu.kind == PRINT_SIGNED;
        std::string key = std::to_string(k) + ':' + std::to_string(pu.kind) + ':' + pu.text;
        auto known = int_field_of.find(key);
        if (known == int_field_of.end()) {
            auto f = std::make_unique<int_field>();
            const int_field* made = nullptr;
            if (fixed_int_field(conv, k, is_signed, *f)) {
                made = f.get();
                int_fields.push_back(std::move(f));
            }
            known = int_field_of.emplace(key, made).first;
        }
        if (!known->second) return false;
        templ.append(pu.text, 0, pct);
        run r;
        if (k == 2 && known->second->length <= 8) {
            // Two-byte values: every output, looked up.
            r.table = wide_table(pu, *known->second);
            r.wide = true;
            r.in = static_cast<unsigned>(pos);
            r.width = static_cast<unsigned>(known->second->length);
            field(r);
            return true;
        }
        r.field = known->second;
        r.in = static_cast<unsigned>(pos);
        r.width = static_cast<unsigned>(r.field->length);
        r.bytes = static_cast<unsigned>(k);
        r.is_signed = is_signed;
        r.out = static_cast<unsigned>(templ.size());
        templ.append(r.field->background);
        add_field(r);
        return true;
    }

    const char* wide_table(const print_unit& pu, const int_field& f) {
        std::string key = "wide:" + std::to_string(pu.kind) + ':' + pu.text;
        auto known = table_of.find(key);
        if (known != table_of.end()) return tables[known->second].data();
        std::vector<char> t(65536 * 8, '\0');
        char buf[128 + 32];
        for (uint32_t v = 0; v < 65536; ++v) {
            // Indexed by the two bytes read in the host's order.
            const uint16_t bytes = static_cast<uint16_t>(v);
            uint64_t value = load_integer(reinterpret_cast<const unsigned char*>(&bytes), 2, pu.kind == PRINT_SIGNED);
            format_int(buf, f.conv, value);
            std::memcpy(t.data() + 8 * size_t{v}, buf, static_cast<size_t>(f.length));
        }
        tables.push_back(std::move(t));
        table_of.emplace(key, tables.size() - 1);
        return tables.back().data();
    }

    dump_ctl& ctl_;
    int64_t address_;
};

// The bytes between one field of a table run and the next, when they are
// literal and the same after every field, go into a padded copy of the table.
void pad(run& r, const std::vector<run>& fields, const std::string& templ) {
    auto in_field = [&](size_t pos) {
        for (const run& f : fields) {
            if (pos < f.out) continue;
            const size_t from = pos - f.out;
            const size_t j = f.count > 1 ? from / f.out_step : 0;
            if (j < f.count && from - j * f.out_step < f.width) return true;
        }
        return false;
    };
    for (unsigned j = 0; j + 1 < r.count; ++j)
        for (unsigned k = r.width; k < r.out_step; ++k) {
            size_t at = r.out + j * r.out_step + k;
            if (in_field(at) || templ[at] != templ[r.out + k]) return;
        }
    r.padded.assign(r.table, r.table + 256 * 8);
    for (int v = 0; v < 256; ++v)
        for (unsigned k = r.width; k < r.out_step; ++k) r.padded[8 * static_cast<size_t>(v) + k] = templ[r.out + k];
}

}  // namespace

struct fixed_line::plan {
    std::vector<char> templ;  // the literal text, padded to whole 32-byte moves
    size_t length = 0;
    size_t block_size = 0;
    std::vector<std::vector<char>> tables;
    std::vector<std::unique_ptr<int_field>> int_fields;
    std::vector<run> runs;
};

fixed_line::fixed_line(std::unique_ptr<plan> p, int64_t last_address)
    : plan_(std::move(p)), last_address_(last_address) {}
fixed_line::~fixed_line() = default;

size_t fixed_line::length() const { return plan_->length; }
size_t fixed_line::room(size_t count) const { return count * plan_->length + 32; }

std::unique_ptr<fixed_line> fixed_line::build(dump_ctl& ctl, int64_t address) {
    if (ctl.block_size <= 0) return nullptr;
    builder b(ctl, address);
    if (!b.build()) return nullptr;
    auto p = std::make_unique<plan>();
    p->length = b.templ.size();
    p->block_size = static_cast<size_t>(ctl.block_size);
    p->templ.assign(b.templ.begin(), b.templ.end());
    p->templ.resize((p->length + 31) / 32 * 32, '\0');
    p->tables = std::move(b.tables);
    p->int_fields = std::move(b.int_fields);
    p->runs = std::move(b.fields);
    for (run& r : p->runs) {
        if (r.table && !r.wide && r.count > 1 && (r.out_step == 4 || r.out_step == 8) && r.width < r.out_step)
            pad(r, p->runs, b.templ);
        r.write = writer_for(r);
    }
    return std::unique_ptr<fixed_line>(new fixed_line(std::move(p), b.last_address));
}

char* fixed_line::render(const unsigned char* blocks, size_t count, int64_t address, char* out) const {
    const plan& p = *plan_;
    const char* const templ = p.templ.data();
    const size_t length = p.length, chunks = p.templ.size() / 32, bs = p.block_size;
    // Lines go in groups: the template is copied into each line of a group,
    // then every run writes its fields in all of them, so that a run's setup
    // is paid once a group. A copy's padding runs into the next line, which
    // its own copy then covers.
    constexpr size_t group = 32;
    for (size_t i = 0; i < count; i += group) {
        const size_t n = std::min(group, count - i);
        for (size_t k = 0; k < n; ++k)
            for (size_t c = 0; c < chunks; ++c) std::memcpy(out + k * length + 32 * c, templ + 32 * c, 32);
        const lines l{blocks + i * bs, n, bs, length, address + static_cast<int64_t>(i * bs), out};
        for (const run& r : p.runs) r.write(r, l);
        out += n * length;
    }
    return out;
}
