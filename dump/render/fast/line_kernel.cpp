// SPDX-License-Identifier: MIT
#include "dump/render/fast/line_kernel.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstring>
#include <vector>

#include "dump/render/fast/block_walk.h"
#include "dump/render/fast/int_format.h"

#if defined(__x86_64__)
#include <immintrin.h>
#define QUILLET_LINE_KERNEL 1
#endif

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

// Values of one kind, every character computed for all values of a block
// at once: three octal digits of each byte, five decimal or six octal digits
// of each two-byte value, or the three characters of an escaped character
// (a backslash escape, the character itself, or three octal digits).
enum digit_planes : uint8_t {
    PLANES_NONE,
    PLANES_BYTE_OCTAL,
    PLANES_WORD_DECIMAL,
    PLANES_WORD_OCTAL,
    PLANES_CHAR_ESC
};

struct cell {
    int8_t src;
    char value;  // the literal byte, or the index into the source
};

constexpr size_t max_cells = 512;

bool printable_is_plain_ascii() {
    for (int b = 0; b < 256; ++b)
        if ((std::isprint(b) != 0) != (b >= 0x20 && b <= 0x7e)) return false;
    return true;
}


class layout_builder {
public:
    layout_builder(const dump_ctl& ctl, int64_t address) : ctl_(ctl), address_(address) {}

    bool build() {
        // Every piece adds cells, so their number bounds the walk.
        return walk_complete_block(ctl_, [&](const print_unit& pu, int64_t pos, bool trim) {
            return add(pu, pos, trim) && cells.size() <= max_cells;
        });
    }

    std::vector<cell> cells;
    digit_planes planes = PLANES_NONE;
    int64_t last_address = INT64_MAX;
    bool printable_checked = false;

private:
    void literal(const std::string& text, size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) cells.push_back({LITERAL, text[i]});
    }

    bool add(const print_unit& pu, int64_t pos, bool trim) {
        if (!pu.colors.empty()) return false;
        if (pos + pu.byte_count > ctl_.block_size || pos + pu.byte_count > 16) return false;
        if (pu.kind == PRINT_TEXT) {
            literal(pu.text, 0, pu.text.size() - (trim ? 1 : 0));
            return true;
        }
        if (trim) return false;  // only text pieces end in white space
        size_t pct = pu.text.find('%');
        if (pct == std::string::npos) return false;
        switch (pu.kind) {
        case PRINT_ADDRESS: return address(pu, pct, pos);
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

    bool hex_value(const print_unit& pu, size_t pct, int64_t pos) {
        int_conv conv;
        int k = pu.byte_count;
        if (k != 1 && k != 2 && k != 4 && k != 8) return false;
        if (!parse_int_conv(pu.text, pct, conv) || (conv.conv != 'x' && conv.conv != 'X')) return false;
        if constexpr (std::endian::native != std::endian::little) return false;
        uint64_t max = k == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * k)) - 1;
        if (fixed_digit_count(conv, max) != 2 * k) return false;
        literal(pu.text, 0, pct);
        bool upper = conv.conv == 'X';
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
};

}  // namespace

struct line_kernel::plan {
    // Each output vector ORs its literal bytes with every source shuffled
    // into place (a shuffle index of 0x80 gives a zero byte). Doing all of
    // them, used or not, keeps the sources in registers and the loop free
    // of branches.
    struct vector_plan {
        alignas(32) char literal[32];  // the 16 bytes twice: one per lane
        alignas(32) char mask[7][32];  // per source: hex 0..7, hex 8..15, printable, offset, planes
    };
    std::vector<vector_plan> vectors;
    uint8_t sources = 0;  // bit set over `kernel_source` values
    bool upper = false;   // hexadecimal digits in upper case
    digit_planes planes = PLANES_NONE;
    int64_t block_size = 0;
};

line_kernel::line_kernel(std::unique_ptr<plan> p) : plan_(std::move(p)) {}
line_kernel::~line_kernel() = default;

namespace {

// The kernel's sources as it computes them.
enum kernel_source : uint8_t { K_HEX_0, K_HEX_1, K_PRINTABLE, K_ADDR, K_PLANES_0, K_PLANES_1, K_PLANES_2, K_COUNT };

}  // namespace

