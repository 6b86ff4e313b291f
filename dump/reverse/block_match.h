// SPDX-License-Identifier: MIT
#pragma once
// Reading the text of one block (or of the end-of-data line) back into
// its bytes, element by element.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dump/format_model.h"
#include "dump/reverse/block_text.h"
#include "dump/reverse/field.h"

// The text at hand: [begin, end), and whether the text ends at end.
struct text_span {
    const char* begin;
    const char* end;
    bool eof;
};

// Thrown when matching reaches the end of the text at hand before the end
// of the text: the caller reads more and matches the block again.
struct need_more {};

// Why a text does not fit: where, what was expected there (translated), or
// a whole message of its own.
struct mismatch {
    const char* at = nullptr;
    std::string expected;
    std::string message;  // when set, said instead of "expected ..., found ..."
    int64_t reach = 0;    // the block offset reached: units from here on may be missing
    size_t found = 0;     // the bytes to show as found (a field of fixed width); 0: up to a blank
};

struct unit_seen {
    int64_t offset;
    int32_t count;
    uint32_t field;
    bool present;
    bool blank_char;  // a character field of blanks only: a blank byte, or padding
    const char* at;
};

struct block_read {
    std::vector<unsigned char> bytes;
    std::vector<uint8_t> known;  // per byte: shown by a present lossless unit
    std::vector<unit_seen> units;
    int64_t address = -1;        // from the offset columns; -1 without them
    const char* end = nullptr;   // just past the block's text
    int64_t present_below = 0;   // units from this offset on were missing
    const char* first_missing = nullptr;
    // When units were missing: why the whole block did not fit, which is
    // what to tell if the block turns out not to be the last.
    mismatch whole;
};

class block_matcher {
public:
    block_matcher(const block_text& layout, const field_table& fields, byte_order order);

    // Matches one block's text from p, units at offsets from present_below
    // on taken as missing (padding, or left out at the end of a line).
    bool match_block(const char* p, const text_span& text, int64_t present_below, block_read& out, mismatch& why);
    // Tries the whole block, then, for a last block, shorter ones.
    bool match_any(const char* p, const text_span& text, block_read& out, mismatch& why);
    // The end-of-data line from p: its offset, and where it ends.
    bool match_end(const char* p, const text_span& text, int64_t& end_offset, const char*& after, mismatch& why);

private:
    // Nothing but the end of the text, or the end-of-data line and then the end, follows q.
    bool at_end(const char* q, const text_span& text);
    bool match_sequence(const std::vector<element>& seq, const char*& q, const text_span& text,
                        int64_t present_below, block_read* out, mismatch& why, int64_t* end_offset);
    bool read_number(const element& e, const field_info& f, const char*& q, const text_span& text, uint64_t& value,
                     mismatch& why);
    bool read_chars(const element& e, const field_info& f, const char*& q, const text_span& text, int& byte,
                    mismatch& why);
    bool skip_lossy(const element& e, const field_info& f, const char*& q, const text_span& text,
                    const block_read* out, mismatch& why);

    const block_text& layout_;
    const field_table& fields_;
    byte_order order_;
    std::vector<int64_t> offsets_;  // distinct unit offsets, ascending
};

// What the text at p is, for "found ..." (translated): `length` bytes, or
// with 0 the bytes up to a blank.
std::string describe_found(const char* p, const text_span& text, size_t length = 0);
// s in quotes, control bytes escaped.
std::string quoted_text(std::string_view s);
