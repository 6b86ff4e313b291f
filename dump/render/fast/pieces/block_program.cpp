// SPDX-License-Identifier: MIT
#include "dump/render/fast/pieces/block_program.h"

#include <algorithm>
#include <clocale>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dump/render/fast/digits.h"
#include "dump/render/fast/pieces/float_format.h"
#include "dump/render/fast/pieces/int_format.h"
#include "dump/render/fast/pieces/int_text.h"
#include "dump/render/fast/pieces/string_format.h"
#include "dump/render/load_value.h"
#include "dump/render/fast/kernel/line_kernel.h"
#include "dump/render/color_match.h"
#include "dump/render/print_value.h"
#include "lib/colors.h"
#include "lib/output.h"

namespace {

// Slack past every piece: short copies and integer formatting are done with
// fixed 16- and 32-byte moves.
constexpr size_t slack = 32;

// The longest entry a byte table holds. Longer outputs (wide fields, long
// literal text) are printed directly: a table of them would cost 256 times
// the output it saves.
constexpr size_t max_entry = 256;

// The output of one piece (or of a whole group application) for each byte value.
struct byte_table {
    size_t stride = 0;
    size_t max_len = 0;
    bool fixed = false;  // every entry has max_len bytes
    std::vector<char> data;  // 256 entries of `stride` bytes
    uint16_t len[256] = {};
    static_assert(max_entry <= UINT16_MAX);
    const char* entry(unsigned char b) const { return data.data() + stride * b; }
};

byte_table make_table(const std::vector<std::string>& outputs) {
    byte_table t;
    for (const std::string& s : outputs) t.max_len = std::max(t.max_len, s.size());
    t.stride = (t.max_len + slack + 15) / 16 * 16;
    t.data.assign(256 * t.stride, '\0');
    t.fixed = true;
    for (int b = 0; b < 256; ++b) {
        std::memcpy(t.data.data() + t.stride * static_cast<size_t>(b), outputs[b].data(), outputs[b].size());
        t.len[b] = static_cast<uint16_t>(outputs[b].size());
        t.fixed &= t.len[b] == t.max_len;
    }
    return t;
}

inline char* copy_short(char* out, const char* src, size_t len, size_t max_len) {
    if (max_len <= 16) std::memcpy(out, src, 16);
    else std::memcpy(out, src, len);
    return out + len;
}

enum piece_op : uint8_t {
    PIECE_TEXT,
    PIECE_TABLE,
    PIECE_DIGITS,
    PIECE_INT,
    PIECE_INT_TEXT,   // an integer written as words
    PIECE_INT_PAIR,   // a two-byte integer looked up
    PIECE_FLOAT,
    PIECE_STRING,
    PIECE_REF
};

// Every output of a two-byte conversion that prints at most eight bytes,
// indexed by the two bytes in the host's order. The lengths are computed,
// not looked up: where the next output goes then never waits for a load
// that misses the cache.
struct pair_table {
    std::vector<uint64_t> entries = std::vector<uint64_t>(65536);
};

using int_text_writer = char* (*)(char* out, const int_text_shape& s, const unsigned char* in);

struct group;
// Renders all applications of a group from its first byte.
using group_run = void (*)(const group& g, const unsigned char* in);
struct int_lines;
// Renders `count` complete blocks of such lines.
using lines_run = void (*)(const int_lines& l, const unsigned char* blocks, size_t count);

struct piece {
    piece_op op = PIECE_REF;
    int32_t byte_count = 0;
    std::string literal;     // text, or the literal before a conversion; padded by `slack`
    size_t literal_len = 0;
    size_t trimmed_len = 0;  // text length on a group's last application
    const byte_table* table = nullptr;
    int_conv conv;
    int_text_shape text;                       // PIECE_INT_TEXT
    int_text_writer write_text = nullptr;
    group_run text_run = nullptr;              // a group of this integer and text
    lines_run text_lines = nullptr;            // lines of one such group between texts
    char* (*write_pair)(char* out, const piece& p, const unsigned char* in) = nullptr;  // PIECE_INT_PAIR
    group_run pair_run = nullptr;
    lines_run pair_lines = nullptr;
    lines_run pair_text_lines = nullptr;  // with the text after the value in the table
    const pair_table* pairs = nullptr;         // PIECE_INT_PAIR
    float_conv fconv;
    string_conv sconv;
    bool address = false;    // the integer is the offset, not input bytes
    int digits = 0;          // PIECE_DIGITS: at least this many digits
    const char* digit_set = nullptr;
    unsigned base = 10;
    print_unit* unit = nullptr;
    size_t max_len = 0;      // most bytes one print writes (not for PIECE_REF)
    // The unit's color rules are tested where it prints, and the piece is
    // written between the color's sequence and the reset.
    bool colored = false;
    // When every rule compares the unit's whole value with a number (or
    // with nothing), the rules as plain comparisons, in their order.
    struct value_test {
        uint32_t value;
        bool always, inverted;
        const char* sequence;
    };
    std::vector<value_test> value_tests;
    bool by_value_tests = false;
};

struct group {
    int32_t iterations = 0;
    int64_t bytes_per_application = 0;
    std::vector<piece> pieces;
    const byte_table* fused = nullptr;  // a whole application by table
    bool trims_fused = false;
    size_t max_application_len = 0;
    int64_t slice = 1;  // applications per reservation of the output buffer
    // An integer and the text after it, in one loop made for the integer's kind.
    group_run run = nullptr;
};

}  // namespace

