// SPDX-License-Identifier: MIT
#pragma once
// The format model: the run's control record, the format strings given
// (format_spec), their groups (format_unit), the output pieces each group is
// rewritten into (print_unit) and the color rules a piece may carry.
//
// Containers keep the order of the text everything came from; nothing is
// removed before the record is destroyed. The model is complete after
// rewriting (rewrite.h) and is then only read, except that the last block's
// padding turns print units into PRINT_PAD for good.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum print_kind : uint32_t {
    PRINT_ADDRESS = 1,
    PRINT_PAD = 2,
    PRINT_CHAR_ESC = 4,
    PRINT_CHAR = 8,
    PRINT_FLOAT = 16,
    PRINT_SIGNED = 32,
    PRINT_PRINTABLE = 64,
    PRINT_STRING = 128,
    PRINT_CONTROL = 256,
    PRINT_UNSIGNED = 512,
    PRINT_TEXT = 1024,
};

// format_unit flags
constexpr uint32_t FU_END_ONLY = 1;    // holds %_A: printed once, at the end
constexpr uint32_t FU_ITER_GIVEN = 2;  // iteration count written explicitly

enum squeeze : int {
    SQUEEZE_OFF = 0,
    SQUEEZE_IN_RUN = 1,
    SQUEEZE_FIRST = 2,
    SQUEEZE_WATCH = 3,
};

constexpr size_t NO_POS = std::string::npos;

// A rule covers `range` bytes from `offset`. A range wider than the print
// unit's byte count n stands for its consecutive pieces of n bytes (the last
// one shorter), each tested on its own as if it were a rule of its own: the
// last piece first, then the others in increasing offset (see rule_windows
// in color_match.h). One rule per range keeps the model in proportion to
// the format text.
struct color_rule {
    const char* sequence = nullptr;  // static, from the color-name table
    int64_t offset = -1;             // absolute input offset; -1: wherever the unit stands
    int32_t range = 0;               // bytes covered from offset
    int32_t value = -1;              // -1: no numeric value
    std::optional<std::string> string;  // as long as the range's last piece
    bool inverted = false;
};

// Bytes in the last piece of a range cut into pieces of byte_count bytes
// (a unit of no bytes does not cut it).
inline int32_t last_piece_length(int32_t range, int32_t byte_count) {
    if (byte_count <= 0 || range <= byte_count) return range;
    return range - (range - 1) / byte_count * byte_count;
}

struct print_unit {
    uint32_t kind = 0;
    int32_t byte_count = 0;
    size_t conv_pos = NO_POS;  // first replacement character of the conversion in text
    std::vector<color_rule> colors;
    std::string text;          // printf-style: literal text, then at most one conversion
    size_t trim_pos = NO_POS;  // trailing white space left out on a group's last application
};

struct format_unit {
    std::vector<print_unit> print_units;
    uint32_t flags = 0;
    int32_t iterations = 1;
    int32_t byte_count = 0;  // 0: not given (until rewriting completes it)
    std::string text;        // between the quotes, escapes translated
};

struct format_spec {
    std::vector<format_unit> units;
    int64_t byte_size = 0;  // bytes one application consumes (sizing pass)
};

// The run's control record, with the display state that the reader and the
// renderer share.
// The order in which the bytes of a 2-, 4- or 8-byte unit form its value.
enum class byte_order { host, little, big };

struct dump_ctl {
    std::vector<format_spec> format_specs;
    // Sizes are 64-bit so that large counts cannot wrap; a block larger than
    // the reader can hold is refused when its buffers are allocated.
    int64_t block_size = 0;
    int exit_status = 0;
    int64_t length_limit = -1;  // bytes still to interpret; -1: no limit
    int64_t skip_offset = 0;
    squeeze squeeze_state = SQUEEZE_FIRST;
    byte_order unit_order = byte_order::host;

    int64_t cur_address = 0;  // stream offset of the bytes being read or printed
    int64_t end_address = 0;  // 0, or just past the last real byte of the last block
    const format_unit* end_unit = nullptr;  // the group holding the last %_A
};
