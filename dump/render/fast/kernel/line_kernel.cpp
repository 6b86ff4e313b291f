// SPDX-License-Identifier: MIT
#include "dump/render/fast/kernel/line_kernel.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstring>
#include <numeric>
#include <vector>

#include "dump/render/fast/block_walk.h"
#include "dump/render/fast/pieces/int_format.h"
#include "dump/render/fast/kernel/kernel_plan.h"

namespace {

// Where an output byte comes from.
enum source : int8_t {
    LITERAL = -1,
    HEX_LOWER_0,  // hexadecimal digits of block bytes 0..7, high nibble first
    HEX_LOWER_1,  // ... of bytes 8..15
    HEX_UPPER_0,
    HEX_UPPER_1,
    PRINTABLE,    // block bytes 0..15, "." for the unprintable
    ADDR_LOWER,   // the 16 hexadecimal digits of the block offset
    ADDR_UPPER,
    PLANES_0,     // digits of octal or decimal values (see digit_planes)
    PLANES_1,
    PLANES_2,
    SOURCE_COUNT
};

struct cell {
    int8_t src;
    char value;  // the literal byte, or the index into the source
    bool operator==(const cell&) const = default;
};

constexpr size_t max_cells = 512;
// Wide blocks. The cells of one window; of all kinds of window together
// (their rows are read for every block, and should stay in the cache); the
// kinds of window a block may have.
constexpr size_t max_window_cells = 4096;
constexpr size_t max_distinct_cells = 16384;
constexpr size_t max_windows = 4096;
// Up to this many windows a block, the list is walked plainly, without
// repeat counts.
constexpr size_t max_flat_windows = 32;
// Offsets into a block's input and output are kept in 32 bits.
constexpr uint64_t max_window_line = uint64_t{1} << 30;
// The most input bytes of a lane of several wide blocks.
constexpr int64_t max_window_lane = 512;

bool printable_is_plain_ascii() {
#ifdef __GLIBC__
    // The class table the character macros read: one load a byte, where
    // 256 calls cost more than the rest of a small layout's plan.
    const unsigned short* classes = *__ctype_b_loc();
    for (int b = 0; b < 256; ++b)
        if (((classes[b] & _ISprint) != 0) != (b >= 0x20 && b <= 0x7e)) return false;
#else
    for (int b = 0; b < 256; ++b)
        if ((std::isprint(b) != 0) != (b >= 0x20 && b <= 0x7e)) return false;
#endif
    return true;
}


class layout_builder {
public:
    layout_builder(const dump_ctl& ctl, int64_t address) : ctl_(ctl), address_(address) {}

    // The cells of `copies` consecutive blocks in one lane. The offset
    // column is one per lane, so a layout with offsets takes one block.
    bool build(int64_t copies) {
        cells.reserve(max_cells + 16);
        for (int64_t c = 0; c < copies; ++c) {
            const int64_t first = c * ctl_.block_size;
            // Every piece adds cells, so their number bounds the walk.
            bool fits = walk_complete_block(ctl_, [&](const print_unit& pu, int64_t pos, bool trim) {
                return (copies == 1 || pu.kind != PRINT_ADDRESS) && pos + pu.byte_count <= ctl_.block_size &&
                       add(pu, first + pos, pos, trim) && cells.size() <= max_cells;
            });
            if (!fits) return false;
        }
        return !cells.empty();
    }

    // The cells of a block of any size, in windows of 16 input bytes: a
    // window starts at the first unit whose bytes do not fit the one
    // before. Consecutive windows with the same cells, evenly spaced, are
    // kept once with a repeat count. With `copies` blocks to a lane (no
    // offset column), windows lie at every 16th byte of the lane instead,
    // so that no window is computed for a block's few last bytes alone.
    bool build_windows(int64_t copies) {
        if (static_cast<uint64_t>(copies * ctl_.block_size) > max_window_line) return false;
        int64_t window = -1;  // none yet: text and offsets before the first value
        for (int64_t c = 0; c < copies; ++c) {
            const int64_t first = c * ctl_.block_size;
            bool fits = walk_complete_block(ctl_, [&](const print_unit& pu, int64_t pos, bool trim) {
                if (pos + pu.byte_count > ctl_.block_size || (copies > 1 && pu.kind == PRINT_ADDRESS)) return false;
                const int64_t at = first + pos;
                if (pu.byte_count > 0 && (window < 0 || at < window || at + pu.byte_count > window + 16)) {
                    if (window >= 0 && !close_window(window)) return false;
                    window = copies > 1 ? at / 16 * 16 : at;
                    if (at + pu.byte_count > window + 16) return false;
                }
                return add(pu, window < 0 ? 0 : at - window, at, trim) && cells.size() <= max_window_cells;
            });
            if (!fits) return false;
        }
        if (!close_window(window < 0 ? 0 : window)) return false;
        // Two lanes' blocks are written side by side, the first lane's last
        // row running into the second's first row, which is written again
        // at the end; it must come from the first window alone.
        return !windows.empty() && window_cells[0].size() >= 16;
    }