namespace {

// Layouts of one format string whose one group of integers stands between
// literal texts ("%d " "\n"): every block is one line, written by one loop
// without a call per group.
struct int_lines {
    const group* values = nullptr;
    std::string head, tail;  // the texts before and after it, padded by `slack`
    size_t head_len = 0, tail_len = 0;
    size_t block_size = 0;
    size_t line_room = 0;  // the most one line writes, with slack
    lines_run run = nullptr;
    std::unique_ptr<pair_table> folded;  // two-byte values and the text after each
};

}  // namespace

struct block_program::compiled {
    std::vector<std::vector<group>> formats;  // the groups of each format string
    int_lines lines;
    std::map<std::string, std::optional<byte_table>> unit_tables;  // none: too long for a table
    std::vector<std::unique_ptr<byte_table>> fused_tables;
    std::map<std::string, std::unique_ptr<pair_table>> pair_tables;
};

namespace {

bool table_kind(const print_unit& pu) {
    if (pu.byte_count != 1) return false;
    switch (pu.kind) {
    case PRINT_CHAR:
    case PRINT_CHAR_ESC:
    case PRINT_PRINTABLE:
    case PRINT_CONTROL:
    case PRINT_SIGNED:
    case PRINT_UNSIGNED:
        return true;
    default:
        return false;
    }
}

// Whether the unit's colors depend on the byte's value alone, so that its
// table can hold them. A rule that tests a fixed offset depends on where
// the byte stands.
bool colors_by_value(const print_unit& pu) {
    for (const color_rule& r : pu.colors)
        if (r.offset >= 0 || r.range > pu.byte_count) return false;
    return true;
}

// nullptr when the unit's outputs are too long for a table. Without its
// colors, the table holds the unit's output uncolored.
const byte_table* unit_table(block_program::compiled& c, dump_ctl& ctl, const print_unit& pu, bool with_colors) {
    std::string key = std::to_string(pu.kind) + ':' + pu.text;
    if (with_colors && !pu.colors.empty()) key += ":colored:" + std::to_string(reinterpret_cast<uintptr_t>(&pu));
    auto found = c.unit_tables.find(key);
    if (found != c.unit_tables.end()) return found->second ? &*found->second : nullptr;

    std::vector<std::string> outputs;
    if (with_colors) {
        outputs = print_each_byte(ctl, pu, max_entry);
    } else {
        print_unit plain = pu;
        plain.colors.clear();
        outputs = print_each_byte(ctl, plain, max_entry);
    }
    std::optional<byte_table>& t = c.unit_tables[key];
    if (!outputs.empty()) t = make_table(outputs);
    return t ? &*t : nullptr;
}

// The rules as comparisons of the unit's whole value, when each is one.
void make_value_tests(piece& p, const print_unit& pu) {
    if (pu.kind == PRINT_ADDRESS || (pu.byte_count != 1 && pu.byte_count != 2 && pu.byte_count != 4)) return;
    for (const color_rule& r : pu.colors) {
        if (r.offset >= 0 || r.string || r.range != pu.byte_count) return;
        p.value_tests.push_back({static_cast<uint32_t>(r.value), r.value == -1, r.inverted, r.sequence});
    }
    p.by_value_tests = true;
}

const char* match_value_tests(const piece& p, const unsigned char* bytes) {
    const uint32_t v = rule_number(bytes, p.byte_count);
    for (const piece::value_test& t : p.value_tests)
        if (t.always || (v == t.value) != t.inverted) return t.sequence;
    return nullptr;
}

// The most bytes a color's sequence and the reset add around a piece.
size_t color_room(const print_unit& pu) {
    size_t longest = 0;
    for (const color_rule& r : pu.colors) longest = std::max(longest, std::strlen(r.sequence));
    return longest + sizeof COLOR_RESET - 1;
}

char* write_color(char* out, const char* sequence) {
    const size_t n = std::strlen(sequence);
    std::memcpy(out, sequence, n);
    return out + n;
}

// A value of `bytes` bytes, sign-extended for d and i.
template <unsigned bytes, bool sign>
inline uint64_t load_int(const unsigned char* in) {
    if constexpr (!sign || bytes == 8) return load_unsigned<bytes>(in);
    else if constexpr (bytes == 1) return static_cast<uint64_t>(int64_t{load_value<int8_t>(in)});
    else if constexpr (bytes == 2) return static_cast<uint64_t>(int64_t{load_value<int16_t>(in)});
    else return static_cast<uint64_t>(int64_t{load_value<int32_t>(in)});
}

// The word writer of a conversion: the one of sign and digits alone when
// it has no width or precision.
template <unsigned B, unsigned base, bool upper, bool sign, int W, bool plain>
INT_TEXT_INLINE char* write_int(char* out, const int_text_shape& s, uint64_t v) {
    if constexpr (plain) return write_int_plain<B, base, upper, sign, W>(out, s, v);
    else return write_int_text<B, base, upper, sign, W>(out, s, v);
}

template <unsigned B, unsigned base, bool upper, bool sign, int W, bool plain>
char* write_int_text_at(char* out, const int_text_shape& s, const unsigned char* in) {
    return write_int<B, base, upper, sign, W, plain>(out, s, load_int<B, sign>(in));
}

const char no_text[32] = {};

// The applications of a group of an integer, written by `write`, and the
// text after it (or none). Kept in locals, so that the stores into the
// output need not reload them.
struct int_applications {
    const char* lead;
    size_t lead_len;
    const char* text;
    size_t text_len, last_len, step;

