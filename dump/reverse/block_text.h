// SPDX-License-Identifier: MIT
#pragma once
// The text of one block, and of the end-of-data line, as a sequence of
// elements to match: literal text, runs of blanks, line ends, color escapes
// and the fields of the print units, each with its byte offset in the block.
// Also the check that a layout can be read back at all.
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "dump/format_model.h"
#include "dump/reverse/field.h"

struct element {
    enum type_t : uint8_t { literal, blanks, line_end, escapes, value };
    type_t type = literal;
    bool exact = false;        // blanks: exactly as printed (next to a character field)
    uint8_t min_blanks = 0;    // blanks: the fewest that keep the field before them delimited
    bool lflex = false;        // field: a run of blanks that may grow or shrink stands before it
    bool rflex = false;        // ... after it
    uint32_t text = 0, len = 0;  // literal, blanks: the printed text, in block_text::pool
    uint32_t field = 0;        // field: index in the field table
    int32_t spec = 0;          // field: the format string it belongs to
    int64_t offset = 0;        // field: its first byte in the block
    std::bitset<256> accept;   // field: the bytes its text may hold, hex letters in either case
};

class block_text {
public:
    block_text(dump_ctl& ctl, const field_table& fields);

    // Ends the run with a message when the layout cannot be read back:
    // some byte of the block is shown by no lossless unit, or a lossless
    // unit's or an offset's text has no fixed length and may run into what
    // follows it.
    void check_readable() const;

    std::string_view text(const element& e) const { return std::string_view(pool).substr(e.text, e.len); }

    std::vector<element> block;
    std::vector<element> end_line;  // empty without %_A
    std::string pool;
    int64_t block_size = 0;
    bool has_offset = false;  // the block's text shows its offset
    bool has_end = false;     // the layout prints an end-of-data line
    // Hex units and white space only: blanks, tabs and line breaks may
    // stand anywhere between units.
    bool hex_only = false;

private:
    void add_text(std::vector<element>& seq, std::string_view text);
    void add_field(std::vector<element>& seq, const print_unit& pu, int32_t spec, int64_t offset);
    void finish(std::vector<element>& seq, bool wraps);
    std::bitset<256> follow(const std::vector<element>& seq, size_t i, bool wraps) const;

    const field_table& fields_;
};