    std::vector<cell> cells;
    // Wide blocks: the windows, and the cells of each kind of window.
    std::vector<kernel_window> windows;
    std::vector<std::vector<cell>> window_cells;
    size_t distinct_cells = 0;
    uint32_t length = 0;
    digit_planes planes = PLANES_NONE;
    int64_t last_address = INT64_MAX;
    bool printable_checked = false;

private:
    bool close_window(int64_t window) {
        const uint32_t in = static_cast<uint32_t>(window), len = static_cast<uint32_t>(cells.size());
        if (!windows.empty() && cells == window_cells.back()) {
            kernel_window& w = windows.back();
            const int64_t in_step = int64_t{in} - (w.in + int64_t{w.repeat - 1} * w.in_step);
            const int64_t out_step = int64_t{length} - (w.out + int64_t{w.repeat - 1} * w.out_step);
            if (in_step > 0 && (w.repeat == 1 || (in_step == w.in_step && out_step == w.out_step)) &&
                uint64_t{length} + len <= max_window_line) {
                w.in_step = static_cast<uint32_t>(in_step);
                w.out_step = static_cast<uint32_t>(out_step);
                ++w.repeat;
                length += len;
                cells.clear();
                return true;
            }
        }
        distinct_cells += len;
        if (distinct_cells > max_distinct_cells || windows.size() >= max_windows) return false;
        if (uint64_t{length} + len > max_window_line) return false;
        kernel_window w;
        w.in = in;
        w.out = length;
        windows.push_back(w);
        window_cells.push_back(std::move(cells));
        cells.clear();
        length += len;
        return true;
    }

    void literal(const std::string& text, size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) cells.push_back({LITERAL, text[i]});
    }

    // pos: where the unit's bytes lie in the lane; absolute: in the block.
    bool add(const print_unit& pu, int64_t pos, int64_t absolute, bool trim) {
        if (!pu.colors.empty()) return false;
        if (pos + pu.byte_count > 16) return false;
        if (pu.kind == PRINT_TEXT) {
            literal(pu.text, 0, pu.text.size() - (trim ? 1 : 0));
            return true;
        }
        if (trim) return false;  // only text pieces end in white space
        size_t pct = pu.text.find('%');
        if (pct == std::string::npos) return false;
        switch (pu.kind) {
        case PRINT_ADDRESS: return absolute == 0 && address(pu, pct, pos);
        case PRINT_UNSIGNED: return hex_value(pu, pct, pos) || plane_value(pu, pct, pos);
        case PRINT_PRINTABLE: return printable(pu, pct, pos);
        case PRINT_CHAR_ESC: return char_esc(pu, pct, pos);
        default: return false;
        }
    }

    void placeholder(size_t n) {
        for (size_t i = 0; i < n; ++i) cells.push_back({LITERAL, 0});
    }

    // %N_c with N of at least 3: N - 3 blanks, then the three characters of
    // the byte's escape, the byte itself right-aligned, or its octal digits.
    bool char_esc(const print_unit& pu, size_t pct, int64_t pos) {
        if (planes != PLANES_NONE && planes != PLANES_CHAR_ESC) return false;
        size_t i = pct + 1;
        int width = 0;
        if (i >= pu.text.size() || pu.text[i] < '1' || pu.text[i] > '9') return false;
        while (i < pu.text.size() && pu.text[i] >= '0' && pu.text[i] <= '9' && width <= 16)
            width = width * 10 + (pu.text[i++] - '0');
        if (width < 3 || width > 16 || i + 1 != pu.text.size() || pu.text[i] != '_') return false;
        if (!printable_checked) {
            if (!printable_is_plain_ascii()) return false;
            printable_checked = true;
        }
        planes = PLANES_CHAR_ESC;
        literal(pu.text, 0, pct);
        for (int b = 3; b < width; ++b) cells.push_back({LITERAL, ' '});
        for (int t = 0; t < 3; ++t) cells.push_back({static_cast<int8_t>(PLANES_0 + t), static_cast<char>(pos)});
        return true;
    }

