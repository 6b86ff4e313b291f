// SPDX-License-Identifier: MIT
// The vector kernel, written once over the operations of an instruction
// set's vector type V. Each kernel_*.cpp defines KERNEL_TARGET (the
// function attribute that compiles code for its set) and V, then includes
// this file, so every set gets its own copy; hence no include guard.
//
// V works on 128-bit lanes, V::lanes of them per register, each lane
// holding the input of one kernel_plan lane:
//   reg                  the register type
//   load(a, b)           16 bytes at a into lane 0, at b into lane 1
//   row(p)               a plan row (32 bytes: 16 per lane)
//   table(p)             16 bytes at p into every lane
//   set8(c) set16(v) zero()
//   or_ and_ andnot(a, b) (b without a's bits)
//   add16 sub16 mullo16 mulhi16 (unsigned high half) on 16-bit lanes
//   srl16<n>(x)          16-bit lanes shifted right by n
//   pack16(a, b)         a's then b's 16-bit lanes as bytes, saturated to 0..255
//   shuffle(t, i)        bytes of t picked by i: 0..15, or 0x80 for a zero
//   eq8 gt8 (signed) blend(a, b, m) (b where m is set)
//   zip_lo8 zip_hi8      bytes of the low (high) halves of a and b interleaved
//   offsets(a0, a1)      a0 into the low 8 bytes of lane 0, a1 of lane 1
//   store(out, x, lane)  the 16 bytes of one lane
#include <cstring>

