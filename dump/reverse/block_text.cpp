// SPDX-License-Identifier: MIT
#include "dump/reverse/block_text.h"

#include <cctype>
#include <cstdlib>

#include "lib/messages.h"

namespace {

// Turns the print units of a dump format into two flat element lists, one for a block and one for
// the end-of-data line. The constructor adds texts and fields in printing order through add_text
// and add_field, then finish works out from the neighbours how strictly blanks and fields are to
// be matched. follow answers what may come next, for both finish and check_readable.
// check_readable ends the program if the layout leaves bytes unshown or field ends undecidable.
bool is_blank(char c) { return c == ' ' || c == '\t'; }

bool is_char_kind(uint32_t kind) { return kind & (PRINT_CHAR | PRINT_CHAR_ESC | PRINT_CONTROL); }

}  // namespace

block_text::block_text(dump_ctl& ctl, const field_table& fields) : fields_(fields) {
    block_size = ctl.block_size;
    for (size_t s = 0; s < ctl.format_specs.size(); ++s) {
        // Each format string describes the same block again, so offsets restart at 0.
        int64_t pos = 0;
        for (const format_unit& unit : ctl.format_specs[s].units) {
            if (unit.flags & FU_END_ONLY) break;
            for (int32_t left = unit.iterations; left > 0; --left) {
                for (const print_unit& pu : unit.print_units) {
                    if (pu.kind == PRINT_TEXT) {
                        // Only the last repetition of a unit loses the text from trim_pos on, and
                        // earlier ones keep it as a separator.
                        const bool trim = left == 1 && pu.trim_pos < pu.text.size();
                        add_text(block, std::string_view(pu.text).substr(0, trim ? pu.trim_pos : pu.text.size()));
                        continue;
                    }
                    add_field(block, pu, static_cast<int32_t>(s), pos);
                    pos += pu.byte_count;
                }
            }
        }
    }
    if (ctl.end_unit) {
        has_end = true;
        for (const print_unit& pu : ctl.end_unit->print_units) {
            if (pu.kind == PRINT_TEXT) add_text(end_line, pu.text);
            else if (pu.kind == PRINT_ADDRESS) add_field(end_line, pu, -1, 0);
            else if (fields_.of(&pu).colored) {
                // Prints nothing, but its color may still be switched on and off.
                element e;
                e.type = element::escapes;
                end_line.push_back(e);
            }
        }
    }
    // Starts true for a layout with elements and is cleared by whatever makes line structure
    // matter. What remains is hex numbers set apart by blanks and line ends, where any white space
    // can serve as separator.
    hex_only = !block.empty();
    for (const element& e : block) {
        if (e.type == element::escapes || e.type == element::literal) hex_only = false;
        if (e.type == element::value) {
            const field_info& f = fields_.at(e.field);
            // Blanks of a unit's own would be taken for the blanks between units.
            if (f.cls != field_class::number || !f.hex || f.bytes[' '] || f.bytes['\t']) hex_only = false;
            if (f.cls == field_class::address) has_offset = true;
        }
    }
    // An end-of-data line has to be told from the block before it, which needs its line ends kept.
    if (has_end) hex_only = false;
    // A block may be followed by another one, so its last element can be followed by its first.
    // The end-of-data line has no such successor.
    finish(block, true);
    finish(end_line, false);
}

// Cuts text into runs of blanks, runs of other bytes, and single line ends. "ab  \n" gives a
// literal of 2, blanks of 2 and a line end. The elements refer to positions in pool, which must
// therefore only grow.
void block_text::add_text(std::vector<element>& seq, std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        size_t j = i + 1;
        element e;
        if (text[i] == '\n') {
            e.type = element::line_end;
        } else if (is_blank(text[i])) {
            while (j < text.size() && is_blank(text[j])) ++j;
            e.type = element::blanks;
        } else {
            while (j < text.size() && text[j] != '\n' && !is_blank(text[j])) ++j;
            e.type = element::literal;
        }
        // Text from neighbouring print units is joined if it is of the same kind and adjacent in
        // pool, so two runs of one blank become one of two. Line ends stay separate, since each
        // must be matched.
        if (!seq.empty() && seq.back().type == e.type && e.type != element::line_end &&
            seq.back().text + seq.back().len == pool.size()) {
            seq.back().len += static_cast<uint32_t>(j - i);
        } else {
            e.text = static_cast<uint32_t>(pool.size());
            e.len = static_cast<uint32_t>(j - i);
            seq.push_back(e);
        }
        pool.append(text.substr(i, j - i));
        i = j;
    }
}

void block_text::add_field(std::vector<element>& seq, const print_unit& pu, int32_t spec, int64_t offset) {
    const size_t index = fields_.index(&pu);
    const field_info& f = fields_.at(index);
    element esc;
    esc.type = element::escapes;
    // The color wraps the unit's whole text, the literal text before the
    // conversion included.
    if (f.colored) seq.push_back(esc);
    // Literal text ends at the last % at or before conv_pos: in "0x%04x" the part before the field
    // is "0x".
    add_text(seq, std::string_view(pu.text).substr(0, pu.text.rfind('%', pu.conv_pos)));
    element e;
    e.type = element::value;
    e.field = static_cast<uint32_t>(index);
    e.spec = spec;
    e.offset = offset;
    seq.push_back(e);
    if (f.colored) seq.push_back(esc);
}