    // A value whose digits come from the digit planes: all such values of
    // the layout must be of one kind.
    bool plane_value(const print_unit& pu, size_t pct, int64_t pos) {
        int_conv conv;
        if (!parse_int_conv(pu.text, pct, conv) || (conv.conv != 'o' && conv.conv != 'u')) return false;
        int k = pu.byte_count;
        digit_planes kind;
        int digits;
        if (k == 1 && conv.conv == 'o') kind = PLANES_BYTE_OCTAL, digits = 3;
        else if (k == 2 && conv.conv == 'u') kind = PLANES_WORD_DECIMAL, digits = 5;
        else if (k == 2 && conv.conv == 'o') kind = PLANES_WORD_OCTAL, digits = 6;
        else return false;
        if ((planes != PLANES_NONE && planes != kind) || (k == 2 && pos % 2 != 0)) return false;
        if (fixed_digit_count(conv, (uint64_t{1} << (8 * k)) - 1) != digits) return false;
        planes = kind;
        literal(pu.text, 0, pct);
        for (int t = 0; t < digits; ++t) {
            if (k == 1) {
                cells.push_back({static_cast<int8_t>(PLANES_0 + t), static_cast<char>(pos)});
            } else {
                // Planes hold two digits each: the first eight bytes of a
                // lane digit t of the eight values, the next eight digit t+1.
                cells.push_back({static_cast<int8_t>(PLANES_0 + t / 2), static_cast<char>((t % 2) * 8 + pos / 2)});
            }
        }
        return true;
    }

    bool address(const print_unit& pu, size_t pct, int64_t pos) {
        int_conv conv;
        if (pos != 0 || !parse_int_conv(pu.text, pct, conv)) return false;
        // Only offsets that print as plain digits ('#' adds a prefix to all
        // but 0, for one).
        int minimum = plain_digits_minimum(conv, static_cast<uint64_t>(INT64_MAX));
        if ((conv.conv != 'x' && conv.conv != 'X') || minimum == 0) return false;
        uint64_t now = static_cast<uint64_t>(address_);
        long digits = std::max<long>(minimum, now ? (67 - __builtin_clzll(now)) / 4 : 1);
        if (digits > 16) return false;
        // Every later offset with no more digits prints with this many.
        int64_t last = digits >= 16 ? INT64_MAX : static_cast<int64_t>((uint64_t{1} << (4 * digits)) - 1);
        if (last < last_address) last_address = last;
        literal(pu.text, 0, pct);
        int8_t src = conv.conv == 'x' ? ADDR_LOWER : ADDR_UPPER;
        for (long t = 0; t < digits; ++t) cells.push_back({src, static_cast<char>(16 - digits + t)});
        return true;
    }