    explicit int_applications(const group& g) {
        const piece& v = g.pieces[0];
        const piece* t = g.pieces.size() > 1 ? &g.pieces[1] : nullptr;
        lead = v.literal.data();
        lead_len = v.literal_len;
        text = t ? t->literal.data() : no_text;
        text_len = t ? t->literal_len : 0;
        last_len = t ? t->trimmed_len : 0;
        step = static_cast<size_t>(v.byte_count);
    }

    // n applications from `in`; when `ends`, the last of them is the
    // group's last and may drop its trailing blank.
    template <typename Write>
    inline char* write(char* p, const unsigned char* in, int64_t n, bool ends, Write w) const {
        // The texts' first 16 bytes in locals too: copies from their strings
        // would be reloaded after every store.
        char lead_[16], text_[16];
        std::memcpy(lead_, lead, 16);
        std::memcpy(text_, text, 16);
        const size_t lead_len_ = lead_len, text_len_ = text_len, step_ = step;
        const int64_t full = ends ? n - 1 : n;
        if (lead_len_ == 0 && text_len_ <= 8) {
            // The common case, a short separator after the value: one word.
            uint64_t sep;
            std::memcpy(&sep, text_, 8);
            for (int64_t i = 0; i < full; ++i, in += step_) {
                p = w(p, in);
                std::memcpy(p, &sep, 8);
                p += text_len_;
            }
        } else if (lead_len_ == 0) {
            for (int64_t i = 0; i < full; ++i, in += step_) {
                p = w(p, in);
                std::memcpy(p, text_, 16);
                p += text_len_;
            }
        } else {
            for (int64_t i = 0; i < full; ++i, in += step_) {
                std::memcpy(p, lead_, 16);
                p = w(p + lead_len_, in);
                std::memcpy(p, text_, 16);
                p += text_len_;
            }
        }
        if (full < n) {
            std::memcpy(p, lead_, 16);
            p = w(p + lead_len_, in);
            std::memcpy(p, text_, 16);
            p += last_len;
        }
        return p;
    }
};

// With one reservation of the output a slice.
template <typename Write>
inline void run_int_group(const group& g, const unsigned char* in, Write write) {
    const int_applications a(g);
    output_buffer& out = std_out();
    int64_t left = g.iterations;
    while (left > 0) {
        const int64_t n = std::min(left, g.slice);
        left -= n;
        char* p = out.reserve(static_cast<size_t>(n) * g.max_application_len);
        out.commit(a.write(p, in, n, left == 0, write));
        in += static_cast<size_t>(n) * a.step;
    }
}

// `line(p, in)` writes the applications of one block from its first byte.
template <typename Line>
inline void run_lines(const int_lines& l, const unsigned char* blocks, size_t count, Line line) {
    const char* const head = l.head.data();
    const char* const tail = l.tail.data();
    const size_t head_len = l.head_len, tail_len = l.tail_len, bs = l.block_size, room = l.line_room;
    const size_t per_slice = std::max<size_t>(1, output_buffer::capacity / 2 / room);
    output_buffer& out = std_out();
    for (size_t i = 0; i < count;) {
        const size_t k = std::min(count - i, per_slice);
        char* p = out.reserve(k * room);
        for (size_t j = 0; j < k; ++j, ++i) {
            std::memcpy(p, head, 32);
            p = line(p + head_len, blocks + i * bs);
            std::memcpy(p, tail, 32);
            p += tail_len;
        }
        out.commit(p);
    }
}

template <unsigned B, unsigned base, bool upper, bool sign, int W, bool plain>
void int_text_run(const group& g, const unsigned char* in) {
    const int_text_shape s = g.pieces[0].text;
    run_int_group(g, in, [s](char* p, const unsigned char* at) INT_TEXT_INLINE_LAMBDA {
        return write_int<B, base, upper, sign, W, plain>(p, s, load_int<B, sign>(at));
    });
}

// Lines of N values, each followed by the same short text: written one
// after another without a loop, so that each value's digits are worked
// out while the one before it is stored.
template <int N, typename Write>
inline void run_short_lines(const int_lines& l, const int_applications& a, const unsigned char* blocks, size_t count,
                            Write write) {
    uint64_t sep;
    std::memcpy(&sep, a.text, 8);
    const size_t text_len = a.text_len, last_len = a.last_len, step = a.step;
    run_lines(l, blocks, count, [=](char* p, const unsigned char* in) INT_TEXT_INLINE_LAMBDA {
        for (int i = 0; i < N - 1; ++i, in += step) {
            p = write(p, in);
            std::memcpy(p, &sep, 8);
            p += text_len;
        }
        p = write(p, in);
        std::memcpy(p, &sep, 8);
        return p + last_len;
    });
}

// `pairs`: lines of two values are written by run_short_lines. That pays
// for decimal digits, whose divisions are long enough to overlap; longer
// lines, and hexadecimal and octal digits, lose more registers than they gain.
template <bool pairs = false, typename Write>
inline void run_int_lines(const int_lines& l, const unsigned char* blocks, size_t count, Write write) {
    const int_applications a(*l.values);
    const int64_t n = l.values->iterations;
    if constexpr (pairs) {
        if (a.lead_len == 0 && a.text_len <= 8 && n == 2) return run_short_lines<2>(l, a, blocks, count, write);
    }
    run_lines(l, blocks, count, [&a, n, write](char* p, const unsigned char* in) INT_TEXT_INLINE_LAMBDA { return a.write(p, in, n, true, write); });
}

template <unsigned B, unsigned base, bool upper, bool sign, int W, bool plain>
void int_text_lines(const int_lines& l, const unsigned char* blocks, size_t count) {
    const int_text_shape s = l.values->pieces[0].text;
    run_int_lines<base == 10>(l, blocks, count, [s](char* p, const unsigned char* at) INT_TEXT_INLINE_LAMBDA {
        return write_int<B, base, upper, sign, W, plain>(p, s, load_int<B, sign>(at));
    });
}

template <unsigned base, bool sign, bool plain>
inline char* write_pair(char* out, const int_text_shape& s, const uint64_t* entries, const unsigned char* in) {
    std::memcpy(out, &entries[load_value<uint16_t>(in)], 8);
    return out + int_text_length<2, base, sign, plain>(s, load_int<2, sign>(in));
}

template <unsigned base, bool sign, bool plain>
char* write_pair_at(char* out, const piece& p, const unsigned char* in) {
    return write_pair<base, sign, plain>(out, p.text, p.pairs->entries.data(), in);
}

template <unsigned base, bool sign, bool plain>
void int_pair_run(const group& g, const unsigned char* in) {
    // The table's address in a local: the stores could alias the vector.
    const uint64_t* const entries = g.pieces[0].pairs->entries.data();
    const int_text_shape s = g.pieces[0].text;
    run_int_group(g, in, [entries, s](char* p, const unsigned char* at) INT_TEXT_INLINE_LAMBDA {
        return write_pair<base, sign, plain>(p, s, entries, at);
    });
}

template <unsigned base, bool sign, bool plain>
void int_pair_lines(const int_lines& l, const unsigned char* blocks, size_t count) {
    const uint64_t* const entries = l.values->pieces[0].pairs->entries.data();
    const int_text_shape s = l.values->pieces[0].text;
    run_int_lines(l, blocks, count, [entries, s](char* p, const unsigned char* at) INT_TEXT_INLINE_LAMBDA {
        return write_pair<base, sign, plain>(p, s, entries, at);
    });
}

// Lines of two-byte values without a width or precision, each followed by
// the same short text: the table holds the value and the text, so that one
// store writes both.
template <unsigned base, bool sign>
void int_pair_text_lines(const int_lines& l, const unsigned char* blocks, size_t count) {
    const uint64_t* const entries = l.folded->entries.data();
    const int_text_shape s = l.values->pieces[0].text;
    const size_t text_len = l.values->pieces[1].literal_len, last_len = l.values->pieces[1].trimmed_len;
    const int64_t n = l.values->iterations;
    run_lines(l, blocks, count, [=](char* p, const unsigned char* in) {
        for (int64_t i = 1; i < n; ++i, in += 2) {
            std::memcpy(p, &entries[load_value<uint16_t>(in)], 8);
            p += static_cast<size_t>(int_text_length<2, base, sign, true>(s, load_int<2, sign>(in))) + text_len;
        }
        std::memcpy(p, &entries[load_value<uint16_t>(in)], 8);
        return p + static_cast<size_t>(int_text_length<2, base, sign, true>(s, load_int<2, sign>(in))) + last_len;
    });
}

// The table of a two-byte conversion, made by its own writer; nullptr when
// some output is longer than eight bytes.
const pair_table* pair_table_of(block_program::compiled& c, const print_unit& pu, const piece& p) {
    auto [at, made] = c.pair_tables.try_emplace(std::to_string(pu.kind) + ':' + pu.text);
    if (!made) return at->second.get();
    auto t = std::make_unique<pair_table>();
    char buf[8 * max_int_text_words + 8];
    for (uint32_t v = 0; v < 65536; ++v) {
        const uint16_t bytes = static_cast<uint16_t>(v);
        unsigned char in[2];
        std::memcpy(in, &bytes, 2);
        const size_t n = static_cast<size_t>(p.write_text(buf, p.text, in) - buf);
        if (n > 8) return nullptr;
        std::memcpy(&t->entries[v], buf, 8);
    }
    at->second = std::move(t);
    return at->second.get();
}

// An integer conversion of input values that words write: for two-byte
// values whose outputs all fit eight bytes, by a table of them.
bool int_text_piece(block_program::compiled& c, const print_unit& pu, piece& p) {
    if (pu.kind == PRINT_ADDRESS || (pu.kind == PRINT_SIGNED) != p.conv.is_signed()) return false;
    const int words = int_text_words(p.conv, pu.byte_count);
    if (words > max_int_text_words) return false;
    p.text = int_text_shape_of(p.conv);
    const bool plain = p.conv.width == 0 && p.conv.precision < 0;
    with_int_text_kind(p.conv.conv, pu.byte_count, words, [&p, plain]<unsigned B, unsigned base, bool upper, bool sign, int W>() {
        p.write_text = plain ? &write_int_text_at<B, base, upper, sign, W, true>
                             : &write_int_text_at<B, base, upper, sign, W, false>;
        p.text_run = plain ? &int_text_run<B, base, upper, sign, W, true> : &int_text_run<B, base, upper, sign, W, false>;
        p.text_lines = plain ? &int_text_lines<B, base, upper, sign, W, true>
                             : &int_text_lines<B, base, upper, sign, W, false>;
        if constexpr (B == 2) {
            p.write_pair = plain ? &write_pair_at<base, sign, true> : &write_pair_at<base, sign, false>;
            p.pair_run = plain ? &int_pair_run<base, sign, true> : &int_pair_run<base, sign, false>;
            p.pair_lines = plain ? &int_pair_lines<base, sign, true> : &int_pair_lines<base, sign, false>;
            if (plain) p.pair_text_lines = &int_pair_text_lines<base, sign>;
        }
        return 0;
    });
    p.op = PIECE_INT_TEXT;
    if (pu.byte_count == 2 && (p.pairs = pair_table_of(c, pu, p))) {
        p.op = PIECE_INT_PAIR;
        p.text_run = p.pair_run;
        p.text_lines = p.pair_lines;
    }
    return true;
}

// The loop of a group made of one uncolored integer and the text after it.
group_run run_of(const group& g) {
    if (g.pieces.empty() || g.pieces.size() > 2) return nullptr;
    const piece& v = g.pieces[0];
    if (!v.text_run || v.colored || v.literal_len > 16) return nullptr;
    if (g.pieces.size() == 2 && (g.pieces[1].op != PIECE_TEXT || g.pieces[1].literal_len > 16)) return nullptr;
    return v.text_run;
}

// For a two-byte value without a width or precision followed by a short
// text (%d followed by a blank), the table of both together, when every
// one fits eight bytes.
void fold_text(int_lines& l) {
    const group& g = *l.values;
    if (g.pieces.size() != 2) return;
    const piece& v = g.pieces[0];
    const piece& t = g.pieces[1];
    if (v.op != PIECE_INT_PAIR || !v.pair_text_lines || v.literal_len != 0 || t.literal_len == 0) return;
    auto folded = std::make_unique<pair_table>();
    char buf[8 * max_int_text_words + 32];
    for (uint32_t k = 0; k < 65536; ++k) {
        const uint16_t bytes = static_cast<uint16_t>(k);
        unsigned char in[2];
        std::memcpy(in, &bytes, 2);
        char* end = v.write_text(buf, v.text, in);
        std::memcpy(end, t.literal.data(), t.literal_len);
        if (end + t.literal_len - buf > 8) return;
        std::memcpy(&folded->entries[k], buf, 8);
    }
    l.folded = std::move(folded);
    l.run = v.pair_text_lines;
}

// The lines of a layout of one format string made of literal texts and one
// group that run_of takes, when they fit the output buffer.
void make_int_lines(block_program::compiled& c, int64_t block_size) {
    if (c.formats.size() != 1) return;
    int_lines l;
    for (const group& g : c.formats[0]) {
        if (g.iterations <= 0) continue;
        if (g.run) {
            if (l.values) return;
            l.values = &g;
            continue;
        }
        if (g.iterations != 1 || g.fused) return;
        std::string& text = l.values ? l.tail : l.head;
        for (const piece& p : g.pieces) {
            if (p.op != PIECE_TEXT) return;
            text.append(p.literal.data(), p.trimmed_len);
        }
    }
    if (!l.values || l.head.size() > 32 || l.tail.size() > 32) return;
    l.head_len = l.head.size();
    l.tail_len = l.tail.size();
    l.head.resize(l.head_len + 32 + slack, '\0');
    l.tail.resize(l.tail_len + 32 + slack, '\0');
    l.block_size = static_cast<size_t>(block_size);
    l.line_room = 32 + l.head_len + static_cast<size_t>(l.values->iterations) * l.values->max_application_len +
                  32 + l.tail_len + slack;
    if (l.line_room > output_buffer::capacity / 4) return;
    l.run = l.values->pieces[0].text_lines;
    fold_text(l);
    c.lines = std::move(l);
}

// An integer conversion that prints plain digits, zero-filled to a
// minimum count (%05u, %06o, %04x, the offsets' %07.7llx): the digits are
// written straight, with no padding or signs to work out.
bool plain_digits(const print_unit& pu, piece& p) {
    uint64_t max;
    if (pu.kind == PRINT_ADDRESS) max = static_cast<uint64_t>(INT64_MAX);  // offsets are never negative
    else if (pu.kind == PRINT_UNSIGNED) max = pu.byte_count == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * pu.byte_count)) - 1;
    else return false;
    p.base = p.conv.conv == 'o' ? 8 : (p.conv.conv == 'x' || p.conv.conv == 'X') ? 16 : 10;
    p.digit_set = p.conv.conv == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    p.digits = plain_digits_minimum(p.conv, max);
    return p.digits != 0;
}

