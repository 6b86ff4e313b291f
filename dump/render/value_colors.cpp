// SPDX-License-Identifier: MIT
#include "dump/render/value_colors.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

#include "dump/render/color_match.h"
#include "dump/render/fast/block_walk.h"
#include "lib/colors.h"

// Turns color rules that compare a whole value with a number into lookup tables, so that a scan
// can find the colored units of a block by their first bytes. The constructor walks the prints of
// one complete block, makes one rule set for each unit with such rules and records a spot for each
// of its prints. From the spots it then derives the index by position and the flags that choose
// between the ways to scan. One-byte values take their color straight from a table, wider ones
// through wide_color.
bool is_value_rule(const print_unit& pu, const color_rule& r) {
    return pu.kind != PRINT_ADDRESS && r.offset < 0 && !r.string && r.value != -1 && !r.inverted &&
           r.range == pu.byte_count && (pu.byte_count == 1 || pu.byte_count == 2 || pu.byte_count == 4);
}

// Rules with an offset are passed over, so a unit with only those, or with no rules, passes too.
// One other kind of rule without an offset keeps the whole unit out of the tables.
bool only_value_rules(const print_unit& pu) {
    for (const color_rule& r : pu.colors)
        if (r.offset < 0 && !is_value_rule(pu, r)) return false;
    return true;
}

namespace {

// At most this many bytes are looked for by comparing 16 bytes with each.
constexpr size_t listed_starts = 8;

}  // namespace

// The value rules of one unit, in their order.
struct value_colors::rule_set {
    int32_t count = 0;  // bytes of a value: 1, 2 or 4
    // One byte: the color of each value.
    uint8_t by_byte[256] = {};
    // Wider: the numbers with their colors, and the bytes a colored value
    // starts with.
    std::vector<std::pair<uint32_t, uint8_t>> numbers;
    // Only a filter: wide_color still compares the whole value.
    bool starts[256] = {};
};