    // Whether the unit is a hexadecimal value of plain digits, all of them;
    // a group's unit comes once for each application, and is looked at once.
    bool hex_digits_of(const print_unit& pu, size_t pct, bool& upper) {
        if (&pu != hex_unit_) {
            hex_unit_ = &pu;
            int_conv conv;
            const int k = pu.byte_count;
            const uint64_t max = k == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * k)) - 1;
            hex_ok_ = (k == 1 || k == 2 || k == 4 || k == 8) && std::endian::native == std::endian::little &&
                      parse_int_conv(pu.text, pct, conv) && (conv.conv == 'x' || conv.conv == 'X') &&
                      fixed_digit_count(conv, max) == 2 * k;
            hex_upper_ = hex_ok_ && conv.conv == 'X';
        }
        upper = hex_upper_;
        return hex_ok_;
    }

    bool hex_value(const print_unit& pu, size_t pct, int64_t pos) {
        const int k = pu.byte_count;
        bool upper = false;
        if (!hex_digits_of(pu, pct, upper)) return false;
        literal(pu.text, 0, pct);
        for (int t = 0; t < 2 * k; ++t) {
            int64_t byte = pos + (k - 1 - t / 2);  // most significant byte first
            int8_t src = static_cast<int8_t>((upper ? HEX_UPPER_0 : HEX_LOWER_0) + (byte >= 8 ? 1 : 0));
            cells.push_back({src, static_cast<char>(2 * (byte % 8) + (t % 2))});
        }
        return true;
    }

    bool printable(const print_unit& pu, size_t pct, int64_t pos) {
        if (pu.text.compare(pct, std::string::npos, "%c") != 0) return false;
        if (!printable_checked) {
            if (!printable_is_plain_ascii()) return false;
            printable_checked = true;
        }
        literal(pu.text, 0, pct);
        cells.push_back({PRINTABLE, static_cast<char>(pos)});
        return true;
    }

    const dump_ctl& ctl_;
    int64_t address_;
    const print_unit* hex_unit_ = nullptr;
    bool hex_ok_ = false, hex_upper_ = false;
};

}  // namespace

struct line_kernel::plan {
    std::vector<kernel_row> rows;
    std::vector<kernel_window> windows;
    kernel_plan lanes;
    kernel_fn run = nullptr;
};

line_kernel::line_kernel(std::unique_ptr<plan> p) : plan_(std::move(p)) {}
line_kernel::~line_kernel() = default;

namespace {

kernel_fn kernel_for(vector_isa isa, const kernel_plan& p) {
    switch (isa) {
#if QUILLET_X86_KERNELS
    case vector_isa::avx2: return avx2_kernel(p);
    case vector_isa::ssse3: return ssse3_kernel(p);
#endif
#if QUILLET_NEON_KERNEL
    case vector_isa::neon: return neon_kernel(p);
#endif
    default: (void)p; return nullptr;
    }
}

// Whether the cells take hexadecimal digits of one case only; `upper`
// says which.
bool one_case(const std::vector<cell>& cells, bool& lower_seen, bool& upper_seen) {
    for (const cell& c : cells) {
        if (c.src == HEX_LOWER_0 || c.src == HEX_LOWER_1 || c.src == ADDR_LOWER) lower_seen = true;
        if (c.src == HEX_UPPER_0 || c.src == HEX_UPPER_1 || c.src == ADDR_UPPER) upper_seen = true;
    }
    return !(lower_seen && upper_seen);
}

// The cells as rows of literal bytes and shuffle indices, after the rows
// there are.
void append_rows(const std::vector<cell>& cells, line_kernel::plan& p) {
    const size_t n = cells.size(), first = p.rows.size();
    p.rows.resize(first + (n + 15) / 16);
    for (size_t r = first; r < p.rows.size(); ++r) {
        std::memset(p.rows[r].literal, 0, sizeof p.rows[r].literal);
        std::memset(p.rows[r].mask, 0x80, sizeof p.rows[r].mask);  // 0x80: shuffle in a zero
    }
    for (size_t i = 0; i < n; ++i) {
        kernel_row& r = p.rows[first + i / 16];
        const cell& c = cells[i];
        const size_t at = i % 16;
        if (c.src == LITERAL) {
            r.literal[at] = r.literal[at + 16] = c.value;
            continue;
        }
        uint8_t src;
        switch (c.src) {
        case HEX_LOWER_0: case HEX_UPPER_0: src = K_HEX_0; break;
        case HEX_LOWER_1: case HEX_UPPER_1: src = K_HEX_1; break;
        case PRINTABLE: src = K_PRINTABLE; break;
        case PLANES_0: src = K_PLANES_0; break;
        case PLANES_1: src = K_PLANES_1; break;
        case PLANES_2: src = K_PLANES_2; break;
        default: src = K_ADDR; break;
        }
        r.mask[src][at] = r.mask[src][at + 16] = c.value;
        p.lanes.sources |= static_cast<uint8_t>(1u << src);
    }
}

// The lane's cells, or its windows' for a wide block, as rows.
bool make_rows(const layout_builder& layout, bool wide, line_kernel::plan& p) {
    bool lower_seen = false, upper_seen = false;
    if (!wide && !one_case(layout.cells, lower_seen, upper_seen)) return false;
    for (const std::vector<cell>& cells : layout.window_cells)
        if (!one_case(cells, lower_seen, upper_seen)) return false;
    p.lanes.upper = upper_seen;
    p.lanes.planes = layout.planes;
    if (!wide) {
        append_rows(layout.cells, p);
        p.lanes.length = layout.cells.size();
    } else {
        p.windows = layout.windows;
        size_t total = 0;
        for (size_t w = 0; w < p.windows.size(); ++w) {
            p.windows[w].first_row = static_cast<uint32_t>(p.rows.size());
            append_rows(layout.window_cells[w], p);
            p.windows[w].row_count = static_cast<uint32_t>(p.rows.size()) - p.windows[w].first_row;
            total += p.windows[w].repeat;
        }
        // A block of a few windows is quicker to walk as a plain list.
        if (total <= max_flat_windows) {
            std::vector<kernel_window> flat;
            for (const kernel_window& w : p.windows)
                for (uint32_t r = 0; r < w.repeat; ++r) {
                    kernel_window one = w;
                    one.in = w.in + r * w.in_step;
                    one.out = w.out + r * w.out_step;
                    one.repeat = 1;
                    one.in_step = one.out_step = 0;
                    flat.push_back(one);
                }
            p.windows = std::move(flat);
            p.lanes.flat = true;
        }
        p.lanes.windows = p.windows.data();
        p.lanes.window_count = p.windows.size();
        p.lanes.length = layout.length;
    }
    p.lanes.rows = p.rows.data();
    p.lanes.row_count = p.rows.size();
    return true;
}

}  // namespace