inline char* write_digits(char* out, const piece& p, uint64_t v) {
    int count = 1;
    switch (p.base) {
    case 16: count = v ? (67 - __builtin_clzll(v)) / 4 : 1; break;
    case 8: count = v ? (66 - __builtin_clzll(v)) / 3 : 1; break;
    default:
        for (uint64_t t = v; t >= 10; t /= 10) ++count;
        break;
    }
    if (count < p.digits) count = p.digits;
    if (count <= 8) {
        // Built in a register, most significant digit in the lowest byte,
        // and stored at once.
        uint64_t word = 0;
        switch (p.base) {
        case 16:
            for (int i = 0; i < count; ++i, v >>= 4) word = (word << 8) | static_cast<unsigned char>(p.digit_set[v & 15]);
            break;
        case 8:
            for (int i = 0; i < count; ++i, v >>= 3) word = (word << 8) | ('0' + (v & 7));
            break;
        default: {
            uint32_t w = static_cast<uint32_t>(v);  // at most 8 digits fit 32 bits
            for (int i = 0; i < count; ++i, w /= 10) word = (word << 8) | ('0' + w % 10);
            break;
        }
        }
        store_digits(out, word);
        return out + count;
    }
    char* q = out + count;
    switch (p.base) {
    case 16:
        for (int i = 0; i < count; ++i, v >>= 4) *--q = p.digit_set[v & 15];
        break;
    case 8:
        for (int i = 0; i < count; ++i, v >>= 3) *--q = static_cast<char>('0' + (v & 7));
        break;
    default:
        for (int i = 0; i < count; ++i, v /= 10) *--q = static_cast<char>('0' + v % 10);
        break;
    }
    return out + count;
}

