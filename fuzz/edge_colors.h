// SPDX-License-Identifier: MIT
#pragma once
// Seeded layouts of small blocks (1 to 4 bytes) whose color rules meet the
// block edges: ranges that start or end on an edge or one byte beside it,
// ranges of length zero (which take part in the unit that ends at their
// offset, in the block before), ranges longer than a unit or a block, on
// values, on offset columns before and after a block's bytes, with value
// tests and inverted ones. The differential tests and the fuzzers render
// them with the fast renderers and the reference walk.
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

// The block size of the layouts made from `seed`.
inline int64_t edge_colors_block_size(uint64_t seed) { return static_cast<int64_t>(1 + seed % 4); }

// Format strings for blocks from offset `first` on, `blocks` of them (the
// rules are placed among those blocks' edges). Offsets a rule cannot hold
// (past 32 bits) fall back to the first blocks of the input.
inline std::vector<std::string> edge_colors_layout(uint64_t seed, int64_t first, size_t blocks) {
    std::mt19937_64 rng(seed);
    auto pick = [&rng](int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(rng); };
    const int64_t bs = edge_colors_block_size(seed);
    const int64_t reach = static_cast<int64_t>(std::min<size_t>(blocks, UINT32_MAX) + 4) * bs;
    if (first < 0 || first > int64_t{UINT32_MAX} - reach) first = 0;
    const char* names[] = {"red", "green", "blue", "yellow"};

    // One unit of a rule list: an edge, or a byte beside it, as its offset,
    // and a length that often ends on an edge too.
    auto rule = [&](int32_t unit_bytes, bool value_test) {
        std::string r;
        if (value_test && pick(0, 3) == 0) r += "!";
        r += names[pick(0, 3)];
        if (value_test) r += ":0x" + std::to_string(pick(0, 9));  // small values: some bytes are zero
        const int64_t edge = first + pick(0, static_cast<int64_t>(blocks)) * bs;
        const int64_t offset = std::max<int64_t>(0, edge + (pick(0, 2) == 0 ? pick(-1, 1) : 0));
        int64_t range;
        switch (pick(0, 5)) {
        case 0: range = 0; break;
        case 1: range = unit_bytes; break;
        case 2: range = bs * pick(1, 3); break;
        case 3: range = edge + bs * pick(1, 2) - offset; break;  // to a later edge
        case 4: range = pick(1, 2 * bs + 1); break;
        default: range = -1; break;  // no end: the unit's own bytes
        }
        // A range of length zero at 0 would end at -1, which is no number.
        if (range == 0 && offset == 0) range = 1;
        r += "@" + std::to_string(offset);
        if (range >= 0) r += "-" + std::to_string(offset + range - 1);
        return r;
    };
    auto rules = [&](int32_t unit_bytes, bool values) {
        std::string s = "_L[";
        const int64_t n = pick(1, 3);
        for (int64_t i = 0; i < n; ++i) {
            if (i) s += ",";
            // Without an offset: compares values wherever they stand.
            if (values && unit_bytes > 0 && pick(0, 4) == 0) s += std::string(names[pick(0, 3)]) + ":0x" + std::to_string(pick(0, 3));
            else s += rule(unit_bytes, values && unit_bytes > 0 && pick(0, 2) == 0);
        }
        return s + "]";
    };
    auto offset_column = [&]() {
        const char* forms[] = {"%_ad", "%04_ax", "%_ao"};
        return "\"" + std::string(forms[pick(0, 2)]) + (pick(0, 3) ? rules(0, false) : "") + " \" ";
    };

    std::string f;
    if (pick(0, 2) == 0) f += offset_column();
    for (int64_t left = bs; left > 0;) {
        int32_t size = 1;
        if (left >= 4 && pick(0, 2) == 0) size = 4;
        else if (left >= 2 && pick(0, 1) == 0) size = 2;
        const int64_t count = pick(1, left / size);
        const char* one[] = {"%02x", "%_p", "%3_u", "%c", "%_c"};
        const char* two[] = {"%04x", "%6d", "%05u"};
        const char* four[] = {"%08x", "%11d"};
        const std::string conv = size == 1 ? one[pick(0, 4)] : size == 2 ? two[pick(0, 2)] : four[pick(0, 1)];
        f += std::to_string(count) + "/" + std::to_string(size) + " \"" + (pick(0, 1) ? " " : "") + conv +
             (pick(0, 4) ? rules(size, true) : "") + "\" ";
        left -= count * size;
        if (left && pick(0, 3) == 0) f += offset_column();
    }
    if (pick(0, 1)) f += offset_column();
    f += "\"\\n\"";
    std::vector<std::string> formats = {f};
    // A second string over the same bytes, starting again at the block's first.
    if (pick(0, 2) == 0)
        formats.push_back(std::to_string(bs) + "/1 \"%_p" + rules(1, true) + "\" \"|\\n\"");
    return formats;
}
