// SPDX-License-Identifier: MIT
#include "dump/render/display.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "dump/render/fast/block_walk.h"
#include "dump/render/fast/pieces/block_program.h"
#include "dump/render/print_value.h"
#include "dump/render/render.h"
#include "dump/render/value_colors.h"
#include "lib/colors.h"
#include "lib/output.h"

namespace {

// Below this many blocks the reference walk is cheaper than compiling.
constexpr uint64_t blocks_before_compiling = 16;
// A block of at least this many bytes costs more through the reference
// walk than compiling does: the compiled pieces take it from the first one.
constexpr int64_t compile_at_once = 256;

// The reset, with room to read 16 bytes.
constexpr char padded_reset[16] = "\033[0m";
static_assert(sizeof COLOR_RESET <= sizeof padded_reset);

bool ranged(const color_rule& r) { return r.offset >= 0; }

// The input bytes whose blocks hold every unit the ranged rule can take
// part in: the units that hold all of its bytes. A rule of no bytes takes
// part in the unit that starts at its offset and in the one that ends
// there, which may lie in the block before; so do units of no bytes (an
// offset column) standing at that offset, also after a block's last byte.
std::pair<int64_t, int64_t> rule_span(const color_rule& r) {
    if (r.range <= 0) return {r.offset - 1, r.offset + 1};
    return {r.offset, r.offset + r.range};
}

// The color of a unit whose first rule colors it wherever it stands, with
// nothing to compare; nullptr for any other.
const char* constant_color(const print_unit& pu) {
    if (pu.colors.empty()) return nullptr;
    const color_rule& r = pu.colors.front();
    if (ranged(r) || r.string || r.value != -1 || r.range < 0 || r.range > pu.byte_count) return nullptr;
    return r.sequence;
}

// Copies n bytes in whole pieces, writing up to a piece past them.
constexpr size_t copy_piece = 32;
void copy_pieces(char* to, const char* from, size_t n) {
    for (size_t i = 0; i < n; i += copy_piece) std::memcpy(to + i, from + i, copy_piece);
}
// How far what is still to be copied must stay ahead of what is written.
constexpr size_t copy_slack = 16 * copy_piece;

// The same for a stretch that is often shorter than `fixed` pieces: those
// copied whatever its length, so that a stretch of a length that varies
// seldom takes a branch that varies with it.
template <size_t fixed>
void copy_stretch(char* to, const char* from, size_t n) {
    std::memcpy(to, from, fixed * copy_piece);
    for (size_t i = fixed * copy_piece; i < n; i += copy_piece) std::memcpy(to + i, from + i, copy_piece);
}

print_unit text_unit(const char* text) {
    print_unit t;
    t.kind = PRINT_TEXT;
    t.text = text;
    return t;
}

// Units of one color everywhere become the color's sequence, the unit
// without rules and the reset: the same bytes, in pieces the renderers of
// uncolored layouts take.
void lower_constant_colors(dump_ctl& ctl) {
    for (format_spec& fmt : ctl.format_specs)
        for (format_unit& unit : fmt.units) {
            if (unit.flags & FU_END_ONLY) break;
            if (std::none_of(unit.print_units.begin(), unit.print_units.end(),
                             [](const print_unit& pu) { return constant_color(pu) != nullptr; }))
                continue;
            std::vector<print_unit> lowered;
            for (print_unit& pu : unit.print_units) {
                const char* sequence = constant_color(pu);
                if (!sequence) {
                    lowered.push_back(std::move(pu));
                    continue;
                }
                lowered.push_back(text_unit(sequence));
                pu.colors.clear();
                lowered.push_back(std::move(pu));
                lowered.push_back(text_unit(COLOR_RESET));
            }
            unit.print_units = std::move(lowered);
        }
}

// Copies rendered lines down to `to`, writing the colors' sequences and
// resets around the units that take them; the places come in order.
struct splice_writer {
    char* to;
    size_t copied;  // bytes of the lines copied so far
    const char* lines;

    QUILLET_INLINE void put(size_t from, size_t past, const value_colors::color& c) {
        copy_stretch<8>(to, lines + copied, from - copied);
        to += from - copied;
        std::memcpy(to, c.sequence, 16);
        if (c.length > 16) std::memcpy(to, c.sequence, c.length);
        to += c.length;
        copy_pieces(to, lines + from, past - from);
        to += past - from;
        std::memcpy(to, padded_reset, sizeof COLOR_RESET - 1);
        // No reset after a unit of no color.
        to += c.length ? sizeof COLOR_RESET - 1 : 0;
        copied = past;
    }
};

// The same for each byte value_colors::each_byte_color finds.
struct by_byte_writer {
    splice_writer w;
    const std::pair<uint32_t, uint32_t>* places;  // of each position of a block
    const value_colors::color* colors;
    size_t length;  // of a line

