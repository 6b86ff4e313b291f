// SPDX-License-Identifier: MIT
#include "dump/render/unit_order.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "dump/render/fast/pieces/int_format.h"
#include "dump/render/load_value.h"

namespace {

// A color rule compares a number, or a text, with the bytes of a window of
// the unit (see rule_windows). In the view it sees the same thing only when
// the window is all of a reversed unit and the rule compares a number: the
// host's order of the reversed bytes is the chosen order of the input's.
// In a unit that is not reversed the bytes are the input's, but a number of
// several bytes would be read in the host's order there, not the chosen one.
bool rule_holds_in_view(const color_rule& r, const print_unit& pu, bool reversed) {
    if (pu.kind == PRINT_ADDRESS || (!r.string && r.value == -1)) return true;  // tests the offset, or nothing
    const int32_t n = pu.byte_count;
    int32_t lengths[2] = {r.range, r.range};
    if (r.offset >= 0 && n > 0 && r.range > n) {
        lengths[0] = n;
        lengths[1] = last_piece_length(r.range, n);
    }
    for (int32_t len : lengths) {
        if (len <= 0 || len > n) continue;  // compares no byte, or never lies inside the unit
        if (reversed ? r.string || len != n : !r.string && len > 1) return false;
    }
    return true;
}

// Sixteen bytes as eight, four or two lanes: the compiler turns the shifts
// into whatever the target reverses lanes with. A 32-bit x86 target
// without SSE has no vector registers to pass them in (g++ warns that the
// calls change), so there every unit takes the byte loop.
#if !defined(__i386__) || defined(__SSE2__)
#define QUILLET_LANES 1
typedef uint16_t lanes16 __attribute__((vector_size(16)));
typedef uint32_t lanes32 __attribute__((vector_size(16)));
typedef uint64_t lanes64 __attribute__((vector_size(16)));

template <typename V>
inline void store_lanes(unsigned char* p, V v) {
    std::memcpy(p, &v, sizeof v);
}

inline lanes16 reversed(lanes16 v) { return (v << 8) | (v >> 8); }
inline lanes32 reversed(lanes32 v) {
    v = (v << 16) | (v >> 16);
    return ((v & 0x00ff00ffu) << 8) | ((v >> 8) & 0x00ff00ffu);
}
inline lanes64 reversed(lanes64 v) {
    v = (v << 32) | (v >> 32);
    v = ((v & 0x0000ffff0000ffffull) << 16) | ((v >> 16) & 0x0000ffff0000ffffull);
    return ((v & 0x00ff00ff00ff00ffull) << 8) | ((v >> 8) & 0x00ff00ff00ff00ffull);
}

template <typename V>
size_t reverse_lanes(unsigned char* dst, const unsigned char* src, size_t bytes) {
    size_t i = 0;
    for (; i + 16 <= bytes; i += 16) store_lanes(dst + i, reversed(load_value<V>(src + i)));
    return i;
}
#endif

// Reverses `count` units of `size` bytes from src into dst (which may be
// src), sixteen bytes at a time where they fill that.
void reverse_units(unsigned char* dst, const unsigned char* src, size_t count, size_t size) {
    const size_t bytes = count * size;
    size_t i = 0;
#ifdef QUILLET_LANES
    switch (size) {
    case 2: i = reverse_lanes<lanes16>(dst, src, bytes); break;
    case 4: i = reverse_lanes<lanes32>(dst, src, bytes); break;
    case 8: i = reverse_lanes<lanes64>(dst, src, bytes); break;
    default: break;
    }
#endif
    for (; i < bytes; i += size)
        for (size_t k = 0; k < size / 2; ++k) {
            const unsigned char a = src[i + k], b = src[i + size - 1 - k];
            dst[i + k] = b;
            dst[i + size - 1 - k] = a;
        }
}

// Whether the unit prints every value of its bytes as two hexadecimal
// digits a byte and nothing else after its literal text.
bool hex_of_whole_bytes(const print_unit& pu, size_t& pct) {
    if (pu.kind != PRINT_UNSIGNED || !ordered_unit(pu) || !pu.colors.empty() || pu.conv_pos == NO_POS) return false;
    pct = pu.text.rfind('%', pu.conv_pos);
    int_conv conv;
    if (pct == std::string::npos || !parse_int_conv(pu.text, pct, conv) || (conv.conv != 'x' && conv.conv != 'X'))
        return false;
    const unsigned bits = 8 * static_cast<unsigned>(pu.byte_count);
    const uint64_t max = bits == 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1;
    return fixed_digit_count(conv, max) == 2 * pu.byte_count;
}

}  // namespace

