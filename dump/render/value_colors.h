// SPDX-License-Identifier: MIT
#pragma once
// The colors that rules comparing a whole value with a number give the
// units of a complete block, all rules of the layout at once: one table
// lookup per byte tells whether any unit of the block can match, and one
// lookup per unit (a comparison for wider values) which color it takes.
// Only units whose every rule without an offset is such a rule take part;
// their rules with offsets are left to the caller, which knows where the
// ranges are.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dump/format_model.h"
#include "dump/render/fast/kernel/vector_isa.h"

#if QUILLET_X86_KERNELS
#include <immintrin.h>
#endif

// The scan calls a function for each unit it finds: inlined, so that a
// colored unit costs no call and no reload of what the caller keeps.
#define QUILLET_INLINE __attribute__((always_inline))

// A rule without an offset that colors the unit's whole value when it
// equals a number.
bool is_value_rule(const print_unit& pu, const color_rule& r);
// Whether every rule of the unit without an offset is a value rule.
bool only_value_rules(const print_unit& pu);

class value_colors {
    typedef unsigned char lanes __attribute__((vector_size(16)));

public:
    explicit value_colors(const dump_ctl& ctl);
    ~value_colors();
    value_colors(const value_colors&) = delete;
    value_colors& operator=(const value_colors&) = delete;

    bool empty() const { return spots_.empty(); }
    // Every unit with value rules lies inside the block. Else every block
    // counts as colored, and the reference walk prints it.
    bool fits() const { return fits_; }

    struct rule_set;
    // A print of a unit with value rules in a complete block: where its
    // bytes are, which print of the block it is (counted in the order the
    // block's units print), and for a one-byte unit the color of each byte.
    struct spot {
        int32_t pos;
        uint32_t print;
        const uint8_t* by_byte;  // a color's number, 0 for none
        const rule_set* rules;
    };
    // A sequence, followed by room that may be read past it.
    struct color {
        const char* sequence;
        size_t length;
    };