std::unique_ptr<line_kernel> line_kernel::build(const dump_ctl& ctl, int64_t address) {
#if QUILLET_LINE_KERNEL
    if (!__builtin_cpu_supports("avx2")) return nullptr;
    if (ctl.block_size <= 0 || ctl.block_size > 16) return nullptr;
    layout_builder layout(ctl, address);
    if (!layout.build() || layout.cells.empty()) return nullptr;

    auto p = std::make_unique<plan>();
    p->block_size = ctl.block_size;
    bool lower_seen = false, upper_seen = false;
    for (const cell& c : layout.cells) {
        if (c.src == HEX_LOWER_0 || c.src == HEX_LOWER_1 || c.src == ADDR_LOWER) lower_seen = true;
        if (c.src == HEX_UPPER_0 || c.src == HEX_UPPER_1 || c.src == ADDR_UPPER) upper_seen = true;
    }
    if (lower_seen && upper_seen) return nullptr;
    p->upper = upper_seen;
    p->planes = layout.planes;

    size_t n = layout.cells.size();
    p->vectors.resize((n + 15) / 16);
    for (auto& v : p->vectors) {
        std::memset(v.literal, 0, sizeof v.literal);
        std::memset(v.mask, 0x80, sizeof v.mask);  // 0x80: shuffle in a zero
    }
    for (size_t i = 0; i < n; ++i) {
        plan::vector_plan& v = p->vectors[i / 16];
        const cell& c = layout.cells[i];
        size_t lane_pos = i % 16;
        if (c.src == LITERAL) {
            v.literal[lane_pos] = v.literal[lane_pos + 16] = c.value;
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
        v.mask[src][lane_pos] = v.mask[src][lane_pos + 16] = c.value;
        p->sources |= static_cast<uint8_t>(1u << src);
    }

    std::unique_ptr<line_kernel> k(new line_kernel(std::move(p)));
    k->length_ = n;
    k->registers_ = k->plan_->vectors.size();
    k->last_address_ = layout.last_address;
    return k;
#else
    (void)ctl;
    (void)address;
    return nullptr;
#endif
}

#if QUILLET_LINE_KERNEL
namespace {

#define QUILLET_AVX2 __attribute__((target("avx2")))

QUILLET_AVX2 inline void hex_digits(__m256i bytes, __m256i lut, __m256i& first, __m256i& second) {
    const __m256i nibble = _mm256_set1_epi8(0x0f);
    __m256i lo = _mm256_and_si256(bytes, nibble);
    __m256i hi = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), nibble);
    __m256i hi_c = _mm256_shuffle_epi8(lut, hi);
    __m256i lo_c = _mm256_shuffle_epi8(lut, lo);
    first = _mm256_unpacklo_epi8(hi_c, lo_c);
    second = _mm256_unpackhi_epi8(hi_c, lo_c);
}

inline const __m256i* vec(const char* p) { return reinterpret_cast<const __m256i*>(p); }

// The digit planes of two blocks (one per lane), as characters.
template <digit_planes planes>
QUILLET_AVX2 inline void digit_planes_of(__m256i in, __m256i& p0, __m256i& p1, __m256i& p2) {
    const __m256i zero = _mm256_set1_epi8('0');
    if constexpr (planes == PLANES_BYTE_OCTAL || planes == PLANES_CHAR_ESC) {
        const __m256i seven = _mm256_set1_epi8(7);
        p0 = _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi16(in, 6), _mm256_set1_epi8(3)), zero);
        p1 = _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi16(in, 3), seven), zero);
        p2 = _mm256_or_si256(_mm256_and_si256(in, seven), zero);
        if constexpr (planes == PLANES_CHAR_ESC) {
            // The escapes, in the order of the tests: first the eight
            // backslash escapes, then printable bytes, else octal.
            const __m256i letters = _mm256_setr_epi8('0', 0, 0, 0, 0, 0, 0, 'a', 'b', 't', 'n', 'v', 'f', 'r', 0, 0,
                                                     '0', 0, 0, 0, 0, 0, 0, 'a', 'b', 't', 'n', 'v', 'f', 'r', 0, 0);
            __m256i letter = _mm256_shuffle_epi8(letters, _mm256_and_si256(in, _mm256_set1_epi8(0x0f)));
            __m256i small = _mm256_cmpeq_epi8(_mm256_and_si256(in, _mm256_set1_epi8(static_cast<char>(0xf0))),
                                              _mm256_setzero_si256());
            __m256i escape = _mm256_andnot_si256(_mm256_cmpeq_epi8(letter, _mm256_setzero_si256()), small);
            __m256i shown = _mm256_and_si256(_mm256_cmpgt_epi8(in, _mm256_set1_epi8(0x1f)),
                                             _mm256_cmpgt_epi8(_mm256_set1_epi8(0x7f), in));
            const __m256i blank = _mm256_set1_epi8(' ');
            p0 = _mm256_blendv_epi8(p0, blank, _mm256_or_si256(shown, escape));
            p1 = _mm256_blendv_epi8(_mm256_blendv_epi8(p1, _mm256_set1_epi8('\\'), escape), blank, shown);
            p2 = _mm256_blendv_epi8(_mm256_blendv_epi8(p2, letter, escape), in, shown);
        }
    } else {
        // Sixteen-bit lanes: d[0] is the most significant digit.
        __m256i d[6];
        const __m256i zero16 = _mm256_set1_epi16('0');
        if constexpr (planes == PLANES_WORD_DECIMAL) {
            // v / 10 is (v * 52429) >> 19 for every 16-bit v.
            const __m256i magic = _mm256_set1_epi16(static_cast<short>(52429)), ten = _mm256_set1_epi16(10);
            __m256i v = in;
            for (int t = 4; t > 0; --t) {
                __m256i q = _mm256_srli_epi16(_mm256_mulhi_epu16(v, magic), 3);
                d[t] = _mm256_sub_epi16(v, _mm256_mullo_epi16(q, ten));
                v = q;
            }
            d[0] = v;
            d[5] = _mm256_setzero_si256();
        } else {
            const __m256i seven = _mm256_set1_epi16(7);
            d[0] = _mm256_srli_epi16(in, 15);
            for (int t = 1; t < 6; ++t) d[t] = _mm256_and_si256(_mm256_srli_epi16(in, 15 - 3 * t), seven);
        }
        for (__m256i& x : d) x = _mm256_add_epi16(x, zero16);
        p0 = _mm256_packus_epi16(d[0], d[1]);
        p1 = _mm256_packus_epi16(d[2], d[3]);
        p2 = _mm256_packus_epi16(d[4], d[5]);
    }
}


