// SPDX-License-Identifier: MIT
// Which color a printed value gets: the first rule whose bytes lie inside
// the value's bytes and whose test (or its inversion) holds.
#include "dump/render/color_match.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "dump/render/unit_order.h"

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

// The value against the number that `range` bytes form in `order`, as the
// value they belong to is read: a one-byte rule compares that byte in either
// order. Only four bytes hold a number; bytes of a wider range beyond its
// low-order four must be zero.
bool value_equal(int32_t value, const unsigned char* bytes, int32_t range, byte_order order) {
    const int32_t held = std::clamp<int32_t>(range, 0, 4);
    const int32_t high = range - held;  // bytes beyond the low-order four
    const bool big = big_endian(order);
    const unsigned char* low = big ? bytes + high : bytes;
    const unsigned char* beyond = big ? bytes : bytes + held;
    for (int32_t k = 0; k < high; ++k)
        if (beyond[k] != 0) return false;
    return rule_number(low, held, big) == static_cast<uint32_t>(value);
}

// The bytes [start, start + length) lie inside the unit's.
bool inside(int64_t start, int64_t length, int64_t address, int32_t byte_count) {
    return start >= address && start - address + length <= byte_count;
}

}  // namespace

int rule_windows(const color_rule& rule, int64_t address, int32_t byte_count, rule_window (&out)[2]) {
    if (rule.offset < 0) {
        // Wherever the unit stands.
        if (!inside(address, rule.range, address, byte_count)) return 0;
        out[0] = {address, rule.range};
        return 1;
    }
    // A unit of no bytes (an offset column) cannot cut the range.
    if (byte_count <= 0 || rule.range <= byte_count) {
        if (!inside(rule.offset, rule.range, address, byte_count)) return 0;
        out[0] = {rule.offset, rule.range};
        return 1;
    }
    int n = 0;
    const int64_t whole = rule.range - last_piece_length(rule.range, byte_count);  // bytes in whole pieces
    const int64_t last = rule.offset + whole;
    if (inside(last, rule.range - whole, address, byte_count)) out[n++] = {last, static_cast<int32_t>(rule.range - whole)};
    // A whole piece lies inside the unit only when it starts with it.
    if (address >= rule.offset && address < last && (address - rule.offset) % byte_count == 0)
        out[n++] = {address, byte_count};
    return n;
}

const char* color_rules_match(uint32_t kind, const std::vector<color_rule>& rules,
                              const unsigned char* bytes, int32_t byte_count,
                              int64_t cur_address, byte_order order) {
    for (const color_rule& rule : rules) {
        rule_window windows[2];
        const int count = rule_windows(rule, cur_address, byte_count, windows);
        for (int w = 0; w < count; ++w) {
            if (!rule.string && rule.value == -1) return rule.sequence;
            bool equal;
            if (kind == PRINT_ADDRESS) {
                // The offset itself is the value; an offset is never a text.
                equal = !rule.string && static_cast<int64_t>(rule.value) == cur_address;
            } else if (bytes == nullptr) {
                // The end-of-data line has no bytes to compare.
                continue;
            } else {
                const unsigned char* at = bytes + (windows[w].start - cur_address);
                const int32_t length = windows[w].length;
                equal = rule.string ? string_equal(*rule.string, at, length) : value_equal(rule.value, at, length, order);
            }
            if (equal != rule.inverted) return rule.sequence;
        }
    }
    return nullptr;
}