    // Calls f(index, spot, color) for each unit of `count` consecutive
    // blocks that takes a color: the blocks in order, and in each block the
    // units in the order they print; stops after a block where f returned
    // false. Only the bytes colored values can start with are looked at,
    // found 16 at a time when they are few.
    template <typename F>
    void each_color(const unsigned char* blocks, size_t count, F&& f) const {
        // In slices whose places fit 16 bits (block_of divides them exactly).
        const size_t per_slice = std::max<size_t>(1, slice_bytes / std::max<size_t>(block_size_, 1));
        for (size_t first = 0; first < count; first += per_slice) {
            const size_t n = std::min(per_slice, count - first);
            bool go_on = true;
            each_color_in_slice(blocks + first * block_size_, n, [&](size_t j, const spot& s, const color& c) QUILLET_INLINE {
                return go_on = f(first + j, s, c);
            });
            if (!go_on) return;
        }
    }
    // Whether each_byte_color serves the layout: units of one byte that
    // print in the order of their bytes, at most one at each position, and
    // few bytes to look for.
    bool by_bytes() const { return by_bytes_; }
    // Calls f(index, position, color number) for each byte of `count`
    // consecutive blocks that a colored value can start with, in order; the
    // number is 0 where no unit takes a color there. Only when by_bytes().
    // f is taken and given back by value, so that what it keeps stays in
    // registers rather than in memory its writes may touch.
    template <typename F>
    F each_byte_color(const unsigned char* blocks, size_t count, F f) const {
        const size_t per_slice = std::max<size_t>(1, slice_bytes / block_size_);
        for (size_t first = 0; first < count; first += per_slice) {
            const size_t n = std::min(per_slice, count - first);
            const unsigned char* slice = blocks + first * block_size_;
#if QUILLET_X86_KERNELS
            if (nibbles_) {
                f = byte_colors_by_halves(slice, n * block_size_, first, f);
                continue;
            }
#endif
            f = byte_colors_listed(slice, n * block_size_, first, f);
        }
        return f;
    }
    // The colors by their numbers; 0 stands for none, of no bytes.
    const color* colors() const { return colors_.data(); }
    // The unit at a position of the block, or nullptr. Only when by_bytes().
    const spot* spot_at(size_t q) const { return first_at_[q] < first_at_[q + 1] ? &spots_[first_at_[q]] : nullptr; }
    // Whether some unit of the block takes a color.
    bool any(const unsigned char* block) const;
    // The first of `count` consecutive blocks for which any() holds, or count.
    size_t first_colored(const unsigned char* blocks, size_t count) const;
    // The most bytes of sequences and resets the colors add to one block.
    size_t escape_room() const { return escape_room_; }

private:
    uint8_t wide_color(const spot& s, const unsigned char* block) const;
    template <typename F>
    void each_color_in_slice(const unsigned char* blocks, size_t count, F&& f) const {
        const size_t bs = block_size_;
        size_t block = 0, block_start = 0;
        found_.clear();
        auto flush = [&] {
            // A few units at most: sorted in place by where they print.
            for (size_t i = 1; i < found_.size(); ++i)
                for (size_t k = i; k > 0 && found_[k].where->print < found_[k - 1].where->print; --k)
                    std::swap(found_[k], found_[k - 1]);
            bool go_on = true;
            for (const hit& h : found_) go_on &= f(block, *h.where, colors_[h.color]);
            found_.clear();
            return go_on;
        };
        each_start(blocks, count * bs, [&](size_t at) QUILLET_INLINE {
            if (in_order_) {
                block = block_of(at);
                block_start = block * bs;
            } else if (at >= block_start + bs) {
                if (!flush()) return false;
                block = block_of(at);
                block_start = block * bs;
            }
            const unsigned char* b = blocks + block_start;
            const size_t q = at - block_start;
            for (uint32_t i = first_at_[q]; i < first_at_[q + 1]; ++i) {
                const spot& s = spots_[i];
                const uint8_t c = s.by_byte ? s.by_byte[b[s.pos]] : wide_color(s, b);
                if (!c) continue;
                // Units that print in the order of their bytes need no sorting.
                if (in_order_) {
                    if (!f(block, s, colors_[c])) return false;
                } else {
                    found_.push_back({&s, c});
                }
            }
            return true;
        });
        flush();
    }
    // each_byte_color for the bytes of one slice, its first block the
    // `first` of those each_byte_color was given.
    template <typename F>
    F byte_colors_listed(const unsigned char* slice, size_t size, size_t first, F f) const {
        const size_t bs = block_size_;
        const uint64_t inverse = block_inverse_;
        const uint8_t* const* const by_position = by_position_.data();
        each_start(slice, size, [&](size_t at) QUILLET_INLINE {
            const size_t block = static_cast<size_t>((static_cast<uint64_t>(at) * inverse) >> 40);
            const size_t q = at - block * bs;
            f(first + block, q, by_position[q][slice[at]]);
            return true;
        });
        return f;
    }
#if QUILLET_X86_KERNELS
    template <typename F>
    __attribute__((target("ssse3"))) F byte_colors_by_halves(const unsigned char* slice, size_t size, size_t first,
                                                            F f) const {
        const size_t bs = block_size_;
        const uint64_t inverse = block_inverse_;
        const uint8_t* const* const by_position = by_position_.data();
        auto g = [&](size_t at) QUILLET_INLINE {
            const size_t block = static_cast<size_t>((static_cast<uint64_t>(at) * inverse) >> 40);
            const size_t q = at - block * bs;
            f(first + block, q, by_position[q][slice[at]]);
            return true;
        };
        for (size_t at = each_nibble_start(slice, size, g); at < size; ++at)
            if (may_start_[slice[at]]) g(at);
        return f;
    }
#endif
    // Calls g(position) for each of the `size` bytes that a colored value
    // can start with, in order, until g returns false.
    template <typename G>
    void each_start(const unsigned char* bytes, size_t size, G&& g) const {
        size_t at = 0;
        switch (wanted_.size()) {
        case 1: at = each_listed_start<1>(bytes, size, g); break;
        case 2: at = each_listed_start<2>(bytes, size, g); break;
        case 3: at = each_listed_start<3>(bytes, size, g); break;
        case 4: at = each_listed_start<4>(bytes, size, g); break;
        case 5: at = each_listed_start<5>(bytes, size, g); break;
        case 6: at = each_listed_start<6>(bytes, size, g); break;
        case 7: at = each_listed_start<7>(bytes, size, g); break;
        case 8: at = each_listed_start<8>(bytes, size, g); break;
        default: break;
        }
        for (; at < size; ++at)
            if (may_start_[bytes[at]] && !g(at)) return;
    }
    static constexpr size_t slice_bytes = size_t{1} << 16;
    // The listed bytes, 64 at a time: returns where the rest begins, or
    // size when g stopped. The places found among 64 bytes are gathered
    // without a branch for each (random bytes make such branches
    // unforeseeable), and g is called for those of some 1024 bytes at once,
    // so that how many there are is seldom a branch either.
    template <size_t n, typename G>
    QUILLET_INLINE size_t each_listed_start(const unsigned char* bytes, size_t size, G& g) const {
        lanes wanted[n];
        for (size_t k = 0; k < n; ++k) wanted[k] = wanted_[k];
        constexpr size_t chunk = 1024;
        uint16_t places[chunk + 8];
        size_t at = 0;
        while (at + 64 <= size) {
            const size_t chunk_end = std::min(at + chunk, size - size % 64);
            size_t found = 0;
            for (; at < chunk_end; at += 64) {
                unsigned masks[4];
                for (size_t part = 0; part < 4; ++part) {
                    lanes x;
                    std::memcpy(&x, bytes + at + 16 * part, 16);
                    auto hits = x == wanted[0];
                    for (size_t k = 1; k < n; ++k) hits |= x == wanted[k];
                    masks[part] = lane_mask(hits);
                }
                if (!(masks[0] | masks[1] | masks[2] | masks[3])) continue;
                for (size_t part = 0; part < 8; ++part) {
                    const place_list& l = place_lists[(masks[part / 2] >> (8 * (part % 2))) & 0xff];
                    const places8 p = l.place + static_cast<uint16_t>(at + 8 * part);
                    std::memcpy(places + found, &p, sizeof p);
                    found += l.count;
                }
            }
            for (size_t i = 0; i < found; ++i)
                if (!g(places[i])) return size;
        }
        return at;
    }
#if QUILLET_X86_KERNELS
    // The same for several listed bytes, found by the two halves of each
    // byte at a cost that does not grow with how many are listed: each
    // listed byte has a bit, set in the entry of its low half in one table
    // and of its high half in the other; a byte is listed when the entries
    // of its halves share a bit.
    template <typename G>
    QUILLET_INLINE __attribute__((target("ssse3"))) size_t each_nibble_start(const unsigned char* bytes, size_t size, G& g) const {
        const __m128i low_table = _mm_loadu_si128(reinterpret_cast<const __m128i*>(low_nibbles_));
        const __m128i high_table = _mm_loadu_si128(reinterpret_cast<const __m128i*>(high_nibbles_));
        const __m128i halves = _mm_set1_epi8(0x0f);
        constexpr size_t chunk = 1024;
        uint16_t places[chunk + 8];
        size_t at = 0;
        while (at + 64 <= size) {
            const size_t chunk_end = std::min(at + chunk, size - size % 64);
            size_t found = 0;
            for (; at < chunk_end; at += 64) {
                unsigned masks[4];
                for (size_t part = 0; part < 4; ++part) {
                    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at + 16 * part));
                    const __m128i low = _mm_shuffle_epi8(low_table, _mm_and_si128(x, halves));
                    const __m128i high = _mm_shuffle_epi8(high_table, _mm_and_si128(_mm_srli_epi16(x, 4), halves));
                    const __m128i none = _mm_cmpeq_epi8(_mm_and_si128(low, high), _mm_setzero_si128());
                    masks[part] = ~static_cast<unsigned>(_mm_movemask_epi8(none)) & 0xffff;
                }
                if (!(masks[0] | masks[1] | masks[2] | masks[3])) continue;
                for (size_t part = 0; part < 8; ++part) {
                    const place_list& l = place_lists[(masks[part / 2] >> (8 * (part % 2))) & 0xff];
                    const places8 p = l.place + static_cast<uint16_t>(at + 8 * part);
                    std::memcpy(places + found, &p, sizeof p);
                    found += l.count;
                }
            }
            for (size_t i = 0; i < found; ++i)
                if (!g(places[i])) return size;
        }
        return at;
    }
