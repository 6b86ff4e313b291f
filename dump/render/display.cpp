// SPDX-License-Identifier: MIT
#include "dump/render/display.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "dump/render/fast/pieces/block_program.h"
#include "dump/render/render.h"
#include "lib/output.h"

namespace {

// Below this many blocks the reference walk is cheaper than compiling.
constexpr uint64_t blocks_before_compiling = 16;

bool ranged(const color_rule& r) { return r.offset >= 0; }

// A rule that colors the unit's whole value when it equals a number; such
// a rule matches only where the number's bytes occur in the block.
bool value_rule(const print_unit& pu, const color_rule& r) {
    return pu.kind != PRINT_ADDRESS && r.offset < 0 && !r.string && r.value != -1 && !r.inverted &&
           r.range == pu.byte_count && (pu.byte_count == 1 || pu.byte_count == 2 || pu.byte_count == 4);
}

// The bytes of a `width`-byte number (1, 2 or 4) in the host's byte order,
// as the rule compares them.
std::string value_bytes(uint32_t v, int32_t width) {
    char bytes[4];
    const uint8_t b = static_cast<uint8_t>(v);
    const uint16_t h = static_cast<uint16_t>(v);
    if (width == 1) std::memcpy(bytes, &b, 1);
    else if (width == 2) std::memcpy(bytes, &h, 2);
    else std::memcpy(bytes, &v, 4);
    return std::string(bytes, static_cast<size_t>(width));
}

// The input bytes whose blocks hold every unit the ranged rule can take
// part in: the units that hold all of its bytes. A rule of no bytes takes
// part in the unit that starts at its offset and in the one that ends
// there, which may lie in the block before; so do units of no bytes (an
// offset column) standing at that offset, also after a block's last byte.
std::pair<int64_t, int64_t> rule_span(const color_rule& r) {
    if (r.range <= 0) return {r.offset - 1, r.offset + 1};
    return {r.offset, r.offset + r.range};
}

// Whether the copy leaves out the unit's rules that are not ranged: only
// when each of them is a value rule.
bool values_left_out(const print_unit& pu) {
    for (const color_rule& r : pu.colors)
        if (!ranged(r) && !value_rule(pu, r)) return false;
    return true;
}

}  // namespace

display::display(dump_ctl& ctl)
    : ctl_(ctl), full_{&ctl, std::make_unique<block_program>()}, plain_{nullptr, nullptr} {
    bool any_left_out = false;
    for (const format_spec& fmt : ctl.format_specs)
        for (const format_unit& unit : fmt.units) {
            if (unit.flags & FU_END_ONLY) break;
            for (const print_unit& pu : unit.print_units) {
                const bool values = values_left_out(pu);
                for (const color_rule& r : pu.colors) {
                    if (ranged(r)) {
                        const auto [start, end] = rule_span(r);
                        ranges_.push_back({start, end});
                    } else if (values) {
                        values_.push_back(value_bytes(static_cast<uint32_t>(r.value), r.range));
                    }
                    any_left_out |= ranged(r) || values;
                }
            }
        }
    if (!any_left_out) return;
    std::sort(ranges_.begin(), ranges_.end(), [](const span& a, const span& b) { return a.start < b.start; });
    std::vector<span> merged;
    for (const span& s : ranges_) {
        if (!merged.empty() && s.start <= merged.back().end) merged.back().end = std::max(merged.back().end, s.end);
        else merged.push_back(s);
    }
    ranges_ = std::move(merged);
    std::sort(values_.begin(), values_.end());
    values_.erase(std::unique(values_.begin(), values_.end()), values_.end());

    // The copy is made without the rules rather than with them and then
    // trimmed.
    std::vector<format_spec> specs = std::move(ctl.format_specs);
    plain_ctl_ = std::make_unique<dump_ctl>(ctl);
    ctl.format_specs = std::move(specs);
    dump_ctl& copy = *plain_ctl_;
    copy.end_unit = nullptr;  // never printed from the copy
    for (format_spec& fmt : ctl.format_specs) {
        format_spec& f = copy.format_specs.emplace_back();
        f.byte_size = fmt.byte_size;
        for (format_unit& unit : fmt.units) {
            std::vector<print_unit> units = std::move(unit.print_units);
            format_unit& u = f.units.emplace_back(unit);
            unit.print_units = std::move(units);
            for (print_unit& pu : unit.print_units) {
                std::vector<color_rule> rules = std::move(pu.colors);
                print_unit& p = u.print_units.emplace_back(pu);
                pu.colors = std::move(rules);
                if (values_left_out(pu)) continue;
                for (const color_rule& r : pu.colors)
                    if (!ranged(r)) p.colors.push_back(r);
            }
        }
    }
    plain_ = {plain_ctl_.get(), std::make_unique<block_program>()};
}

display::~display() = default;