// Two blocks at a time, one per 128-bit lane: lane 0 holds the block at
// `address`, lane 1 the next one. Only lane 0 is written when `pair` is
// false. The layouts with and without printable and offset columns get
// their own copies, so that no unused source is computed.
template <bool hex, bool printable, bool offsets, digit_planes planes>
QUILLET_AVX2 __attribute__((always_inline)) inline char* render_avx2(const line_kernel::plan& p, size_t length, const unsigned char* first,
                               const unsigned char* second, int64_t address, bool pair, char* out) {
    static const char lower[] = "0123456789abcdef0123456789abcdef";
    static const char upper[] = "0123456789ABCDEF0123456789ABCDEF";
    const __m256i lut = _mm256_loadu_si256(vec(p.upper ? upper : lower));
    __m256i in;
    if (p.block_size == 16) {
        in = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(second), reinterpret_cast<const __m128i*>(first));
    } else {
        alignas(32) unsigned char tmp[32] = {};
        std::memcpy(tmp, first, static_cast<size_t>(p.block_size));
        std::memcpy(tmp + 16, second, static_cast<size_t>(p.block_size));
        in = _mm256_load_si256(reinterpret_cast<const __m256i*>(tmp));
    }
    __m256i hex0 = _mm256_setzero_si256(), hex1 = hex0, shown = hex0, offset = hex0;
    __m256i plane0 = hex0, plane1 = hex0, plane2 = hex0;
    if constexpr (hex) hex_digits(in, lut, hex0, hex1);
    if constexpr (planes != PLANES_NONE) digit_planes_of<planes>(in, plane0, plane1, plane2);
    if constexpr (printable) {
        __m256i ok = _mm256_and_si256(_mm256_cmpgt_epi8(in, _mm256_set1_epi8(0x1f)),
                                      _mm256_cmpgt_epi8(_mm256_set1_epi8(0x7f), in));
        shown = _mm256_blendv_epi8(_mm256_set1_epi8('.'), in, ok);
    }
    if constexpr (offsets) {
        uint64_t a0 = __builtin_bswap64(static_cast<uint64_t>(address));
        uint64_t a1 = __builtin_bswap64(static_cast<uint64_t>(address + p.block_size));
        __m256i a = _mm256_set_epi64x(0, static_cast<long long>(a1), 0, static_cast<long long>(a0));
        __m256i unused;
        hex_digits(a, lut, offset, unused);
    }
    const size_t count = p.vectors.size();
    const line_kernel::plan::vector_plan* v = p.vectors.data();
    char* out2 = out + length;
    __m128i second_head = _mm_setzero_si128();
    for (size_t j = 0; j < count; ++j, ++v) {
        __m256i r = _mm256_load_si256(vec(v->literal));
        if constexpr (hex) {
            r = _mm256_or_si256(r, _mm256_shuffle_epi8(hex0, _mm256_load_si256(vec(v->mask[K_HEX_0]))));
            r = _mm256_or_si256(r, _mm256_shuffle_epi8(hex1, _mm256_load_si256(vec(v->mask[K_HEX_1]))));
        }
        if constexpr (planes != PLANES_NONE) {
            r = _mm256_or_si256(r, _mm256_shuffle_epi8(plane0, _mm256_load_si256(vec(v->mask[K_PLANES_0]))));
            r = _mm256_or_si256(r, _mm256_shuffle_epi8(plane1, _mm256_load_si256(vec(v->mask[K_PLANES_1]))));
            r = _mm256_or_si256(r, _mm256_shuffle_epi8(plane2, _mm256_load_si256(vec(v->mask[K_PLANES_2]))));
        }
        if constexpr (printable)
            r = _mm256_or_si256(r, _mm256_shuffle_epi8(shown, _mm256_load_si256(vec(v->mask[K_PRINTABLE]))));
        if constexpr (offsets)
            r = _mm256_or_si256(r, _mm256_shuffle_epi8(offset, _mm256_load_si256(vec(v->mask[K_ADDR]))));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16 * j), _mm256_castsi256_si128(r));
        __m128i hi = _mm256_extracti128_si256(r, 1);
        if (j == 0) second_head = hi;
        else if (pair) _mm_storeu_si128(reinterpret_cast<__m128i*>(out2 + 16 * j), hi);
    }
    if (!pair) return out2;
    // The first block's last vector runs past its end into the second
    // block's first vector, so that one is written last.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out2), second_head);
    return out2 + length;
}

