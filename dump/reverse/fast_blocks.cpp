// SPDX-License-Identifier: MIT
#include "dump/reverse/fast_blocks.h"

#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Hex digits in either case; anything else has the high bits set.
constexpr std::array<uint8_t, 256> make_hex_values() {
    std::array<uint8_t, 256> v{};
    for (int c = 0; c < 256; ++c) {
        if (c >= '0' && c <= '9') v[c] = static_cast<uint8_t>(c - '0');
        else if (c >= 'a' && c <= 'f') v[c] = static_cast<uint8_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') v[c] = static_cast<uint8_t>(c - 'A' + 10);
        else v[c] = 0xF0;
    }
    return v;
}
constexpr std::array<uint8_t, 256> hex_value = make_hex_values();

// Two hex digits, as they lie in memory, at once: the byte they give, or
// 0x100 and up when either is no digit.
const uint16_t* pair_values() {
    // Built on first use and shared by all objects from then on.
    static const std::vector<uint16_t> table = [] {
        std::vector<uint16_t> t(65536);
        for (unsigned a = 0; a < 256; ++a)
            for (unsigned b = 0; b < 256; ++b) {
                const unsigned char bytes[2] = {static_cast<unsigned char>(a), static_cast<unsigned char>(b)};
                uint16_t key;
                // The index is made with the same two-byte copy that the readers use, so the table
                // fits the host's byte order without any swapping.
                std::memcpy(&key, bytes, 2);
                const unsigned hi = hex_value[a], lo = hex_value[b];
                // A digit stays below 16, so a high bit in either value marks a bad pair: "4f"
                // gives 4 << 4 | 15 = 0x4F, while "4g" gives 0x100.
                t[key] = static_cast<uint16_t>((hi | lo) & 0xF0 ? 0x100 : hi << 4 | lo);
            }
        return t;
    }();
    return table.data();
}

bool host_is_big() { return std::endian::native == std::endian::big; }

// Only digits: no blanks, signs or prefix, whatever the value.
bool digits_only(const field_info& f) {
    return f.hex && !f.bytes[' '] && !f.bytes['\t'] && !f.bytes['x'] && !f.bytes['X'] && !f.bytes['-'] &&
           !f.bytes['+'];
}

}  // namespace

// Decides once which quick ways the layout allows: fixed_ for match(), plain_ for decode_plain().
// The template itself is built later, by the first text_length() call. Layout and field table are
// held by reference and must outlive this object.
fast_blocks::fast_blocks(const block_text& layout, const field_table& fields, byte_order order)
    : layout_(layout), fields_(fields), order_(order), pairs_table_(pair_values()) {
    const int64_t bs = layout.block_size;
    if (bs <= 0 || bs > (int64_t{1} << 20)) return;
    std::vector<uint8_t> covered(static_cast<size_t>(bs), 0);
    bool ok = true;
    bool plain = layout.hex_only;
    int64_t next_byte = 0;
    for (const element& e : layout.block) {
        if (e.type == element::escapes) ok = false;
        if (e.type != element::value) continue;
        const field_info& f = fields.at(e.field);
        if (f.cls == field_class::address) {
            // match() compares every offset with the address of the block itself, so an offset
            // shown for a later byte of the block rules the template out.
            if (!digits_only(f) || e.offset != 0) ok = false;
            // The shortest sample text gives the least number of digits, 7 for a precision of 7.
            precision_ = static_cast<int>(f.min_len);
            continue;
        }
        if (f.cls == field_class::lossy) {
            // Such a column yields no bytes and is skipped by its length alone, so that length
            // must not vary.
            if (!f.fixed()) ok = false;
            plain = false;
            continue;
        }
        // Decoding takes exactly two digits for each byte: a two-byte unit must always print four.
        if (f.cls != field_class::number || !digits_only(f) || !f.fixed() ||
            f.max_len != 2 * static_cast<size_t>(f.byte_count)) {
            ok = plain = false;
            continue;
        }
        // decode_plain() stores bytes one after another, so its units must be single bytes in
        // block order without gaps.
        if (f.byte_count != 1 || e.offset != next_byte) plain = false;
        next_byte = e.offset + f.byte_count;
        for (int64_t b = e.offset; b < e.offset + f.byte_count; ++b) {
            // A byte outside the block or given twice is refused here; one given by no unit is
            // found by the loop below.
            if (b >= bs || covered[static_cast<size_t>(b)]) ok = plain = false;
            else covered[static_cast<size_t>(b)] = 1;
        }
    }
    for (uint8_t c : covered) ok = ok && c;
    fixed_ = ok;
    plain_ = plain && ok && next_byte == bs;
}

