// SPDX-License-Identifier: MIT
#include "dump/reverse/block_match.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

#include "lib/messages.h"

namespace {

// Reads a printed block back into bytes by walking a list of layout elements while a pointer moves
// through the text. match_any tries match_block on the whole block, then with units missing from
// the end, and lets at_end confirm that a shortened block is the last. Blocks and the end-of-data
// line both go through match_sequence, which hands fields to read_number, read_chars or skip_lossy
// and gathers results in a block_read. A text that does not fit fills a mismatch, whose reach
// steers the shorter tries. Running out of loaded text throws need_more instead, abandoning the
// match midway.
constexpr int64_t no_limit = std::numeric_limits<int64_t>::max();

// The byte at q, -1 at the end of the text; reaching the end of what is at
// hand before the end of the text asks for more.
inline int at(const char* q, const text_span& t) {
    // The cast keeps bytes from 0x80 up positive, so they cannot be confused with the -1 for the
    // end and can index the 256-entry byte sets.
    if (q < t.end) return static_cast<unsigned char>(*q);
    if (t.eof) return -1;
    throw need_more{};
}

inline bool blank(int c) { return c == ' ' || c == '\t'; }
inline bool space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string quoted(std::string_view s) {
    std::string out = "'";
    for (unsigned char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\r') out += "\\r";
        else if (c == '\\') out += "\\\\";
        else if (c < 0x20 || c >= 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "'";
}

// Translated once (below): a block is tried as the end-of-data line before
// it is read, and that try fails at the line end on every block.
const std::string& a_blank();

// The result is cut to 255 bytes if the translated format and the name together are longer.
std::string with_name(const char* format, const std::string& name) {
    char buf[256];
    std::snprintf(buf, sizeof buf, format, name.c_str());
    return buf;
}

int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // 99 is above both letters' and digits' values, so the caller's test against the radix refuses
    // a byte that is no digit.
    return 99;
}

// A number as the conversions print it: a sign, a 0x prefix, digits.
bool parse_core(const char* p, size_t n, int radix, uint64_t& value) {
    size_t i = 0;
    bool negative = false;
    if (i < n && (p[i] == '-' || p[i] == '+')) negative = p[i++] == '-';
    if (radix == 16 && i + 1 < n && p[i] == '0' && (p[i + 1] == 'x' || p[i + 1] == 'X')) i += 2;
    uint64_t v = 0;
    for (; i < n; ++i) {
        const int d = digit_value(p[i]);
        if (d >= radix) return false;
        // Overflow told by the arithmetic itself: a division a digit costs more
        // than the rest of the field.
        if (__builtin_mul_overflow(v, static_cast<uint64_t>(radix), &v) ||
            __builtin_add_overflow(v, static_cast<uint64_t>(d), &v))
            return false;
    }
    // Negation is done modulo 2^64, so "-1" gives 0xffffffffffffffff without signed overflow.
    value = negative ? ~v + 1 : v;
    return true;
}

// Compares exactly, or with ASCII letters folded to lower case when fold is set. It does not use
// the locale.
bool same_text(std::string_view a, const char* b, size_t n, bool fold) {
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        char x = a[i], y = b[i];
        if (fold) {
            x = static_cast<char>(x >= 'A' && x <= 'Z' ? x + 32 : x);
            y = static_cast<char>(y >= 'A' && y <= 'Z' ? y + 32 : y);
        }
        if (x != y) return false;
    }
    return true;
}

}  // namespace

std::string quoted_text(std::string_view s) { return quoted(s); }

std::string describe_found(const char* p, const text_span& text, size_t length) {
    if (p >= text.end) return _("the end of the text");
    // The length is clamped because a fixed-width field may reach past the text at hand.
    if (length > 0) return quoted(std::string_view(p, std::min(length, static_cast<size_t>(text.end - p))));
    if (*p == '\n' || (*p == '\r' && p + 1 < text.end && p[1] == '\n')) return _("a line end");
    // The first byte is taken even if it is a blank, so that the quotes are not empty. After it
    // come up to 15 more bytes, ending before white space.
    size_t n = 1;
    while (n < 16 && p + n < text.end && !space(static_cast<unsigned char>(p[n]))) ++n;
    return quoted(std::string_view(p, n));
}