value_colors::value_colors(const dump_ctl& ctl) : block_size_(static_cast<size_t>(std::max<int64_t>(ctl.block_size, 0))) {
    // Number 0 is taken before any rule is read, so that a zero in the tables can mean no color.
    padded_.emplace_back(16, '\0');
    colors_.push_back({padded_.back().c_str(), 0});
    std::map<const char*, uint8_t> color_of;
    auto color_number = [&](const char* sequence) {
        // The key is the pointer, not the text. The number is the index that the push below fills,
        // and since padded_ is a deque, pointers already in colors_ survive later additions.
        auto [it, added] = color_of.emplace(sequence, static_cast<uint8_t>(colors_.size()));
        if (added) {
            padded_.emplace_back(sequence).append(16, '\0');
            colors_.push_back({padded_.back().c_str(), std::strlen(sequence)});
        }
        return it->second;
    };
    // A unit may print many times in a block but gets its tables once; nullptr records that it has
    // no value rules.
    std::map<const print_unit*, const rule_set*> made;
    uint32_t print = 0;
    walk_complete_block(ctl, [&](const print_unit& pu, int64_t pos, bool) {
        // Counted before any unit is skipped, so that the numbers give the order among all prints
        // of the block.
        const uint32_t this_print = print++;
        if (pu.colors.empty() || !only_value_rules(pu)) return true;
        auto found = made.find(&pu);
        if (found == made.end()) {
            auto set = std::make_unique<rule_set>();
            set->count = pu.byte_count;
            // The place of a value's first byte in memory within its number.
            const unsigned char first_byte[4] = {0xff, 0, 0, 0};
            // Where rule_number reads the low byte first, a two-byte rule for 0x1234 gets the mask
            // 0x00ff here and marks 0x34 in starts.
            const uint32_t first_place = rule_number(first_byte, set->count);
            bool any = false;
            for (const color_rule& r : pu.colors) {
                if (!is_value_rule(pu, r)) continue;
                any = true;
                const uint32_t number = static_cast<uint32_t>(r.value);
                const uint8_t c = color_number(r.sequence);
                // Kept in rule order, as wide_color returns the first match.
                if (set->count != 1) set->numbers.emplace_back(number, c);
                for (int b = 0; b < 256; ++b) {
                    const unsigned char bytes[4] = {static_cast<unsigned char>(b), 0, 0, 0};
                    if (set->count == 1) {
                        // The first rule that matches gives the color.
                        if (!set->by_byte[b] && rule_number(bytes, 1) == number) set->by_byte[b] = c;
                    } else if (rule_number(bytes, set->count) == (number & first_place)) {
                        set->starts[b] = true;
                    }
                }
            }
            const rule_set* s = nullptr;
            if (any) {
                for (int b = 0; b < 256; ++b)
                    if ((set->count == 1 ? set->by_byte[b] != 0 : set->starts[b]) && !may_start_[b]) {
                        may_start_[b] = 1;
                        starts_.push_back(static_cast<unsigned char>(b));
                    }
                sets_.push_back(std::move(set));
                s = sets_.back().get();
            }
            found = made.emplace(&pu, s).first;
        }
        if (const rule_set* s = found->second) {
            spots_.push_back({static_cast<int32_t>(pos), this_print, s->count == 1 ? s->by_byte : nullptr, s});
            fits_ &= pos + pu.byte_count <= ctl.block_size;
            // Room for the worst case, counted for each print: the longest sequence of any rule of
            // the unit, those with offsets included, and one reset.
            size_t longest = 0;
            for (const color_rule& r : pu.colors) longest = std::max(longest, std::strlen(r.sequence));
            escape_room_ += longest + sizeof COLOR_RESET - 1;
        }
        return true;
    });
    // Places of larger blocks do not fit the 16 bits of a slice.
    if (starts_.size() <= listed_starts && block_size_ <= slice_bytes)
        for (unsigned char b : starts_) wanted_.push_back(lanes{} + b);
#if QUILLET_X86_KERNELS
    // One byte is compared faster than two table lookups; from three on
    // the lookups win.
    const vector_isa isa = current_vector_isa();
    // Each listed byte needs its own bit of eight. With 0x41 as bit 0 and 0x52 as bit 1, the byte
    // 0x42 finds bit 1 by its low half and bit 0 by its high half, so it does not match.
    nibbles_ = wanted_.size() >= 3 && (isa == vector_isa::avx2 || isa == vector_isa::ssse3);
    for (size_t k = 0; nibbles_ && k < starts_.size(); ++k) {
        low_nibbles_[starts_[k] & 0x0f] |= static_cast<unsigned char>(1u << k);
        high_nibbles_[starts_[k] >> 4] |= static_cast<unsigned char>(1u << k);
    }
#endif
    // Stable, so that spots at one position stay in print order.
    std::stable_sort(spots_.begin(), spots_.end(), [](const spot& a, const spot& b) { return a.pos < b.pos; });
    // Two format strings that each print the same 16 single bytes give the prints 0, 16, 1, 17 and
    // so on by position, which is not in order, so the scan has to sort its finds.
    for (size_t i = 1; i < spots_.size(); ++i) in_order_ &= spots_[i - 1].print < spots_[i].print;
    // Exact for positions below 2^20 in blocks of at most 2^20 bytes.
    if (block_size_ > 0 && block_size_ <= (size_t{1} << 20))
        block_inverse_ = ((uint64_t{1} << 40) + block_size_ - 1) / block_size_;
    // Counts go one entry late, then are summed: spots at 0, 0 and 4 give 0, 2, 2, 2, 2, 3, so
    // position 0 has spots 0 and 1, and position 4 has spot 2.
    first_at_.assign(block_size_ + 2, 0);
    for (const spot& s : spots_)
        if (static_cast<size_t>(s.pos) <= block_size_) ++first_at_[static_cast<size_t>(s.pos) + 1];
    for (size_t q = 1; q < first_at_.size(); ++q) first_at_[q] += first_at_[q - 1];
    by_bytes_ = fits_ && in_order_ && !wanted_.empty() && block_inverse_ != 0;
    // Stops at the first position with two spots or a wider value. Positions without a spot get
    // the all-zero table, so the scan needs no test for them.
    for (size_t q = 0; by_bytes_ && q < block_size_; ++q) {
        const uint32_t n = first_at_[q + 1] - first_at_[q];
        by_bytes_ = n == 0 || (n == 1 && spots_[first_at_[q]].by_byte);
        by_position_.push_back(n ? spots_[first_at_[q]].by_byte : no_colors_);
    }
    if (!by_bytes_) by_position_.clear();
}

// Defined here because destroying sets_ needs the complete rule_set, which the header only
// declares.
value_colors::~value_colors() = default;

constinit const std::array<value_colors::place_list, 256> value_colors::place_lists = [] {
    // Made at compile time: the vector is written whole, as a constant
    // expression may not write its lanes one by one.
    std::array<place_list, 256> lists{};
    for (unsigned m = 0; m < 256; ++m) {
        uint16_t p[8] = {};
        size_t n = 0;
        for (unsigned bit = 0; bit < 8; ++bit)
            if (m & (1u << bit)) p[n++] = static_cast<uint16_t>(bit);
        // For 0x12 the places are 1, 4 and six zeros, with a count of 2. The scans copy all eight
        // but advance by the count, so the next copy overwrites the zeros.
        lists[m].place = places8{p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]};
        lists[m].count = n;
    }
    return lists;
}();

// For spots without by_byte. The starts test comes first because the scan looks for the starting
// bytes of all units together, so the byte found may belong to another unit.
uint8_t value_colors::wide_color(const spot& s, const unsigned char* block) const {
    const rule_set& set = *s.rules;
    const unsigned char* bytes = block + s.pos;
    if (!set.starts[*bytes]) return 0;
    const uint32_t v = rule_number(bytes, set.count);
    for (const auto& [number, c] : set.numbers)
        if (v == number) return c;
    return 0;
}

bool value_colors::any(const unsigned char* block) const { return first_colored(block, 1) == 0; }

// When some unit does not fit, block 0 is reported at once, which also makes any() true for every
// block.
size_t value_colors::first_colored(const unsigned char* blocks, size_t count) const {
    if (!fits_) return 0;
    size_t first = count;
    each_color(blocks, count, [&first](size_t j, const spot&, const color&) {
        first = j;
        return false;
    });
    return first;
}