void display::render_blocks(const unsigned char* blocks, size_t count) {
    // The last, partial block needs padding: the reference walk does that.
    if (ctl_.end_address != 0) {
        render_block(ctl_, blocks);
        std_out().flush_if_terminal();
        return;
    }
    if (!std_out().is_terminal()) {
        render_run(blocks, count);
        return;
    }
    const size_t size = static_cast<size_t>(ctl_.block_size);
    for (size_t i = 0; i < count; ++i) {
        if (i) ctl_.cur_address += ctl_.block_size;
        render_run(blocks + i * size, 1);
        std_out().flush_if_terminal();
    }
}

size_t display::same_side(int64_t address, size_t count, bool& in_range) const {
    const int64_t bs = ctl_.block_size;
    // The first range that ends past the block's start.
    auto next = std::upper_bound(ranges_.begin(), ranges_.end(), address,
                                 [](int64_t a, const span& s) { return a < s.end; });
    in_range = next != ranges_.end() && next->start - address < bs;
    if (in_range) {
        // Blocks up to the one holding the range's last offset.
        int64_t last = (next->end - 1 - address) / bs;
        return static_cast<size_t>(std::min<int64_t>(last + 1, static_cast<int64_t>(count)));
    }
    if (next == ranges_.end()) return count;
    // Blocks that end before the range starts.
    return static_cast<size_t>(std::min<int64_t>((next->start - address) / bs, static_cast<int64_t>(count)));
}

void display::render_batch(const block_batch& batch) {
    const int64_t base = ctl_.cur_address;
    const int64_t bs = ctl_.block_size;
    for (size_t r = 0; r < batch.shown.size(); ++r) {
        if (r) std_out().write("*\n", 2);
        const block_batch::run& run = batch.shown[r];
        ctl_.cur_address = base + static_cast<int64_t>(run.first) * bs;
        render_blocks(batch.blocks + run.first * static_cast<size_t>(bs), run.count);
    }
    if (batch.ends_squeezed) std_out().write("*\n", 2);
    ctl_.cur_address = base + static_cast<int64_t>(batch.count - 1) * bs;
}

size_t display::first_with_values(const unsigned char* blocks, size_t count) const {
    const size_t bs = static_cast<size_t>(ctl_.block_size);
    const size_t size = bs * count;
    size_t first = count;
    for (const std::string& v : values_) {
        // An occurrence across two blocks is no value of either.
        // Only up to the end of the first block found so far.
        for (size_t from = 0, limit = std::min(size, first * bs + bs); from + v.size() <= limit;) {
            const void* at = v.size() == 1 ? std::memchr(blocks + from, v[0], limit - from)
                                           : memmem(blocks + from, limit - from, v.data(), v.size());
            if (!at) break;
            const size_t pos = static_cast<size_t>(static_cast<const unsigned char*>(at) - blocks);
            if (pos % bs + v.size() <= bs) {
                first = std::min(first, pos / bs);
                break;
            }
            from = pos + 1;
        }
    }
    return first;
}

void display::render_run(const unsigned char* blocks, size_t count) {
    const int64_t base = ctl_.cur_address;
    const int64_t bs = ctl_.block_size;
    size_t i = 0;
    while (i < count) {
        const int64_t address = base + static_cast<int64_t>(i) * bs;
        const unsigned char* at = blocks + static_cast<size_t>(bs) * i;
        if (!plain_ctl_) {
            render_with(full_, address, at, count - i);
            break;
        }
        bool in_range = false;
        size_t n = ranges_.empty() ? count - i : same_side(address, count - i, in_range);
        if (!in_range && !values_.empty()) {
            const size_t plain = first_with_values(at, n);
            // A block holding a number goes alone to the full model.
            in_range = plain == 0;
            n = plain == 0 ? 1 : plain;
        }
        render_with(in_range ? full_ : plain_, address, at, n);
        i += n;
    }
    ctl_.cur_address = base + static_cast<int64_t>(count - 1) * bs;
}

void display::render_with(variant& v, int64_t address, const unsigned char* blocks, size_t count) {
    dump_ctl& ctl = *v.ctl;
    const int64_t bs = ctl.block_size;
    size_t i = 0;
    while (i < count) {
        ctl.cur_address = address + static_cast<int64_t>(i) * bs;
        const unsigned char* block = blocks + static_cast<size_t>(bs) * i;
        if (size_t n = v.program->render_lines(ctl, block, count - i)) {
            i += n;
            continue;
        }
        // No line renderer takes the layout, and none will for the rest of
        // the input.
        if (v.program->is_compiled() || v.blocks_seen + 1 >= blocks_before_compiling) {
            v.program->render_compiled(ctl, block, count - i);
            break;
        }
        ++v.blocks_seen;
        render_block(ctl, block);
        ++i;
    }
}