block_matcher::block_matcher(const block_text& layout, const field_table& fields, byte_order order)
    : layout_(layout), fields_(fields), order_(order) {
    // Several format strings can show the same offsets. Sorting and removing duplicates lets
    // match_any walk the possible cut points from the highest down and try each one once.
    for (const element& e : layout.block)
        if (e.type == element::value) offsets_.push_back(e.offset);
    std::sort(offsets_.begin(), offsets_.end());
    offsets_.erase(std::unique(offsets_.begin(), offsets_.end()), offsets_.end());
}

// Reads a number in three steps: take the bytes that may belong to it, parse them, then print the
// value again and demand the same text. Padding is compared apart from the digits, since a
// neighbouring run of blanks may have taken some of it. q may have moved even when this fails.
bool block_matcher::read_number(const element& e, const field_info& f, const char*& q, const text_span& text,
                                uint64_t& value, mismatch& why) {
    const bool loose = e.lflex || layout_.hex_only;
    size_t lead = 0;
    // Blanks that the field itself may print before its value.
    if (f.first[' '] || f.first['\t'])
        while (blank(at(q, text))) ++q, ++lead;
    const char* core = q;
    // Blanks already read count towards a fixed width. With max_len 5 and three blanks taken, at
    // most two more bytes are read, so the next column is left alone.
    const size_t cap = f.fixed() ? (lead < f.max_len ? f.max_len - lead : 0) : f.max_len;
    // The test for -1 has to come before accept[c], which it would otherwise index out of range.
    for (int c; static_cast<size_t>(q - core) < cap && (c = at(q, text)) >= 0 && e.accept[c] && !blank(c);) ++q;
    const size_t n = static_cast<size_t>(q - core);
    auto fail = [&] {
        why.at = core;
        why.expected = with_name(f.cls == field_class::address ? _("an offset as %s prints it")
                                                                : _("a number as %s prints it"),
                                 f.name);
        return false;
    };
    uint64_t v = 0;
    if (!parse_core(core, n, f.radix, v)) return fail();
    if (f.cls == field_class::number) {
        // Passing the value through its byte_count bytes drops what they cannot hold and applies
        // the sign. For one unsigned byte, 300 comes back as 44, whose printed text differs from
        // "300", so the comparison below refuses it.
        unsigned char raw[8];
        store_unit(v, raw, f.byte_count, order_);
        v = load_unit(raw, f.byte_count, f.is_signed, order_);
    }
    // The text the value is printed as, which the text read must be.
    char small[128];
    std::string large;
    std::string_view printed;
    const size_t length = f.print_to(v, small, sizeof small);
    // A length equal to the buffer size counts as not fitting, and the value is then printed again
    // into a string.
    if (length < sizeof small) {
        printed = std::string_view(small, length);
    } else {
        large = f.print(v);
        printed = large;
    }
    // rl and rt count the blanks the conversion puts before and after the value. For 42 printed in
    // a width of five, "   42", rl is 3 and rt is 0.
    size_t rl = 0, rt = 0;
    while (rl < printed.size() && blank(printed[rl])) ++rl;
    while (rt < printed.size() - rl && blank(printed[printed.size() - 1 - rt])) ++rt;
    // An empty text parses as 0, so it passes here only if printing 0 gives nothing but blanks.
    if (n == 0 && printed.size() != rl) return fail();
    if (!same_text(printed.substr(rl, printed.size() - rl - rt), core, n, f.hex)) return fail();
    // More blanks than the conversion prints are refused. Fewer are accepted if a flexible run
    // before the field may have taken them: with rl 3, lead may then be 0.
    if (lead > rl || (lead < rl && !loose)) return fail();
    // Padding after a left-aligned value is taken up to its printed width. A shortfall matters
    // only when no flexible run follows, because columns after the field would then be shifted.
    size_t trail = 0;
    while (trail < rt && blank(at(q, text))) ++q, ++trail;
    if (trail < rt && !e.rflex && !layout_.hex_only) {
        why.at = q;
        why.expected = a_blank();
        return false;
    }
    value = v;
    return true;
}

namespace {

// The text is translated at the first call and kept, so a later change of language does not reach
// it.
const std::string& a_line_end() {
    static const std::string text = _("a line end");
    return text;
}

const std::string& a_blank() {
    static const std::string text = _("a blank");
    return text;
}

}  // namespace