std::unique_ptr<dump_ctl> units_in_byte_order(const dump_ctl& ctl) {
    if (ctl.unit_order != byte_order::big) return nullptr;
    std::unique_ptr<dump_ctl> m;
    for (size_t f = 0; f < ctl.format_specs.size(); ++f) {
        const format_spec& fmt = ctl.format_specs[f];
        for (size_t u = 0; u < fmt.units.size(); ++u) {
            const format_unit& unit = fmt.units[u];
            if (unit.flags & FU_END_ONLY) break;
            size_t pct = 0;
            if (std::none_of(unit.print_units.begin(), unit.print_units.end(),
                             [&pct](const print_unit& pu) { return hex_of_whole_bytes(pu, pct); }))
                continue;
            if (!m) {
                m = std::make_unique<dump_ctl>(ctl);
                m->end_unit = nullptr;  // the end line is printed from ctl
            }
            std::vector<print_unit> split;
            for (const print_unit& pu : unit.print_units) {
                if (!hex_of_whole_bytes(pu, pct)) {
                    split.push_back(pu);
                    continue;
                }
                const bool upper = pu.text[pu.text.size() - 1] == 'X';
                for (int32_t b = 0; b < pu.byte_count; ++b) {
                    print_unit& one = split.emplace_back();
                    one.kind = PRINT_UNSIGNED;
                    one.byte_count = 1;
                    one.text = b == 0 ? pu.text.substr(0, pct) : std::string();
                    one.text += "%02";
                    one.conv_pos = one.text.size();
                    one.text += upper ? "llX" : "llx";
                }
            }
            m->format_specs[f].units[u].print_units = std::move(split);
        }
    }
    return m;
}

const unsigned char* host_order(const unsigned char* bytes, size_t count, byte_order order, unsigned char (&buf)[8]) {
    if (!reverses(order) || count < 2 || count > sizeof buf) return bytes;
    for (size_t k = 0; k < count; ++k) buf[k] = bytes[count - 1 - k];
    return buf;
}

unit_view::unit_view(const dump_ctl& ctl) {
    if (!reverses(ctl.unit_order) || ctl.block_size <= 0) return;
    block_size_ = static_cast<size_t>(ctl.block_size);
    check(ctl);
    if (!usable_) runs_.clear();
    needed_ = !runs_.empty();
    whole_ = runs_.size() == 1 && runs_[0].pos == 0 && runs_[0].size * runs_[0].count == block_size_;
}

void unit_view::check(const dump_ctl& ctl) {
    const size_t bs = block_size_;
    std::vector<unsigned char> reversed_at(bs, 0);  // the size of the reversed unit that starts there
    std::vector<bool> as_is(bs, false);             // a unit reads the byte as it is
    size_t strings_from = bs;                       // a string reads on to the block's end from here
    bool any = false;
    for (const format_spec& fmt : ctl.format_specs) {
        size_t pos = 0;
        for (const format_unit& unit : fmt.units) {
            if (unit.flags & FU_END_ONLY) break;
            if (unit.print_units.empty()) continue;
            size_t per = 0;
            for (const print_unit& pu : unit.print_units) {
                for (const color_rule& r : pu.colors)
                    if (!rule_holds_in_view(r, pu, ordered_unit(pu))) return;
                per += static_cast<size_t>(std::max(pu.byte_count, 0));
            }
            // An application that reads no bytes reads the same ones every time.
            const int32_t applications = per == 0 ? std::min(unit.iterations, 1) : unit.iterations;
            for (int32_t a = 0; a < applications && pos < bs; ++a)
                for (const print_unit& pu : unit.print_units) {
                    const size_t n = static_cast<size_t>(std::max(pu.byte_count, 0));
                    if (pos >= bs) break;  // units past the block see no bytes
                    if (ordered_unit(pu)) {
                        if (pos + n > bs || (reversed_at[pos] != 0 && reversed_at[pos] != n)) return;
                        reversed_at[pos] = static_cast<unsigned char>(n);
                        any = true;
                    } else if (pu.kind == PRINT_STRING) {
                        strings_from = std::min(strings_from, pos);
                    } else if (!(pu.kind & (PRINT_ADDRESS | PRINT_TEXT | PRINT_PAD))) {
                        for (size_t k = pos; k < std::min(pos + n, bs); ++k) as_is[k] = true;
                    }
                    pos += n;
                }
            if (pos >= bs) break;
        }
    }
    size_t covered = 0;  // the end of the last reversed unit
    for (size_t b = 0; any && b < bs; ++b) {
        const size_t n = reversed_at[b];
        if (n == 0) continue;
        if (b < covered || b + n > strings_from) return;
        for (size_t k = b; k < b + n; ++k)
            if (as_is[k]) return;
        covered = b + n;
        if (!runs_.empty() && runs_.back().size == n && runs_.back().pos + n * runs_.back().count == b)
            ++runs_.back().count;
        else
            runs_.push_back({b, n, 1});
    }
    usable_ = true;
}

const unsigned char* unit_view::of(const unsigned char* blocks, size_t count) {
    const size_t size = count * block_size_;
    if (buffer_.size() < size) buffer_.resize(size);
    unsigned char* out = buffer_.data();
    if (whole_) {
        reverse_units(out, blocks, size / runs_[0].size, runs_[0].size);
        return out;
    }
    std::memcpy(out, blocks, size);
    for (size_t b = 0; b < count; ++b) {
        unsigned char* block = out + b * block_size_;
        for (const run& r : runs_) reverse_units(block + r.pos, block + r.pos, r.count, r.size);
    }
    return out;
}