// Finds the offset length for addr and the range of addresses that share it, so that text_length()
// need not come here for each block. With at least 7 digits, 0x12345 takes 7 and the range is 1 up
// to 1 << 28; 0x10000000 takes 8 and the range is 1 << 28 up to 1 << 32.
size_t fast_blocks::rebuild_for(int64_t addr) {
    size_t length = 0;
    same_from_ = 0;
    same_below_ = std::numeric_limits<int64_t>::max();
    if (layout_.has_offset) {
        const int width = std::bit_width(static_cast<uint64_t>(addr));
        const int digits = addr == 0 ? precision_ : std::max(precision_, (width + 3) / 4);
        length = static_cast<size_t>(digits);
        // The offsets printed with as many digits.
        if (addr == 0) {
            // Zero has no significant digits and prints as just the precision, which may be
            // nothing at all; then no other address has that length.
            same_below_ = precision_ == 0 ? 1 : (precision_ >= 16 ? same_below_ : int64_t{1} << (4 * precision_));
        } else {
            same_from_ = digits <= precision_ ? 1 : int64_t{1} << (4 * (digits - 1));
            // Sixteen digits would mean a shift by 64, which is undefined, so the limit stays at
            // the largest int64_t.
            same_below_ = digits >= 16 ? same_below_ : int64_t{1} << (4 * digits);
        }
        if (length > 16) same_from_ = same_below_ = 0;  // no template for it
    }
    // Only a new offset length changes the template; a new range with the same length keeps it.
    if (tmpl_.empty() || length != built_for_) build(length);
    return tmpl_.size();
}

// Changes the cached text although const, so one object must not be used by two threads at once.
void fast_blocks::offset_text_for(int64_t addr) const {
    static constexpr char digits[] = "0123456789abcdef";
    // A negative offset_addr_ means that no text is held yet. Steps below 256 touch two digits
    // plus any carry: 0x10 added to "000000f0" turns f into 0, carries 1 and gives "00000100".
    if (offset_addr_ >= 0 && addr > offset_addr_ && addr - offset_addr_ < 16 * 16) {
        // Add the step to the digits, as by hand.
        uint64_t add = static_cast<uint64_t>(addr - offset_addr_);
        unsigned carry = 0;
        for (size_t k = built_for_; k-- > 0 && (add || carry);) {
            const unsigned d = hex_value[static_cast<unsigned char>(offset_text_[k])] + static_cast<unsigned>(add & 15) + carry;
            offset_text_[k] = digits[d & 15];
            carry = d >> 4;
            add >>= 4;
        }
    } else {
        uint64_t v = static_cast<uint64_t>(addr);
        for (size_t k = built_for_; k-- > 0; v >>= 4) offset_text_[k] = digits[v & 15];
    }
    offset_addr_ = addr;
}

void fast_blocks::build(size_t offset_length) {
    built_for_ = offset_length;
    // The held offset text has the old length, so it must be made anew.
    offset_addr_ = -1;
    tmpl_.clear();
    mask_.clear();
    pairs_.clear();
    offsets_.clear();
    const bool big = order_ == byte_order::host ? host_is_big() : order_ == byte_order::big;
    // A hole has a zero mask, so the literal comparison passes over it; digits and offsets in it
    // are checked on their own.
    auto hole = [&](size_t n) {
        tmpl_.append(n, '\0');
        mask_.append(n, '\0');
    };
    for (const element& e : layout_.block) {
        switch (e.type) {
        case element::literal:
        case element::blanks:
            tmpl_ += layout_.text(e);
            mask_.append(e.len, '\xff');
            break;
        case element::line_end:
            tmpl_ += '\n';
            mask_ += '\xff';
            break;
        case element::escapes:
            break;
        case element::value: {
            const field_info& f = fields_.at(e.field);
            if (f.cls == field_class::address) {
                offsets_.push_back({static_cast<uint32_t>(tmpl_.size())});
                hole(offset_length);
            } else if (f.cls == field_class::lossy) {
                hole(f.max_len);
            } else {
                const int n = f.byte_count;
                for (int j = 0; j < n; ++j) {
                    // Digits come most significant first.
                    const int64_t byte = e.offset + (big ? j : n - 1 - j);
                    pairs_.push_back({static_cast<uint32_t>(tmpl_.size() + 2 * static_cast<size_t>(j)),
                                      static_cast<uint32_t>(byte)});
                }
                hole(f.max_len);
            }
            break;
        }
        }
    }
}