// Finds the byte whose printed form stands at q. The packed search is a shortcut, and a miss there
// falls through to the general lookup, which also builds the mismatch.
bool block_matcher::read_chars(const element& e, const field_info& f, const char*& q, const text_span& text,
                               int& byte, mismatch& why) {
    const char* start = q;
    // The shortcut needs max_len bytes at hand, since find_packed gets no end pointer.
    if (!f.packed_keys.empty() && static_cast<size_t>(text.end - q) >= f.max_len) {
        const int found = f.find_packed(q);
        if (found >= 0) {
            q += f.max_len;
            byte = found;
            return true;
        }
    }
    if (f.fixed()) {
        for (size_t k = 0; k < f.max_len && at(q, text) >= 0; ++k) ++q;
    } else {
        for (int c; static_cast<size_t>(q - start) < f.max_len && (c = at(q, text)) >= 0 && e.accept[c];) ++q;
    }
    auto found = f.lookup.find(std::string(start, static_cast<size_t>(q - start)));
    // A fixed field cut short by the end of the text is refused even if the shorter piece happens
    // to be a key in the table.
    if (found == f.lookup.end() || (f.fixed() && static_cast<size_t>(q - start) != f.max_len)) {
        why.at = start;
        why.expected = with_name(_("a character as %s prints it"), f.name);
        why.found = f.fixed() ? f.max_len : 0;
        return false;
    }
    byte = found->second;
    return true;
}

// Moves past a field whose text cannot give its bytes back. A fixed field is skipped by width. For
// others the length is worked out by printing the bytes that earlier units have already supplied,
// or else by taking acceptable bytes. The text itself is not compared, so an outdated column still
// passes.
bool block_matcher::skip_lossy(const element& e, const field_info& f, const char*& q, const text_span& text,
                               const block_read* out, mismatch& why) {
    const int64_t bs = layout_.block_size;
    // The range is clipped because a unit can extend past the end of the block. If nothing is
    // left, known stays true, which is why later tests also ask for to > from.
    const int64_t from = std::min(e.offset, bs), to = std::min(e.offset + f.byte_count, bs);
    bool known = out != nullptr;
    for (int64_t b = from; known && b < to; ++b) known = out->known[static_cast<size_t>(b)] != 0;
    const char* start = q;
    if (f.fixed()) {
        // The same columns whatever the value: the text is not looked at,
        // so that a column of characters need not follow an edit.
        const size_t n = f.max_len;
        for (size_t k = 0; k < n; ++k, ++q)
            if (at(q, text) < 0) {
                why.at = q;
                why.expected = with_name(_("the text of %s"), f.name);
                return false;
            }
        return true;
    }
    std::string printed;
    if (known && to > from) {
        const unsigned char* bytes = out->bytes.data() + from;
        char buf[640];
        int len = -1;
        if (!f.texts.empty()) {
            printed = f.texts[bytes[0]];
        } else if (f.kind == PRINT_FLOAT && to - from == f.byte_count) {
            const uint64_t bits = load_unit(bytes, f.byte_count, false, order_);
            if (f.byte_count == 4) {
                float v;
                const uint32_t b32 = static_cast<uint32_t>(bits);
                std::memcpy(&v, &b32, 4);
                len = std::snprintf(buf, sizeof buf, f.conv.c_str(), static_cast<double>(v));
            } else {
                double v;
                std::memcpy(&v, &bits, 8);
                len = std::snprintf(buf, sizeof buf, f.conv.c_str(), v);
            }
        } else if (f.kind == PRINT_STRING) {
            // The string ends at byte_count, at the block's end or at its first zero byte,
            // whichever comes first.
            std::string s(reinterpret_cast<const char*>(bytes), static_cast<size_t>(bs - from));
            s.resize(std::min(s.size(), static_cast<size_t>(f.byte_count)));
            s.resize(std::strlen(s.c_str()));
            // The first call measures and the second prints. The extra byte holds the terminating
            // zero and is removed afterwards.
            const int need = std::snprintf(nullptr, 0, f.conv.c_str(), s.c_str());
            if (need >= 0) {
                printed.resize(static_cast<size_t>(need) + 1);
                std::snprintf(printed.data(), printed.size(), f.conv.c_str(), s.c_str());
                printed.pop_back();
            }
        } else {
            known = false;
        }
        if (len >= 0) printed.assign(buf, std::min(static_cast<size_t>(len), sizeof buf - 1));
    }
    size_t n = 0;
    if (known && to > from) {
        // Blanks before the text may have been taken by a run of blanks
        // before it: what is left is the text after its own blanks.
        size_t lead = 0;
        while (lead < printed.size() && printed[lead] == ' ') ++lead;
        if (lead > 0)
            while (blank(at(q, text))) ++q;
        n = printed.size() - lead;
    } else {
        // Without a printed text to measure, the field ends at the first byte not accepted or at
        // max_len. This path reports no mismatch, even if it takes nothing.
        for (int c; static_cast<size_t>(q - start) < f.max_len && (c = at(q, text)) >= 0 && e.accept[c];) ++q;
        return true;
    }
    for (size_t k = 0; k < n; ++k) {
        if (at(q, text) < 0) {
            why.at = q;
            why.expected = with_name(_("the text of %s"), f.name);
            return false;
        }
        ++q;
    }
    return true;
}