// `room`: the bytes from the start of the piece's group to the end of the
// block, the most a string can take.
piece compile_piece(block_program::compiled& c, dump_ctl& ctl, print_unit& pu, bool in_bounds, size_t room) {
    piece p;
    p.byte_count = pu.byte_count;
    p.unit = &pu;
    if (pu.kind == PRINT_TEXT) {
        p.op = PIECE_TEXT;
        p.literal_len = pu.text.size();
        p.trimmed_len = pu.trim_pos != NO_POS ? pu.trim_pos : p.literal_len;
        p.literal = pu.text + std::string(slack, '\0');
        p.max_len = p.literal_len;
        return p;
    }
    if (!in_bounds) return p;
    if (table_kind(pu)) {
        const bool colored = !colors_by_value(pu);
        p.table = unit_table(c, ctl, pu, !colored);
        if (!p.table) return p;
        p.op = PIECE_TABLE;
        p.colored = colored;
        p.max_len = p.table->max_len + (colored ? color_room(pu) : 0);
        return p;
    }
    bool integer = pu.kind == PRINT_ADDRESS ||
                   ((pu.kind == PRINT_SIGNED || pu.kind == PRINT_UNSIGNED) &&
                    (pu.byte_count == 1 || pu.byte_count == 2 || pu.byte_count == 4 || pu.byte_count == 8));
    size_t pct = pu.text.find('%');
    if (pct == std::string::npos) return p;
    size_t conv_len = 0;
    if (integer && parse_int_conv(pu.text, pct, p.conv)) {
        if (!int_text_piece(c, pu, p)) p.op = plain_digits(pu, p) ? PIECE_DIGITS : PIECE_INT;
        p.address = pu.kind == PRINT_ADDRESS;
        // The word writer stores whole words past a shorter output.
        conv_len = static_cast<size_t>(std::max(p.conv.max_length(), 8 * max_int_text_words));
    } else if (pu.kind == PRINT_FLOAT && (pu.byte_count == 4 || pu.byte_count == 8) &&
               parse_float_conv(pu.text, pct, std::localeconv()->decimal_point, p.fconv)) {
        p.op = PIECE_FLOAT;
        conv_len = p.fconv.max_length();
    } else if (pu.kind == PRINT_STRING && parse_string_conv(pu.text, pct, p.sconv)) {
        p.op = PIECE_STRING;
        conv_len = p.sconv.max_length(room);
    } else {
        return p;
    }
    p.literal_len = pct;
    p.literal = pu.text.substr(0, pct) + std::string(slack, '\0');
    p.colored = !pu.colors.empty();
    if (p.colored) make_value_tests(p, pu);
    p.max_len = pct + conv_len + (p.colored ? color_room(pu) : 0);
    return p;
}

