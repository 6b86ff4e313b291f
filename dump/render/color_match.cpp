// SPDX-License-Identifier: MIT
// Which color a printed value gets: the first rule whose bytes lie inside
// the value's bytes and whose test (or its inversion) holds.
#include "dump/render/color_match.h"

#include <algorithm>
#include <cstring>

namespace {

// Compared like NUL-terminated texts of at most range characters.
bool string_equal(const std::string& text, const unsigned char* bytes, int32_t range) {
    for (int32_t k = 0; k < range; ++k) {
        unsigned char want = static_cast<size_t>(k) < text.size() ? static_cast<unsigned char>(text[k]) : 0;
        if (want != bytes[k]) return false;
        if (want == 0) return true;
    }
    return true;
}

// The bytes, copied into the low-addressed end of a zeroed 32-bit number,
// against the value's 32-bit pattern. A range wider than the number (an
// 8-byte value) is equal only when its bytes beyond the first four are
// zero, so on a little-endian host the whole range is compared as one
// number.
bool value_equal(int32_t value, const unsigned char* bytes, int32_t range) {
    uint32_t number = 0;
    std::memcpy(&number, bytes, static_cast<size_t>(std::clamp<int32_t>(range, 0, 4)));
    if (number != static_cast<uint32_t>(value)) return false;
    for (int32_t k = 4; k < range; ++k)
        if (bytes[k] != 0) return false;
    return true;
}

}  // namespace

const char* color_rules_match(uint32_t kind, const std::vector<color_rule>& rules,
                              const unsigned char* bytes, int32_t byte_count,
                              int64_t cur_address) {
    for (const color_rule& rule : rules) {
        int64_t start = rule.offset < 0 ? cur_address : rule.offset;
        if (start < cur_address || start + rule.range > cur_address + byte_count) continue;
        if (!rule.string && rule.value == -1) return rule.sequence;

        bool equal;
        if (kind == PRINT_ADDRESS) {
            // The offset itself is the value; an offset is never a text.
            equal = !rule.string && static_cast<int64_t>(rule.value) == cur_address;
        } else if (bytes == nullptr) {
            // The end-of-data line has no bytes to compare.
            continue;
        } else {
            const unsigned char* at = bytes + (start - cur_address);
            equal = rule.string ? string_equal(*rule.string, at, rule.range) : value_equal(rule.value, at, rule.range);
        }
        if (equal != rule.inverted) return rule.sequence;
    }
    return nullptr;
}