// The bytes that the text printed after element i can start with.
std::bitset<256> block_text::follow(const std::vector<element>& seq, size_t i, bool wraps) const {
    std::bitset<256> set;
    bool wrapped = false;
    for (size_t j = i + 1;; ++j) {
        if (j >= seq.size()) {
            if (!wraps || wrapped) return set;
            wrapped = true;
            j = 0;
        }
        // Once round: the element itself may follow itself in the next block.
        if (wrapped && j > i) return set;
        const element& e = seq[j];
        switch (e.type) {
        case element::escapes: set.set(0x1b); continue;
        case element::literal: set.set(static_cast<unsigned char>(pool[e.text])); return set;
        case element::blanks:
            set.set(' ');
            set.set('\t');
            return set;
        case element::line_end:
            set.set('\n');
            set.set('\r');
            return set;
        case element::value: {
            const field_info& f = fields_.at(e.field);
            set |= f.first;
            if (f.min_len > 0) return set;
            continue;
        }
        }
    }
}

void block_text::finish(std::vector<element>& seq, bool wraps) {
    auto neighbour = [&](size_t i, int step) -> const element* {
        // A step of -1 becomes the largest size_t and works by wrapping. Going below 0 gives a
        // huge index, which the same bound stops.
        for (size_t j = i + static_cast<size_t>(step); j < seq.size(); j += static_cast<size_t>(step))
            if (seq[j].type != element::escapes) return &seq[j];
        return nullptr;
    };
    auto is_char_field = [&](const element* e) {
        return e && e->type == element::value && is_char_kind(fields_.at(e->field).kind);
    };
    for (size_t i = 0; i < seq.size(); ++i) {
        element& e = seq[i];
        if (e.type == element::blanks) {
            // Beside a character field a blank may be data, so the separator must keep its exact
            // length for the columns to be found.
            e.exact = is_char_field(neighbour(i, -1)) || is_char_field(neighbour(i, 1));
            const element* prev = neighbour(i, -1);
            if (prev && prev->type == element::value) {
                const field_info& f = fields_.at(prev->field);
                // Demands a blank where the number before could run into what follows: "1 2" must
                // not be read from "12".
                if (f.cls != field_class::lossy && !f.fixed() && (follow(seq, i, wraps) & f.bytes).any())
                    e.min_blanks = 1;
            }
        }
    }
    // A second pass, because the flex flags depend on exact of the blanks on both sides, including
    // those after the field.
    for (size_t i = 0; i < seq.size(); ++i) {
        element& e = seq[i];
        if (e.type != element::value) continue;
        const element* prev = neighbour(i, -1);
        const element* next = neighbour(i, 1);
        e.lflex = prev && prev->type == element::blanks && !prev->exact;
        e.rflex = next && next->type == element::blanks && !next->exact;
        const field_info& f = fields_.at(e.field);
        e.accept = f.bytes;
        // Hex digits are accepted in either case, whichever the conversion prints.
        if (f.hex)
            for (int c = 0; c < 256; ++c)
                if (f.bytes[c] && std::isalpha(c)) {
                    e.accept.set(static_cast<unsigned char>(std::tolower(c)));
                    e.accept.set(static_cast<unsigned char>(std::toupper(c)));
                }
        // A field of variable width ends at the first byte that could start the next element. This
        // may also remove bytes of the field itself, a conflict that check_readable reports for
        // lossless fields.
        if (!f.fixed()) e.accept &= ~follow(seq, i, wraps);
    }
}

void block_text::check_readable() const {
    std::vector<bool> shown(static_cast<size_t>(block_size), false);
    for (const element& e : block) {
        if (e.type != element::value) continue;
        const field_info& f = fields_.at(e.field);
        // Addresses tell where a block lies, not what it contains, so they do not count as showing
        // bytes.
        if (!f.lossless || f.cls == field_class::address) continue;
        for (int64_t b = e.offset; b < e.offset + f.byte_count && b < block_size; ++b)
            shown[static_cast<size_t>(b)] = true;
    }
    for (size_t b = 0; b < shown.size(); ++b)
        if (!shown[b])
            errx(EXIT_FAILURE, _("cannot read the layout back: byte %lld of each block is shown by no lossless unit"),
                 static_cast<long long>(b));
    auto check = [&](const std::vector<element>& seq, bool wraps) {
        for (size_t i = 0; i < seq.size(); ++i) {
            const element& e = seq[i];
            if (e.type != element::value) continue;
            const field_info& f = fields_.at(e.field);
            // Two decimal numbers without a separator fail here: in "123" the end of the first
            // cannot be known. Fixed fields end by width and pass.
            if (!f.lossless || f.fixed() || (follow(seq, i, wraps) & f.bytes).none()) continue;
            errx(EXIT_FAILURE, _("cannot read the layout back: where the text of %s ends cannot be told"),
                 f.name.c_str());
        }
    };
    check(block, true);
    check(end_line, false);
}
