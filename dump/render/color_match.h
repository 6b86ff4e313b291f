// SPDX-License-Identifier: MIT
#pragma once
// Evaluation of a print unit's color rules.
#include <bit>
#include <cstdint>
#include <vector>

#include "dump/format_model.h"

// The bytes of a unit at `address` (byte_count bytes) that a rule tests:
// where they start in the input and how many. A rule wider than the unit
// tests at most two pieces of its range there, in this order: its last
// piece, when that lies inside the unit, and the whole-unit piece that
// starts where the unit does.
struct rule_window {
    int64_t start;
    int32_t length;
};
// How many windows (0, 1 or 2) were written to out.
int rule_windows(const color_rule& rule, int64_t address, int32_t byte_count, rule_window (&out)[2]);

// The sequence of the first rule that matches the unit printed at
// cur_address over byte_count bytes, or nullptr. bytes may be nullptr (the
// end-of-data line): then only rules that compare no bytes can match. A
// number compares with the bytes read in `order`.
const char* color_rules_match(uint32_t kind, const std::vector<color_rule>& rules,
                              const unsigned char* bytes, int32_t byte_count,
                              int64_t cur_address, byte_order order = byte_order::host);

// The number a rule's value is compared with: the `count` bytes (at most
// four) as the number they form, most significant first when `big`, as the
// value they belong to is read. Every comparison with a rule's number takes
// it from here; the fast renderers read views in the host's order.
inline uint32_t rule_number(const unsigned char* bytes, int32_t count,
                            bool big = std::endian::native == std::endian::big) {
    uint32_t number = 0;
    for (int32_t k = 0; k < count; ++k) {
        const int32_t shift = big ? 8 * (count - 1 - k) : 8 * k;
        number |= static_cast<uint32_t>(bytes[k]) << shift;
    }
    return number;
}