// Checks the literal text first, then decodes the digits, then compares the offsets. The template
// must be the one for this address, so text_length(addr) has to come before. The block may already
// be overwritten when the result is false.
bool fast_blocks::match(const char* p, int64_t addr, unsigned char* block) const {
    const size_t size = tmpl_.size();
    const char* t = tmpl_.data();
    const char* m = mask_.data();
    uint64_t diff = 0;
    size_t i = 0;
#ifdef __SSE2__
    __m128i acc = _mm_setzero_si128();
    for (; i + 16 <= size; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i));
        const __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m + i));
        // Differences are gathered instead of tested one by one; the mask drops those that lie in
        // holes.
        acc = _mm_or_si128(acc, _mm_and_si128(_mm_xor_si128(a, b), k));
    }
    // Each zero byte of acc sets one of the 16 bits, so anything but 0xFFFF means a literal byte
    // differed.
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(acc, _mm_setzero_si128())) != 0xFFFF) return false;
#endif
    for (; i + 8 <= size; i += 8) {
        uint64_t a, b, k;
        std::memcpy(&a, p + i, 8);
        std::memcpy(&b, t + i, 8);
        std::memcpy(&k, m + i, 8);
        diff |= (a ^ b) & k;
    }
    for (; i < size; ++i) diff |= static_cast<uint64_t>((p[i] ^ t[i]) & m[i]);
    if (diff) return false;
    const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
    const uint16_t* values = pairs_table_;
    unsigned bad = 0;
    for (const pair& pr : pairs_) {
        uint16_t key;
        std::memcpy(&key, u + pr.text, 2);
        const unsigned v = values[key];
        // Good pairs stay below 0x100, so that bit survives in the sum of all only if some pair
        // was bad.
        bad |= v;
        block[pr.byte] = static_cast<unsigned char>(v);
    }
    if (bad & 0x100) return false;
    if (!offsets_.empty()) {
        if (addr != offset_addr_) offset_text_for(addr);
        // As printed: digits in upper case go the slow way.
        if (built_for_ == 8) {
            uint64_t want, got;
            std::memcpy(&want, offset_text_, 8);
            for (const offset_field& o : offsets_) {
                std::memcpy(&got, p + o.text, 8);
                if (got != want) return false;
            }
        } else {
            for (const offset_field& o : offsets_)
                if (std::memcmp(p + o.text, offset_text_, built_for_) != 0) return false;
        }
    }
    return true;
}

// Only whole blocks count in the result and in used. With blocks of 16 bytes, 20 pairs give 16
// back, and the 4 bytes of the unfinished block lie in out beyond the count; the caller has to
// present their text again.
size_t fast_blocks::decode_plain(const char* p, const char* end, unsigned char* out, size_t max, size_t& used) const {
    const unsigned char* q = reinterpret_cast<const unsigned char*>(p);
    const unsigned char* stop = reinterpret_cast<const unsigned char*>(end);
    const unsigned char* block_end = q;
    const size_t bs = static_cast<size_t>(layout_.block_size);
    const uint16_t* values = pairs_table_;
    size_t n = 0, whole = 0, left = bs;
    while (n < max && stop - q >= 2) {
        // Blocks of one byte, the plain hex of xxd -p: four at a time while
        // no white space comes between them.
        if (bs == 1) {
            while (max - n >= 4 && stop - q >= 8) {
                uint16_t k0, k1, k2, k3;
                std::memcpy(&k0, q, 2);
                std::memcpy(&k1, q + 2, 2);
                std::memcpy(&k2, q + 4, 2);
                std::memcpy(&k3, q + 6, 2);
                const unsigned v0 = values[k0], v1 = values[k1], v2 = values[k2], v3 = values[k3];
                // Neither q nor n has moved yet, so the single-pair code below meets the same text
                // and finds which pair is at fault.
                if ((v0 | v1 | v2 | v3) >= 0x100) break;
                out[n] = static_cast<unsigned char>(v0);
                out[n + 1] = static_cast<unsigned char>(v1);
                out[n + 2] = static_cast<unsigned char>(v2);
                out[n + 3] = static_cast<unsigned char>(v3);
                n += 4;
                q += 8;
            }
            // With one-byte blocks each decoded byte completes a block, so progress is recorded
            // before the loop can be left.
            whole = n;
            block_end = q;
            if (n >= max || stop - q < 2) break;
        }
        uint16_t key;
        std::memcpy(&key, q, 2);
        const unsigned v = values[key];
        if (v >= 0x100) {
            // Between units: white space, which goes with the block before.
            if (q[0] == ' ' || q[0] == '\n' || q[0] == '\t' || q[0] == '\r') {
                ++q;
                continue;
            }
            // A pair split by a blank, such as "4 ", also ends here: it is no valid pair, and its
            // first character is not white space.
            break;
        }
        out[n++] = static_cast<unsigned char>(v);
        q += 2;
        if (--left == 0) {
            left = bs;
            whole = n;
            block_end = q;
        }
    }
    used = static_cast<size_t>(block_end - reinterpret_cast<const unsigned char*>(p));
    return whole;
}