// Walks the elements in order, moving q past what fits. With out set, it gathers bytes, units and
// the block address. With end_offset set, an address is stored there as read. Units at or after
// present_below are expected to be blank or absent, and the blanks around them are matched
// loosely. On false, q and out are left partly advanced.
bool block_matcher::match_sequence(const std::vector<element>& seq, const char*& q, const text_span& text,
                                   int64_t present_below, block_read* out, mismatch& why, int64_t* end_offset) {
    const bool hex = layout_.hex_only;
    bool prev_missing = false;
    bool have_address = false;
    int64_t reached = 0;   // in the format string being read
    int64_t furthest = 0;  // in any
    // -2 differs from the format indexes from 0 up and from the -1 of the end-of-data line, so the
    // first value element resets the per-format state.
    int32_t spec = -2;
    // Looks only at the next value element, and only within the same format string, because a new
    // one starts again at low offsets that may be present.
    auto next_missing = [&](size_t i) {
        for (size_t j = i + 1; j < seq.size(); ++j)
            if (seq[j].type == element::value) return seq[j].spec == spec && seq[j].offset >= present_below;
        return false;
    };
    auto fail = [&](const char* where, std::string expected) {
        why.at = where;
        why.expected = std::move(expected);
        why.reach = std::max(reached, furthest);
        return false;
    };
    // Text that must stand as it is; a mismatch points at its start.
    auto match_exact = [&](std::string_view lit) {
        for (size_t k = 0; k < lit.size(); ++k)
            if (at(q + k, text) != static_cast<unsigned char>(lit[k])) return fail(q, quoted(lit));
        q += lit.size();
        return true;
    };
    for (size_t i = 0; i < seq.size(); ++i) {
        const element& e = seq[i];
        switch (e.type) {
        case element::escapes:
            // Takes zero or more color sequences such as ESC [ 0 1 ; 3 1 m. q moves only once the
            // closing m is seen, so an incomplete sequence stays for the next element to refuse.
            while (at(q, text) == 0x1b) {
                const char* r = q + 1;
                if (at(r, text) != '[') break;
                ++r;
                for (int c; (c = at(r, text)) >= 0 && ((c >= '0' && c <= '9') || c == ';');) ++r;
                if (at(r, text) != 'm') break;
                q = r + 1;
            }
            break;
        case element::literal:
            if (!match_exact(layout_.text(e))) return false;
            break;
        case element::blanks: {
            // Next to a missing unit the separators may be trimmed or merged with padding, so
            // neither their exact text nor a minimum is required.
            const bool relaxed = prev_missing || next_missing(i);
            if (e.exact && !relaxed && !hex) {
                if (!match_exact(layout_.text(e))) return false;
                break;
            }
            // Before a field that may print nothing, a greedy run would
            // take the blanks that stand after it.
            size_t most = std::numeric_limits<size_t>::max();
            // So would a run before a column that is not read, whose own
            // blanks would be taken.
            if (i + 1 < seq.size() && seq[i + 1].type == element::value && !relaxed) {
                const field_info& next = fields_.at(seq[i + 1].field);
                if (next.min_len == 0 || (next.cls == field_class::lossy && next.first[' '])) most = e.len;
            }
            size_t n = 0;
            while (n < most && (hex ? space(at(q, text)) : blank(at(q, text)))) ++q, ++n;
            if (n < e.min_blanks && !relaxed) return fail(q, a_blank());
            break;
        }
        case element::line_end: {
            if (hex) {
                while (space(at(q, text))) ++q;
                break;
            }
            // Blanks before a line end are normally dropped. Straight after a character field they
            // are refused, since a blank there can be data and an extra one means the columns have
            // shifted.
            const bool after_chars = i > 0 && seq[i - 1].type == element::value &&
                                     (fields_.at(seq[i - 1].field).kind & (PRINT_CHAR | PRINT_CHAR_ESC | PRINT_CONTROL));
            if (!after_chars || prev_missing)
                while (blank(at(q, text))) ++q;
            const int c = at(q, text);
            // Both LF and CR LF end a line, but a CR alone does not.
            if (c == '\n') ++q;
            else if (c == '\r' && at(q + 1, text) == '\n') q += 2;
            else return fail(q, a_line_end());
            break;
        }
        case element::value: {
            const field_info& f = fields_.at(e.field);
            if (e.spec != spec) {
                spec = e.spec;
                reached = 0;
                prev_missing = false;
            }
            if (hex)
                while (space(at(q, text))) ++q;
            const char* start = q;
            // Missing units are still recorded, with present false and the place where they would
            // have stood, so that the result keeps their positions.
            if (e.offset >= present_below) {
                while (blank(at(q, text))) ++q;
                prev_missing = true;
                if (out) {
                    out->units.push_back({e.offset, f.byte_count, e.field, false, false, start});
                    if (!out->first_missing) out->first_missing = start;
                }
                continue;
            }
            prev_missing = false;
            // Sets how far the block got before the field is tried: a failure here can be cured by
            // treating this unit as missing, so its own offset must be within reach.
            why.reach = std::max(e.offset, furthest);
            int value_bytes = 0;
            uint64_t value = 0;
            bool blank_char = false;
            switch (f.cls) {
            case field_class::address:
                if (!read_number(e, f, q, text, value, why)) {
                    why.reach = std::max(e.offset, furthest);
                    return false;
                }
                if (end_offset) {
                    *end_offset = static_cast<int64_t>(value);
                } else if (out) {
                    // Removes the column's own position to get the block's start: 272 printed at
                    // offset 16 gives 256. Further offset columns must lead to the same start.
                    const int64_t address = static_cast<int64_t>(value - static_cast<uint64_t>(e.offset));
                    if (!have_address) {
                        have_address = true;
                        out->address = address;
                    } else if (address != out->address) {
                        why.at = start;
                        why.message = _("this offset does not agree with the block's first offset");
                        return false;
                    }
                }
                break;
            case field_class::number:
                if (!read_number(e, f, q, text, value, why)) {
                    why.reach = std::max(e.offset, furthest);
                    return false;
                }
                value_bytes = f.byte_count;
                break;
            case field_class::chars: {
                int byte = 0;
                if (!read_chars(e, f, q, text, byte, why)) {
                    why.reach = std::max(e.offset, furthest);
                    return false;
                }
                value = static_cast<uint64_t>(byte);
                value_bytes = 1;
                blank_char = true;
                // True when the field's text holds nothing but blanks. Such a unit could be a
                // blank byte or padding, which cannot be told apart at this point.
                for (const char* r = start; r < q; ++r) blank_char = blank_char && blank(*r);
                break;
            }
            case field_class::lossy:
                if (!skip_lossy(e, f, q, text, out, why)) {
                    why.reach = std::max(e.offset, furthest);
                    return false;
                }
                break;
            }
            reached = e.offset + f.byte_count;
            furthest = std::max(furthest, reached);
            if (!out) break;
            if (value_bytes) {
                unsigned char raw[8];
                if (value_bytes == 1) raw[0] = static_cast<unsigned char>(value);
                else store_unit(value, raw, value_bytes, order_);
                for (int k = 0; k < value_bytes; ++k) {
                    const int64_t b = e.offset + k;
                    // A unit may be wider than what remains of the block, and its bytes beyond
                    // block_size are dropped.
                    if (b >= layout_.block_size) break;
                    const size_t at_b = static_cast<size_t>(b);
                    // Two units may show the same byte, for example a number and a character
                    // column. If only one was edited they disagree, and neither is preferred.
                    if (out->known[at_b] && out->bytes[at_b] != raw[k]) {
                        char buf[256];
                        std::snprintf(buf, sizeof buf, _("this unit shows byte %lld of the block as %02x, an earlier one as %02x"),
                                      static_cast<long long>(b), raw[k], out->bytes[at_b]);
                        why.at = start;
                        why.message = buf;
                        // A cut above b would keep this unit and fail in the same way, so only
                        // cuts up to b are worth trying.
                        why.reach = b;
                        return false;
                    }
                    out->bytes[at_b] = raw[k];
                    out->known[at_b] = 1;
                }
            }
            out->units.push_back({e.offset, f.byte_count, e.field, true, blank_char, start});
            break;
        }
        }
    }
    return true;
}