void fuse(block_program::compiled& c, group& g) {
    // One one-byte table piece among text pieces: the whole application is
    // one table lookup.
    const piece* data = nullptr;
    for (const piece& p : g.pieces) {
        if (p.op == PIECE_TEXT) continue;
        if (p.op != PIECE_TABLE || p.colored || data) return;
        data = &p;
    }
    if (!data) return;
    size_t len = 0;
    for (const piece& p : g.pieces) len += p.max_len;
    if (len > max_entry) return;
    std::vector<std::string> outputs(256);
    for (int b = 0; b < 256; ++b) {
        for (const piece& p : g.pieces) {
            if (p.op == PIECE_TEXT) outputs[b].append(p.literal.data(), p.literal_len);
            else outputs[b].append(p.table->entry(static_cast<unsigned char>(b)), p.table->len[b]);
        }
    }
    const piece& last = g.pieces.back();
    g.trims_fused = last.op == PIECE_TEXT && last.trimmed_len < last.literal_len;
    c.fused_tables.push_back(std::make_unique<byte_table>(make_table(outputs)));
    g.fused = c.fused_tables.back().get();
}

uint64_t integer_value(const piece& p, const unsigned char* bytes, int64_t address) {
    if (p.address) return static_cast<uint64_t>(address);
    return load_integer(bytes, p.byte_count, p.unit->kind == PRINT_SIGNED);
}