#endif
    typedef uint16_t places8 __attribute__((vector_size(16)));
    struct place_list {
        places8 place;  // the set bits of a byte, lowest first
        size_t count;
    };
    static const std::array<place_list, 256> place_lists;
    // at / block size, for positions below 2^20, by a multiplication.
    size_t block_of(size_t at) const {
        return block_inverse_ ? static_cast<size_t>((static_cast<uint64_t>(at) * block_inverse_) >> 40) : at / block_size_;
    }
    // Bit i set where lane i is set.
    template <typename V>
    static unsigned lane_mask(const V& hits) {
        uint64_t half[2];
        std::memcpy(half, &hits, 16);
        auto gather = [](uint64_t x) {
            if constexpr (std::endian::native == std::endian::big) x = __builtin_bswap64(x);
            return static_cast<unsigned>(((x & 0x8080808080808080u) * 0x0002040810204081u) >> 56);
        };
        return gather(half[0]) | gather(half[1]) << 8;
    }

    size_t block_size_ = 0;
    bool fits_ = true;
    size_t escape_room_ = 0;
    std::vector<spot> spots_;  // by position in the block
    std::vector<uint32_t> first_at_;  // the first spot at each position, and the end
    bool in_order_ = true;
    bool by_bytes_ = false;
    std::vector<const uint8_t*> by_position_;  // the color of each byte at each position
    uint8_t no_colors_[256] = {};
    uint64_t block_inverse_ = 0;  // 2^40 / block size, rounded up; 0 for blocks over 2^20 bytes  // by position, the spots are in the order they print
    struct hit {
        const spot* where;
        uint8_t color;
    };
    mutable std::vector<hit> found_;
    std::vector<std::unique_ptr<rule_set>> sets_;
    std::vector<color> colors_;  // [0] stands for none
    std::deque<std::string> padded_;  // the sequences colors_ points to
    // The bytes a value that some rule colors can start with, as a table
    // and, when they are few, as a list.
    unsigned char may_start_[256] = {};
    std::vector<unsigned char> starts_;
    std::vector<lanes> wanted_;  // each listed byte in all 16 lanes
#if QUILLET_X86_KERNELS
    // The listed bytes by their halves, where the vector kernels can look
    // for them so.
    bool nibbles_ = false;
    unsigned char low_nibbles_[16] = {}, high_nibbles_[16] = {};
#endif
};