bool block_matcher::match_block(const char* p, const text_span& text, int64_t present_below, block_read& out,
                                mismatch& why) {
    const size_t bs = static_cast<size_t>(layout_.block_size);
    // Clears what an earlier try left, so one block_read can be used again. whole is not touched
    // here.
    out.bytes.assign(bs, 0);
    out.known.assign(bs, 0);
    out.units.clear();
    out.address = -1;
    out.first_missing = nullptr;
    out.present_below = present_below;
    const char* q = p;
    if (!match_sequence(layout_.block, q, text, present_below, &out, why, nullptr)) return false;
    out.end = q;
    return true;
}

// Returns true with a whole block, or with a shorter one that at_end shows to be the last. On
// false, out holds leftovers of some try and must not be used, and why tells the likeliest cause.
bool block_matcher::match_any(const char* p, const text_span& text, block_read& out, mismatch& why) {
    if (match_block(p, text, no_limit, out, why)) {
        // The end-of-data line must still come: a block that takes it in
        // is read as a shorter one.
        if (!layout_.has_end || at(out.end, text) >= 0) return true;
        why = mismatch{};
        why.at = out.end;
        why.expected = _("the end-of-data line");
        why.reach = layout_.block_size;
    }
    // Kept apart because it is reported if no shorter block explains the text better.
    const mismatch first = why;
    mismatch end_why;
    bool found_end = false;
    int tries = 0;
    // Cuts are tried from the largest down to keep as many units as possible. With offsets 0, 2, 4
    // up to 14 and a reach of 10, the cuts are 10, 8, 6, 4 and 2. Higher ones would repeat the
    // first failure, and 0 would leave a block without units.
    for (auto it = offsets_.rbegin(); it != offsets_.rend() && tries < 64; ++it) {
        if (*it <= 0 || *it > first.reach) continue;
        ++tries;
        mismatch other;
        if (!match_block(p, text, *it, out, other)) continue;
        // Units are missing only in the last block.
        if (at_end(out.end, text)) {
            out.whole = first;
            return true;
        }
        // From here on the loop only looks for a better message. The first explanation found, from
        // the longest fitting block, is kept.
        if (!layout_.has_end || found_end) continue;
        // A shorter block would fit if the end-of-data line came next.
        if (at(out.end, text) < 0) {
            end_why.at = out.end;
            end_why.message = _("the text ends without its end-of-data line");
            found_end = true;
            continue;
        }
        if (at(out.end, text) == '*') {
            end_why.at = out.end;
            end_why.message = _("'*' after a block that is not whole");
            found_end = true;
            continue;
        }
        int64_t end_offset;
        const char* after;
        mismatch w;
        block_read next;
        mismatch ignored;
        // What follows is no block either: then the end-of-data line is
        // what does not fit.
        if (!match_end(out.end, text, end_offset, after, w) &&
            !match_block(out.end, text, no_limit, next, ignored)) {
            end_why = w;
            found_end = true;
        }
    }
    why = found_end ? end_why : first;
    return false;
}

bool block_matcher::at_end(const char* q, const text_span& text) {
    // White space left after the digits, such as a final line end, does not count as more data in
    // a hex-only layout.
    if (layout_.hex_only)
        while (space(at(q, text))) ++q;
    if (!layout_.has_end) return at(q, text) < 0;
    int64_t end_offset;
    const char* after;
    mismatch why;
    if (!match_end(q, text, end_offset, after, why)) return false;
    while (space(at(after, text))) ++after;
    return at(after, text) < 0;
}

bool block_matcher::match_end(const char* p, const text_span& text, int64_t& end_offset, const char*& after,
                              mismatch& why) {
    const char* q = p;
    // Stays -1 if the line shows no offset. after is set only on success.
    end_offset = -1;
    if (!match_sequence(layout_.end_line, q, text, no_limit, nullptr, why, &end_offset)) return false;
    after = q;
    return true;
}