// A group whose every application is one lookup, in slices that fit the
// output buffer.
void render_fused(const group& g, const unsigned char* in) {
    const byte_table& t = *g.fused;
    output_buffer& out = std_out();
    // Locals, so that the stores into the output need not reload them.
    const char* const entries = t.data.data();
    const size_t stride = t.stride;
    auto entry = [entries, stride](unsigned char b) { return entries + stride * b; };
    const size_t per = t.max_len + slack;
    int64_t left = g.iterations;
    while (left > 0) {
        int64_t n = std::min(left, g.slice);
        left -= n;
        char* p = out.reserve(static_cast<size_t>(n) * per);
        // The last application of the group may drop its trailing blank.
        int64_t full = left == 0 ? n - 1 : n;
        if (t.fixed && t.max_len <= 16) {
            // Entries of one length: every store's place is known ahead.
            const size_t len = t.max_len;
            for (int64_t i = 0; i < full; ++i) std::memcpy(p + static_cast<size_t>(i) * len, entry(in[i]), 16);
            p += static_cast<size_t>(full) * len;
        } else if (t.max_len <= 16) {
            for (int64_t i = 0; i < full; ++i) {
                std::memcpy(p, entry(in[i]), 16);
                p += t.len[in[i]];
            }
        } else {
            for (int64_t i = 0; i < full; ++i) {
                std::memcpy(p, entry(in[i]), t.len[in[i]]);
                p += t.len[in[i]];
            }
        }
        if (full < n) {
            unsigned char b = in[n - 1];
            size_t last = t.len[b] - (g.trims_fused ? 1u : 0u);
            p = copy_short(p, entry(b), last, t.max_len);
        }
        out.commit(p);
        in += n;
    }
}

}  // namespace

block_program::block_program() = default;
block_program::~block_program() = default;

void block_program::compile(dump_ctl& ctl) {
    compiled_ = std::make_unique<compiled>();
    for (format_spec& fmt : ctl.format_specs) {
        std::vector<group>& groups = compiled_->formats.emplace_back();
        int64_t pos = 0;
        for (format_unit& unit : fmt.units) {
            if (unit.flags & FU_END_ONLY) break;
            // A group that prints nothing is not applied at all, however
            // often it is repeated.
            if (unit.print_units.empty()) continue;
            group& g = groups.emplace_back();
            g.iterations = unit.iterations;
            for (const print_unit& pu : unit.print_units) g.bytes_per_application += pu.byte_count;
            // Pieces whose bytes could reach past the block stay with the
            // reference printer, which bounds them.
            bool in_bounds = pos + g.bytes_per_application * std::max<int64_t>(g.iterations, 0) <= ctl.block_size;
            bool has_ref = false;
            for (print_unit& pu : unit.print_units) {
                g.pieces.push_back(compile_piece(*compiled_, ctl, pu, in_bounds,
                                                 static_cast<size_t>(std::max<int64_t>(ctl.block_size - pos, 0))));
                const piece& p = g.pieces.back();
                has_ref |= p.op == PIECE_REF;
                g.max_application_len += p.max_len + slack;
            }
            if (!has_ref && g.bytes_per_application == 1) fuse(*compiled_, g);
            if (!has_ref && !g.fused) g.run = run_of(g);
            if (g.fused) g.max_application_len = g.fused->max_len + slack;
            g.slice = std::max<int64_t>(1, static_cast<int64_t>(output_buffer::capacity / 2 / (g.max_application_len + slack)));
            pos += g.bytes_per_application * std::max<int64_t>(g.iterations, 0);
        }
    }
    make_int_lines(*compiled_, ctl.block_size);
}

bool block_program::prepare_lines(dump_ctl& ctl, int64_t address) {
    if (!lines_tried_ || (kernel_ && !kernel_->valid_for(address)) || (fixed_ && !fixed_->valid_for(address))) {
        kernel_ = line_kernel::build(ctl, address);
        fixed_ = kernel_ ? nullptr : fixed_line::build(ctl, address);
        lines_tried_ = true;
    }
    return kernel_ || fixed_;
}

bool block_program::lines_valid_for(int64_t address) const {
    return kernel_ ? kernel_->valid_for(address) : fixed_ && fixed_->valid_for(address);
}