namespace {

template <class V>
KERNEL_TARGET inline void hex_digits(typename V::reg bytes, typename V::reg lut, typename V::reg& first,
                                     typename V::reg& second) {
    const typename V::reg nibble = V::set8(0x0f);
    typename V::reg lo = V::and_(bytes, nibble);
    typename V::reg hi = V::and_(V::template srl16<4>(bytes), nibble);
    typename V::reg hi_c = V::shuffle(lut, hi), lo_c = V::shuffle(lut, lo);
    first = V::zip_lo8(hi_c, lo_c);
    second = V::zip_hi8(hi_c, lo_c);
}

// The digit planes of a register's lanes, as characters.
template <class V, digit_planes planes>
KERNEL_TARGET inline void digit_planes_of(typename V::reg in, typename V::reg& p0, typename V::reg& p1,
                                          typename V::reg& p2) {
    using reg = typename V::reg;
    if constexpr (planes == PLANES_BYTE_OCTAL || planes == PLANES_CHAR_ESC) {
        const reg zero = V::set8('0'), seven = V::set8(7);
        p0 = V::or_(V::and_(V::template srl16<6>(in), V::set8(3)), zero);
        p1 = V::or_(V::and_(V::template srl16<3>(in), seven), zero);
        p2 = V::or_(V::and_(in, seven), zero);
        if constexpr (planes == PLANES_CHAR_ESC) {
            // The escapes, in the order of the tests: first the eight
            // backslash escapes, then printable bytes, else octal.
            alignas(16) static const char letters[16] = {'0', 0, 0, 0, 0, 0, 0, 'a', 'b', 't', 'n', 'v', 'f', 'r', 0, 0};
            reg letter = V::shuffle(V::table(letters), V::and_(in, V::set8(0x0f)));
            reg small = V::eq8(V::and_(in, V::set8(static_cast<char>(0xf0))), V::zero());
            reg escape = V::andnot(V::eq8(letter, V::zero()), small);
            reg shown = V::and_(V::gt8(in, V::set8(0x1f)), V::gt8(V::set8(0x7f), in));
            const reg blank = V::set8(' ');
            p0 = V::blend(p0, blank, V::or_(shown, escape));
            p1 = V::blend(V::blend(p1, V::set8('\\'), escape), blank, shown);
            p2 = V::blend(V::blend(p2, letter, escape), in, shown);
        }
    } else {
        // Sixteen-bit lanes: d[0] is the most significant digit.
        reg d[6];
        if constexpr (planes == PLANES_WORD_DECIMAL) {
            // v / 10 is (v * 52429) >> 19 for every 16-bit v.
            const reg magic = V::set16(52429), ten = V::set16(10);
            reg v = in;
            for (int t = 4; t > 0; --t) {
                reg q = V::template srl16<3>(V::mulhi16(v, magic));
                d[t] = V::sub16(v, V::mullo16(q, ten));
                v = q;
            }
            d[0] = v;
            d[5] = V::zero();
        } else {
            const reg seven = V::set16(7);
            d[0] = V::template srl16<15>(in);
            d[1] = V::and_(V::template srl16<12>(in), seven);
            d[2] = V::and_(V::template srl16<9>(in), seven);
            d[3] = V::and_(V::template srl16<6>(in), seven);
            d[4] = V::and_(V::template srl16<3>(in), seven);
            d[5] = V::and_(in, seven);
        }
        const reg zero16 = V::set16('0');
        for (reg& x : d) x = V::add16(x, zero16);
        p0 = V::pack16(d[0], d[1]);
        p1 = V::pack16(d[2], d[3]);
        p2 = V::pack16(d[4], d[5]);
    }
}

// The lanes of one register: `first` at `address`, and with two lanes and
// `pair`, `second` after it. Both point at 16 readable bytes. The layouts
// with and without some sources get their own copies, so that no unused
// source is computed.
template <class V, bool hex, bool printable, bool offsets, digit_planes planes>
KERNEL_TARGET __attribute__((always_inline)) inline char* render_register(const kernel_plan& p,
                                                                          const unsigned char* first,
                                                                          const unsigned char* second,
                                                                          uint64_t address, bool pair, char* out) {
    using reg = typename V::reg;
    alignas(16) static const char lower[16] = {'0', '1', '2', '3', '4', '5', '6', '7',
                                               '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    alignas(16) static const char upper[16] = {'0', '1', '2', '3', '4', '5', '6', '7',
                                               '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    const reg lut = V::table(p.upper ? upper : lower);
    const reg in = V::load(first, second);
    reg hex0 = V::zero(), hex1 = hex0, shown = hex0, offset = hex0;
    reg plane0 = hex0, plane1 = hex0, plane2 = hex0;
    if constexpr (hex) hex_digits<V>(in, lut, hex0, hex1);
    if constexpr (planes != PLANES_NONE) digit_planes_of<V, planes>(in, plane0, plane1, plane2);
    if constexpr (printable) {
        reg ok = V::and_(V::gt8(in, V::set8(0x1f)), V::gt8(V::set8(0x7f), in));
        shown = V::blend(V::set8('.'), in, ok);
    }
    if constexpr (offsets) {
        uint64_t a0 = __builtin_bswap64(address);
        uint64_t a1 = __builtin_bswap64(address + p.lane_bytes);
        reg unused;
        hex_digits<V>(V::offsets(a0, a1), lut, offset, unused);
    }
    const size_t count = p.row_count;
    const kernel_row* v = p.rows;
    char* out2 = out + p.length;
    reg second_head = V::zero();
    for (size_t j = 0; j < count; ++j, ++v) {
        reg r = V::row(v->literal);
        if constexpr (hex) {
            r = V::or_(r, V::shuffle(hex0, V::row(v->mask[K_HEX_0])));
            r = V::or_(r, V::shuffle(hex1, V::row(v->mask[K_HEX_1])));
        }
        if constexpr (planes != PLANES_NONE) {
            r = V::or_(r, V::shuffle(plane0, V::row(v->mask[K_PLANES_0])));
            r = V::or_(r, V::shuffle(plane1, V::row(v->mask[K_PLANES_1])));
            r = V::or_(r, V::shuffle(plane2, V::row(v->mask[K_PLANES_2])));
        }
        if constexpr (printable) r = V::or_(r, V::shuffle(shown, V::row(v->mask[K_PRINTABLE])));
        if constexpr (offsets) r = V::or_(r, V::shuffle(offset, V::row(v->mask[K_ADDR])));
        V::store(out + 16 * j, r, 0);
        if constexpr (V::lanes == 2) {
            if (j == 0) second_head = r;
            else if (pair) V::store(out2 + 16 * j, r, 1);
        }
    }
    if constexpr (V::lanes == 2) {
        if (!pair) return out2;
        // The first lane's last row runs past its end into the second
        // lane's first row, so that one is written last.
        V::store(out2, second_head, 1);
        return out2 + p.length;
    } else {
        (void)second;
        (void)pair;
        (void)second_head;
        return out2;
    }
}

template <class V, bool hex, bool printable, bool offsets, digit_planes planes>
KERNEL_TARGET char* render_span(const kernel_plan& p, const unsigned char* in, size_t span, int64_t address,
                                char* out) {
    const size_t lane = p.lane_bytes;
    const size_t lanes = (span + lane - 1) / lane;
    // A lane whose 16 bytes are not all inside the span is read from a
    // copy of its own bytes.
    alignas(16) unsigned char tails[32];
    auto at = [&](size_t l) {
        const size_t from = l * lane;
        if (span - from >= 16) return in + from;
        unsigned char* t = tails + 16 * (l & 1);
        std::memset(t, 0, 16);
        std::memcpy(t, in + from, span - from < lane ? span - from : lane);
        return static_cast<const unsigned char*>(t);
    };
    // Unsigned: the offset after the last lane may lie past the largest.
    uint64_t offset = static_cast<uint64_t>(address);
    size_t l = 0;
    if constexpr (V::lanes == 2) {
        for (; l + 1 < lanes; l += 2, offset += 2 * lane)
            out = render_register<V, hex, printable, offsets, planes>(p, at(l), at(l + 1), offset, true, out);
    }
    for (; l < lanes; ++l, offset += lane) {
        const unsigned char* a = at(l);
        out = render_register<V, hex, printable, offsets, planes>(p, a, a, offset, false, out);
    }
    return out;
}

// The sources of one register's lanes, each computed only where the
// layout has it.
template <class V>
struct lane_sources {
    typename V::reg hex0, hex1, shown, offset, plane0, plane1, plane2;
};

template <class V, bool hex, bool printable, digit_planes planes>
KERNEL_TARGET __attribute__((always_inline)) inline void value_sources(typename V::reg in, typename V::reg lut,
                                                                       lane_sources<V>& s) {
    if constexpr (hex) hex_digits<V>(in, lut, s.hex0, s.hex1);
    if constexpr (planes != PLANES_NONE) digit_planes_of<V, planes>(in, s.plane0, s.plane1, s.plane2);
    if constexpr (printable) {
        typename V::reg ok = V::and_(V::gt8(in, V::set8(0x1f)), V::gt8(V::set8(0x7f), in));
        s.shown = V::blend(V::set8('.'), in, ok);
    }
}

template <class V, bool hex, bool printable, bool offsets, digit_planes planes>
KERNEL_TARGET __attribute__((always_inline)) inline typename V::reg compose_row(const kernel_row* v,
                                                                                const lane_sources<V>& s) {
    typename V::reg r = V::row(v->literal);
    if constexpr (hex) {
        r = V::or_(r, V::shuffle(s.hex0, V::row(v->mask[K_HEX_0])));
        r = V::or_(r, V::shuffle(s.hex1, V::row(v->mask[K_HEX_1])));
    }
    if constexpr (planes != PLANES_NONE) {
        r = V::or_(r, V::shuffle(s.plane0, V::row(v->mask[K_PLANES_0])));
        r = V::or_(r, V::shuffle(s.plane1, V::row(v->mask[K_PLANES_1])));
        r = V::or_(r, V::shuffle(s.plane2, V::row(v->mask[K_PLANES_2])));
    }
    if constexpr (printable) r = V::or_(r, V::shuffle(s.shown, V::row(v->mask[K_PRINTABLE])));
    if constexpr (offsets) r = V::or_(r, V::shuffle(s.offset, V::row(v->mask[K_ADDR])));
    return r;
}

// A window whose 16 bytes are not all inside the span is read from a
// copy of its own bytes (none, in a short last lane's blocks past the span).
template <bool tail>
inline const unsigned char* window_bytes(const unsigned char* in, size_t span, size_t from, unsigned char* copy) {
    if constexpr (tail) {
        const size_t have = from < span ? span - from : 0;
        if (have < 16) {
            std::memset(copy, 0, 16);
            if (have) std::memcpy(copy, in + from, have);
            return copy;
        }
    }
    (void)span;
    (void)copy;
    return in + from;
}

// One window of a block in each lane: its rows at `o` and, with `pair`,
// `length` bytes after.
template <class V, bool hex, bool printable, bool offsets, digit_planes planes, bool tail>
KERNEL_TARGET __attribute__((always_inline)) inline void render_window(const unsigned char* in, size_t span,
                                                                       size_t first, size_t second,
                                                                       unsigned char* tails, typename V::reg lut,
                                                                       lane_sources<V>& s, const kernel_row* v,
                                                                       uint32_t rows, char* o, size_t length,
                                                                       bool pair) {
    value_sources<V, hex, printable, planes>(
        V::load(window_bytes<tail>(in, span, first, tails), window_bytes<tail>(in, span, second, tails + 16)), lut, s);
    for (uint32_t j = 0; j < rows; ++j, ++v) {
        const typename V::reg row = compose_row<V, hex, printable, offsets, planes>(v, s);
        V::store(o + 16 * j, row, 0);
        if constexpr (V::lanes == 2) {
            if (pair) V::store(o + length + 16 * j, row, 1);
        }
    }
    (void)length;
    (void)pair;
}

// Wide blocks: one block in each lane, `first` at offset `at` of the span
// and with `pair` the next one beside it, window after window. With
// `tail`, windows may reach past the span.
template <class V, bool hex, bool printable, bool offsets, digit_planes planes, bool tail>
KERNEL_TARGET __attribute__((always_inline)) inline char* render_wide_blocks(const kernel_plan& p,
                                                                             typename V::reg lut,
                                                                             const unsigned char* in, size_t span,
                                                                             size_t at, uint64_t address, bool pair,
                                                                             char* out) {
    using reg = typename V::reg;
    const size_t bs = p.lane_bytes, length = p.length;
    lane_sources<V> s;
    s.hex0 = s.hex1 = s.shown = s.offset = s.plane0 = s.plane1 = s.plane2 = V::zero();
    if constexpr (offsets) {
        reg unused;
        hex_digits<V>(V::offsets(__builtin_bswap64(address), __builtin_bswap64(address + bs)), lut, s.offset, unused);
    }
    alignas(16) unsigned char tails[32];
    const size_t second = pair ? at + bs : at;
    char* const out2 = out + length;
    const kernel_window* w = p.windows;
    render_window<V, hex, printable, offsets, planes, tail>(in, span, at + w->in, second + w->in, tails, lut, s,
                                                            p.rows + w->first_row, w->row_count, out + w->out, length,
                                                            pair);
    // The first lane's last row runs past its end into the second lane's
    // first row, which is made again from the first window's sources and
    // written last.
    reg head = V::zero();
    if constexpr (V::lanes == 2) {
        if (pair) head = compose_row<V, hex, printable, offsets, planes>(p.rows + w->first_row, s);
    }
    const kernel_window* const end = p.windows + p.window_count;
    if (p.flat) {
        // Few windows, each once: the loop of narrow blocks.
        for (++w; w != end; ++w)
            render_window<V, hex, printable, offsets, planes, tail>(in, span, at + w->in, second + w->in, tails, lut,
                                                                    s, p.rows + w->first_row, w->row_count,
                                                                    out + w->out, length, pair);
    } else {
        uint32_t done = 1;  // of the first kind of window
        for (; w != end; ++w, done = 0) {
            const uint32_t in_step = w->in_step, out_step = w->out_step, rows = w->row_count;
            const kernel_row* const row0 = p.rows + w->first_row;
            size_t from = w->in + done * in_step;
            char* o = out + w->out + done * out_step;
            for (uint32_t r = w->repeat - done; r > 0; --r, from += in_step, o += out_step)
                render_window<V, hex, printable, offsets, planes, tail>(in, span, at + from, second + from, tails, lut,
                                                                        s, row0, rows, o, length, pair);
        }
    }
    if constexpr (V::lanes == 2) {
        if (!pair) return out2;
        V::store(out2, head, 1);
        return out2 + length;
    } else {
        (void)pair;
        (void)head;
        return out2;
    }
}

template <class V, bool hex, bool printable, bool offsets, digit_planes planes>
KERNEL_TARGET char* render_wide_span(const kernel_plan& plan, const unsigned char* in, size_t span, int64_t address,
                                     char* out) {
    // A copy the output cannot alias, so that its fields stay in registers.
    const kernel_plan p = plan;
    alignas(16) static const char lower[16] = {'0', '1', '2', '3', '4', '5', '6', '7',
                                               '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    alignas(16) static const char upper[16] = {'0', '1', '2', '3', '4', '5', '6', '7',
                                               '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    const typename V::reg lut = V::table(p.upper ? upper : lower);
    const size_t bs = p.lane_bytes;
    const size_t blocks = (span + bs - 1) / bs;
    // Unsigned: the offset after the last block may lie past the largest.
    uint64_t offset = static_cast<uint64_t>(address);
    size_t b = 0;
    // Windows start inside their block: those of blocks that end 15 bytes
    // before the span's end are read in place.
    if constexpr (V::lanes == 2) {
        for (; b + 1 < blocks && (b + 2) * bs + 15 <= span; b += 2, offset += 2 * bs)
            out = render_wide_blocks<V, hex, printable, offsets, planes, false>(p, lut, in, span, b * bs, offset,
                                                                                true, out);
        for (; b + 1 < blocks; b += 2, offset += 2 * bs)
            out = render_wide_blocks<V, hex, printable, offsets, planes, true>(p, lut, in, span, b * bs, offset, true,
                                                                               out);
    } else {
        for (; b < blocks && (b + 1) * bs + 15 <= span; ++b, offset += bs)
            out = render_wide_blocks<V, hex, printable, offsets, planes, false>(p, lut, in, span, b * bs, offset,
                                                                                false, out);
    }
    for (; b < blocks; ++b, offset += bs)
        out = render_wide_blocks<V, hex, printable, offsets, planes, true>(p, lut, in, span, b * bs, offset, false,
                                                                           out);
    return out;
}

template <class V, bool wide, bool hex, bool printable, bool offsets, digit_planes planes>
kernel_fn kernel_of() {
    if constexpr (wide) return render_wide_span<V, hex, printable, offsets, planes>;
    else return render_span<V, hex, printable, offsets, planes>;
}

// The layouts met in practice get their own copies; any other mix takes
// the one that computes every source.
template <class V, bool wide>
kernel_fn select_kernel_of(const kernel_plan& p) {
    const bool hex = p.sources & ((1u << K_HEX_0) | (1u << K_HEX_1));
    const bool printable = p.sources & (1u << K_PRINTABLE);
    const bool offsets = p.sources & (1u << K_ADDR);
    if (p.planes == PLANES_NONE) {
        if (hex && printable && offsets) return kernel_of<V, wide, true, true, true, PLANES_NONE>();
        if (hex && offsets) return kernel_of<V, wide, true, false, true, PLANES_NONE>();
        if (hex && !printable) return kernel_of<V, wide, true, false, false, PLANES_NONE>();
        return kernel_of<V, wide, true, true, true, PLANES_NONE>();
    }
    if (!hex && !printable && offsets) {
        switch (p.planes) {
        case PLANES_BYTE_OCTAL: return kernel_of<V, wide, false, false, true, PLANES_BYTE_OCTAL>();
        case PLANES_WORD_DECIMAL: return kernel_of<V, wide, false, false, true, PLANES_WORD_DECIMAL>();
        case PLANES_CHAR_ESC: return kernel_of<V, wide, false, false, true, PLANES_CHAR_ESC>();
        default: return kernel_of<V, wide, false, false, true, PLANES_WORD_OCTAL>();
        }
    }
    switch (p.planes) {
    case PLANES_BYTE_OCTAL: return kernel_of<V, wide, true, true, true, PLANES_BYTE_OCTAL>();
    case PLANES_WORD_DECIMAL: return kernel_of<V, wide, true, true, true, PLANES_WORD_DECIMAL>();
    case PLANES_CHAR_ESC: return kernel_of<V, wide, true, true, true, PLANES_CHAR_ESC>();
    default: return kernel_of<V, wide, true, true, true, PLANES_WORD_OCTAL>();
    }
}

template <class V>
kernel_fn select_kernel(const kernel_plan& p) {
    return p.windows ? select_kernel_of<V, true>(p) : select_kernel_of<V, false>(p);
}

}  // namespace