    QUILLET_INLINE void operator()(size_t block, size_t q, uint8_t number) {
        const size_t line = block * length;
        w.put(line + places[q].first, line + places[q].second, colors[number]);
    }
};

}  // namespace

display::display(dump_ctl& ctl)
    : ctl_(ctl), full_{&ctl, std::make_unique<block_program>()}, plain_{nullptr, nullptr} {
    if (colors_on()) lower_constant_colors(ctl);
    bool any_left_out = false;
    for (const format_spec& fmt : ctl.format_specs)
        for (const format_unit& unit : fmt.units) {
            if (unit.flags & FU_END_ONLY) break;
            for (const print_unit& pu : unit.print_units) {
                const bool values = only_value_rules(pu);
                for (const color_rule& r : pu.colors) {
                    if (ranged(r)) {
                        const auto [start, end] = rule_span(r);
                        ranges_.push_back({start, end});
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
    values_ = std::make_unique<value_colors>(ctl);
    if (values_->empty()) values_.reset();
    splice_ = values_ && values_->fits() && colors_on();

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
                if (only_value_rules(pu)) continue;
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
    render_shown_runs(ctl_, batch, [this](const unsigned char* blocks, size_t count) { render_blocks(blocks, count); });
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
        if (!in_range && values_) {
            if (size_t done = splice_ ? render_spliced(address, at, n) : 0) {
                i += done;
                continue;
            }
            const size_t plain = values_->first_colored(at, n);
            // A block with a colored value goes alone to the full model.
            in_range = plain == 0;
            n = plain == 0 ? 1 : plain;
        }
        render_with(in_range ? full_ : plain_, address, at, n);
        i += n;
    }
    ctl_.cur_address = base + static_cast<int64_t>(count - 1) * bs;
}

bool display::measure_lines(int64_t address, const unsigned char* block) {
    dump_ctl& plain = *plain_ctl_;
    const int64_t bs = plain.block_size;
    lines_.measured = false;
    lines_.prints.clear();
    // The offsets printed in a block, whose widths change the places.
    std::vector<std::pair<std::string, int64_t>> offsets;
    size_t length = 0;
    const int64_t saved = plain.cur_address;
    walk_complete_block(plain, [&](const print_unit& unit, int64_t pos, bool trim) {
        print_unit pu = unit;  // printing some kinds changes their text
        plain.cur_address = address + pos;
        const int64_t at = std::min(pos, bs);
        const size_t printed = std_out()
                                   .capture([&] {
                                       print_value(plain, pu, block + at, static_cast<size_t>(bs - at), trim);
                                   })
                                   .size();
        lines_.prints.emplace_back(static_cast<uint32_t>(length), static_cast<uint32_t>(length + printed));
        length += printed;
        if (unit.kind == PRINT_ADDRESS) offsets.emplace_back(unit.text, pos);
        return length <= UINT32_MAX / 2;
    });
    plain.cur_address = saved;
    if (length == 0 || length > UINT32_MAX / 2) return false;
    // Offsets print no shorter for larger numbers: the last block offset
    // that prints as long a line is found by halving.
    auto offset_width = [&](int64_t a) {
        size_t n = 0;
        for (const auto& [text, pos] : offsets) n += static_cast<size_t>(std::snprintf(nullptr, 0, text.c_str(), static_cast<long long>(a + pos)));
        return n;
    };
    int64_t lo = address, hi = INT64_MAX - bs;
    if (!offsets.empty() && hi > lo) {
        const size_t width = offset_width(address);
        while (lo < hi) {
            const int64_t mid = lo + (hi - lo + 1) / 2;
            if (offset_width(mid) == width) lo = mid;
            else hi = mid - 1;
        }
    }
    lines_.by_position.clear();
    if (values_->by_bytes()) {
        uint32_t last_end = 0;
        for (size_t q = 0; q < static_cast<size_t>(bs); ++q) {
            const value_colors::spot* s = values_->spot_at(q);
            lines_.by_position.push_back(s ? lines_.prints[s->print] : std::pair{last_end, last_end});
            if (s) last_end = lines_.prints[s->print].second;
        }
    }
    lines_.first = address;
    lines_.last = offsets.empty() ? INT64_MAX : lo;
    lines_.length = length;
    lines_.measured = true;
    return true;
}

size_t display::render_spliced(int64_t address, const unsigned char* blocks, size_t count) {
    const int64_t bs = ctl_.block_size;
    if (!lines_.measured || address < lines_.first || address > lines_.last)
        if (!measure_lines(address, blocks)) return 0;
    const size_t length = lines_.length;
    // Blocks whose lines, the room their renderer takes for them and the
    // sequences fit half the output buffer, so that rendering them never
    // flushes what is about to be colored.
    const size_t per_block = 2 * (length + 16) + 32;
    if ((1 + 32) * per_block + values_->escape_room() > output_buffer::capacity / 2) return 0;
    // Made before the room is taken: making it may flush the buffer.
    if (!plain_.program->prepare_lines(*plain_ctl_, address)) return 0;
    size_t k = std::min<size_t>(count, 256);
    const int64_t after = (lines_.last - address) / bs;  // blocks after this one with as long a line
    if (after < static_cast<int64_t>(k) - 1) k = static_cast<size_t>(after) + 1;
    while (k > 1 && !plain_.program->lines_valid_for(address + static_cast<int64_t>(k - 1) * bs)) k /= 2;
    // The lines are rendered above the room their sequences can take, then
    // copied down to where they belong with each colored unit's sequence
    // and the reset written around it, in one pass in their order. What is
    // still to be copied stays ahead of what is written by more than the
    // pieces copied at once, so pieces copied whole may run past their end.
    // Where the blocks before held no colored unit, the lines are rendered
    // in place without that room, and moved up only when they hold one.
    const bool in_place = !lines_.colored;
    auto room_for = [&](size_t n) { return n * values_->escape_room() + copy_slack; };
    auto taken = [&](size_t n) { return (n + 32) * per_block + (in_place ? 0 : room_for(n)); };
    while (k > 1 && taken(k) > output_buffer::capacity / 2) k /= 2;
    if (taken(k) > output_buffer::capacity / 2) return 0;

    output_buffer& out = std_out();
    char* const start = out.reserve(taken(k));
    char* const lines = in_place ? start : start + room_for(k);
    out.commit(lines);
    plain_ctl_->cur_address = address;
    const size_t done = plain_.program->render_lines(*plain_ctl_, blocks, k);
    char* const end = out.reserve(0);
    if (done == 0 || end != lines + done * length) {
        // Lines of another length than measured: printed again from the
        // whole model.
        out.commit(start);
        if (done != 0) lines_.measured = false;
        return 0;
    }
    if (!in_place) {
        lines_.colored = finish_spliced(start, lines, blocks, done);
        return done;
    }
    if (values_->first_colored(blocks, done) == done) {
        out.commit(end);
        return done;
    }
    lines_.colored = true;
    // The lines, the room before them and what is read past them must fit
    // what was taken; else they are printed again, with the room from the
    // next blocks on.
    if (room_for(done) + done * length + copy_slack > taken(k)) {
        out.commit(start);
        return 0;
    }
    std::memmove(start + room_for(done), lines, done * length);
    lines_.colored = finish_spliced(start, start + room_for(done), blocks, done);
    return done;
}

bool display::finish_spliced(char* start, const char* lines, const unsigned char* blocks, size_t done) {
    output_buffer& out = std_out();
    const size_t length = lines_.length;
    const std::pair<uint32_t, uint32_t>* const prints = lines_.prints.data();
    splice_writer w{start, 0, lines};
    if (values_->by_bytes()) {
        // Without a branch on whether the byte takes a color: a byte of no
        // color copies its unit with sequences of no bytes.
        w = values_->each_byte_color(blocks, done, by_byte_writer{w, lines_.by_position.data(), values_->colors(), length}).w;
        std::memmove(w.to, lines + w.copied, done * length - w.copied);
        out.commit(w.to + (done * length - w.copied));
        return w.copied != 0;
    }
    values_->each_color(blocks, done, [&](size_t j, const value_colors::spot& s, const value_colors::color& c) QUILLET_INLINE {
        const size_t line = j * length;
        w.put(line + prints[s.print].first, line + prints[s.print].second, c);
        return true;
    });
    std::memmove(w.to, lines + w.copied, done * length - w.copied);
    out.commit(w.to + (done * length - w.copied));
    return w.copied != 0;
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
        if (v.program->is_compiled() || v.blocks_seen + 1 >= blocks_before_compiling || bs >= compile_at_once) {
            v.program->render_compiled(ctl, block, count - i);
            break;
        }
        ++v.blocks_seen;
        render_block(ctl, block);
        ++i;
    }
}