size_t block_program::render_lines(dump_ctl& ctl, const unsigned char* blocks, size_t count) {
    const int64_t base = ctl.cur_address;
    const int64_t bs = ctl.block_size;
    output_buffer& out = std_out();
    size_t i = 0;
    while (i < count) {
        const int64_t address = base + static_cast<int64_t>(i) * bs;
        prepare_lines(ctl, address);
        auto lines = [&](const auto& renderer) {
            // As many blocks as fit half the buffer and print their offsets
            // with the digits the renderer was made for.
            size_t n = std::min(count - i, std::max<size_t>(1, output_buffer::capacity / 2 / renderer.length()));
            while (n > 1 && !renderer.valid_for(address + static_cast<int64_t>(n - 1) * bs)) n /= 2;
            char* p = out.reserve(renderer.room(n));
            out.commit(renderer.render(blocks + static_cast<size_t>(bs) * i, n, address, p));
            i += n;
        };
        if (kernel_) lines(*kernel_);
        else if (fixed_) lines(*fixed_);
        else break;
    }
    return i;
}

void block_program::render_compiled(dump_ctl& ctl, const unsigned char* blocks, size_t count) {
    if (!compiled_) compile(ctl);
    if (compiled_->lines.run) {
        compiled_->lines.run(compiled_->lines, blocks, count);
        return;
    }
    const int64_t base = ctl.cur_address;
    for (size_t i = 0; i < count; ++i) {
        ctl.cur_address = base + static_cast<int64_t>(i) * ctl.block_size;
        render_one(ctl, blocks + static_cast<size_t>(ctl.block_size) * i);
    }
    ctl.cur_address = base;
}

void block_program::render_one(dump_ctl& ctl, const unsigned char* block) {
    const int64_t block_address = ctl.cur_address;
    output_buffer& out = std_out();
    const int64_t block_size = ctl.block_size;
    for (std::vector<group>& groups : compiled_->formats) {
        int64_t pos = 0;
        int64_t address = block_address;
        for (group& g : groups) {
            if (g.iterations <= 0) continue;
            if (g.fused) {
                render_fused(g, block + pos);
                pos += g.iterations;
                address += g.iterations;
                continue;
            }
            if (g.run) {
                g.run(g, block + pos);
                pos += g.iterations * g.bytes_per_application;
                address += g.iterations * g.bytes_per_application;
                continue;
            }
            for (int32_t left = g.iterations; left > 0; --left) {
                // Room for every piece of an application; a piece left to
                // the reference printer writes through the writer itself.
                char* p = out.reserve(g.max_application_len);
                for (piece& pc : g.pieces) {
                    const char* color = nullptr;
                    if (pc.colored) {
                        color = pc.by_value_tests ? match_value_tests(pc, block + pos)
                                                  : color_rules_match(pc.unit->kind, pc.unit->colors, block + pos,
                                                                      pc.byte_count, address);
                        if (color && colors_on()) p = write_color(p, color);
                        else color = nullptr;
                    }
                    switch (pc.op) {
                    case PIECE_TEXT:
                        p = copy_short(p, pc.literal.data(), left == 1 ? pc.trimmed_len : pc.literal_len, pc.max_len);
                        break;
                    case PIECE_TABLE: {
                        unsigned char b = block[pos];
                        p = copy_short(p, pc.table->entry(b), pc.table->len[b], pc.max_len);
                        break;
                    }
                    case PIECE_DIGITS:
                        p = copy_short(p, pc.literal.data(), pc.literal_len, pc.literal_len);
                        p = write_digits(p, pc, integer_value(pc, block + pos, address));
                        break;
                    case PIECE_INT:
                        p = copy_short(p, pc.literal.data(), pc.literal_len, pc.literal_len);
                        p = format_int(p, pc.conv, integer_value(pc, block + pos, address));
                        break;
                    case PIECE_INT_TEXT:
                        p = copy_short(p, pc.literal.data(), pc.literal_len, pc.literal_len);
                        p = pc.write_text(p, pc.text, block + pos);
                        break;
                    case PIECE_INT_PAIR:
                        p = copy_short(p, pc.literal.data(), pc.literal_len, pc.literal_len);
                        p = pc.write_pair(p, pc, block + pos);
                        break;
                    case PIECE_FLOAT:
                        p = copy_short(p, pc.literal.data(), pc.literal_len, pc.literal_len);
                        p = pc.byte_count == 4 ? format_float(p, pc.fconv, load_value<float>(block + pos))
                                               : format_float(p, pc.fconv, load_value<double>(block + pos));
                        break;
                    case PIECE_STRING:
                        p = copy_short(p, pc.literal.data(), pc.literal_len, pc.literal_len);
                        p = format_string(p, pc.sconv, block + pos, static_cast<size_t>(block_size - pos));
                        break;
                    case PIECE_REF: {
                        out.commit(p);
                        ctl.cur_address = address;
                        int64_t at = pos < block_size ? pos : block_size;
                        print_value(ctl, *pc.unit, block + at, static_cast<size_t>(block_size - at),
                                    left == 1 && pc.unit->trim_pos != NO_POS);
                        p = out.reserve(g.max_application_len);
                        break;
                    }
                    }
                    if (color) p = write_color(p, COLOR_RESET);
                    pos += pc.byte_count;
                    address += pc.byte_count;
                }
                out.commit(p);
            }
        }
    }
    ctl.cur_address = block_address;
}