template <bool hex, bool printable, bool offsets, digit_planes planes>
QUILLET_AVX2 char* render_all(const line_kernel::plan& p, size_t length, const unsigned char* blocks, size_t count,
                 int64_t address, char* out) {
    const size_t bs = static_cast<size_t>(p.block_size);
    size_t i = 0;
    for (; i + 1 < count; i += 2) {
        out = render_avx2<hex, printable, offsets, planes>(p, length, blocks + i * bs, blocks + (i + 1) * bs, address, true, out);
        address += 2 * p.block_size;
    }
    if (i < count)
        out = render_avx2<hex, printable, offsets, planes>(p, length, blocks + i * bs, blocks + i * bs, address, false, out);
    return out;
}

}  // namespace
#endif

char* line_kernel::render(const unsigned char* blocks, size_t count, int64_t address, char* out) const {
#if QUILLET_LINE_KERNEL
    const plan& p = *plan_;
    const bool hex = p.sources & ((1u << K_HEX_0) | (1u << K_HEX_1));
    const bool printable = p.sources & (1u << K_PRINTABLE);
    const bool offsets = p.sources & (1u << K_ADDR);
    // The layouts met in practice get their own copies; any other mix
    // takes the one that computes every source.
    if (p.planes == PLANES_NONE) {
        if (hex && printable && offsets) return render_all<true, true, true, PLANES_NONE>(p, length_, blocks, count, address, out);
        if (hex && offsets) return render_all<true, false, true, PLANES_NONE>(p, length_, blocks, count, address, out);
        if (hex && !printable) return render_all<true, false, false, PLANES_NONE>(p, length_, blocks, count, address, out);
        return render_all<true, true, true, PLANES_NONE>(p, length_, blocks, count, address, out);
    }
    if (!hex && !printable && offsets) {
        switch (p.planes) {
        case PLANES_BYTE_OCTAL: return render_all<false, false, true, PLANES_BYTE_OCTAL>(p, length_, blocks, count, address, out);
        case PLANES_WORD_DECIMAL: return render_all<false, false, true, PLANES_WORD_DECIMAL>(p, length_, blocks, count, address, out);
        case PLANES_CHAR_ESC: return render_all<false, false, true, PLANES_CHAR_ESC>(p, length_, blocks, count, address, out);
        default: return render_all<false, false, true, PLANES_WORD_OCTAL>(p, length_, blocks, count, address, out);
        }
    }
    switch (p.planes) {
    case PLANES_BYTE_OCTAL: return render_all<true, true, true, PLANES_BYTE_OCTAL>(p, length_, blocks, count, address, out);
    case PLANES_WORD_DECIMAL: return render_all<true, true, true, PLANES_WORD_DECIMAL>(p, length_, blocks, count, address, out);
    case PLANES_CHAR_ESC: return render_all<true, true, true, PLANES_CHAR_ESC>(p, length_, blocks, count, address, out);
    default: return render_all<true, true, true, PLANES_WORD_OCTAL>(p, length_, blocks, count, address, out);
    }
#else
    (void)blocks;
    (void)count;
    (void)address;
    return out;
#endif
}