std::unique_ptr<line_kernel> line_kernel::build(const dump_ctl& ctl, int64_t address) {
    const vector_isa isa = current_vector_isa();
    if (isa == vector_isa::none || ctl.block_size <= 0) return nullptr;
    const int64_t bs = ctl.block_size;
    // The ways to lay the blocks into lanes, in order of preference. Blocks
    // of up to 8 bytes go several to a lane, when the layout allows. A
    // block that does not fit one lane (wider than 16 bytes, or with more
    // output than a lane's rows hold) goes through windows: as many blocks
    // to a lane as make it whole windows, else one.
    struct way {
        int64_t copies;
        bool wide;
    };
    std::vector<way> ways;
    if (bs <= 16) {
        if (bs <= 8) ways.push_back({16 / bs, false});
        ways.push_back({1, false});
    } else if (const int64_t whole = 16 / std::gcd(bs, int64_t{16}); whole > 1 && whole * bs <= max_window_lane) {
        ways.push_back({whole, true});
    }
    ways.push_back({1, true});
    for (const way& w : ways) {
        layout_builder layout(ctl, address);
        if (w.wide ? !layout.build_windows(w.copies) : !layout.build(w.copies)) continue;
        auto p = std::make_unique<plan>();
        if (!make_rows(layout, w.wide, *p)) return nullptr;
        p->lanes.lane_bytes = static_cast<size_t>(w.copies * bs);
        p->run = kernel_for(isa, p->lanes);
        std::unique_ptr<line_kernel> k(new line_kernel(std::move(p)));
        k->isa_ = isa;
        k->blocks_per_lane_ = static_cast<size_t>(w.copies);
        k->block_size_ = static_cast<size_t>(bs);
        k->length_ = (w.wide ? layout.length : layout.cells.size()) / static_cast<size_t>(w.copies);
        k->last_address_ = layout.last_address;
        return k;
    }
    return nullptr;
}

size_t line_kernel::room(size_t count) const {
    const size_t lanes = (count + blocks_per_lane_ - 1) / blocks_per_lane_;
    // Windows write at most 16 bytes past the last lane's output.
    if (plan_->lanes.windows) return lanes * plan_->lanes.length + 16;
    return lanes * plan_->lanes.length + 16 * plan_->lanes.row_count;
}

char* line_kernel::render(const unsigned char* blocks, size_t count, int64_t address, char* out) const {
    // A short last lane writes the output of whole lanes; only that of the
    // blocks given is kept.
    plan_->run(plan_->lanes, blocks, count * block_size_, address, out);
    return out + count * length_;
}
