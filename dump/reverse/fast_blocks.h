// SPDX-License-Identifier: MIT
#pragma once
// The quick way through text as the dump itself writes it: for layouts of
// hex columns, offsets, literal text and columns that are not read, a whole
// block's text has a fixed length, so it is checked against a template
// (literal bytes under a mask) and its hex digits are decoded in place.
// Anything else (extra blanks, CRLF, a partial block, a mismatch) is left
// to the element matcher, which also tells what is wrong.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dump/reverse/block_text.h"
#include "dump/reverse/field.h"

class fast_blocks {
public:
    fast_blocks(const block_text& layout, const field_table& fields, byte_order order);

    // Whole blocks of fixed text can be read this way.
    bool fixed() const { return fixed_; }
    // The text length of the block at addr (its offsets printed for it).
    size_t text_length(int64_t addr) {
        if (addr >= same_from_ && addr < same_below_) return tmpl_.size();
        return rebuild_for(addr);
    }
    // Reads the block at addr from p (text_length(addr) bytes available)
    // into block; false when the text is not exactly what the dump writes.
    bool match(const char* p, int64_t addr, unsigned char* block) const;

    // Plain hex: every unit two hex digits for one byte, with white space
    // anywhere between. Decodes whole blocks from [p, end) into out (room
    // for max bytes); returns the bytes decoded and sets used to the text
    // they took.
    bool plain() const { return plain_; }
    size_t decode_plain(const char* p, const char* end, unsigned char* out, size_t max, size_t& used) const;

private:
    size_t rebuild_for(int64_t addr);
    void build(size_t offset_length);
    // The offset text of addr, in offset_text_.
    void offset_text_for(int64_t addr) const;

    struct pair {
        uint32_t text;   // the first of its two digits
        uint32_t byte;   // the byte of the block they give
    };
    struct offset_field {
        uint32_t text;
    };
    const block_text& layout_;
    const field_table& fields_;
    byte_order order_;
    const uint16_t* pairs_table_;
    bool fixed_ = false;
    bool plain_ = false;
    int precision_ = 0;         // digits an offset has at least
    size_t built_for_ = 0;      // offset length of the template
    int64_t same_from_ = 0, same_below_ = 0;  // the offsets with that length
    // The expected offset text, kept for the offset it was made for and
    // moved on from there: the blocks come one after another.
    mutable char offset_text_[24] = {};
    mutable int64_t offset_addr_ = -1;
    std::string tmpl_, mask_;   // literal bytes, and where they must be
    std::vector<pair> pairs_;
    std::vector<offset_field> offsets_;
};
