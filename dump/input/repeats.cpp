// SPDX-License-Identifier: MIT
#include "dump/input/repeats.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#elif defined(__aarch64__) && defined(__ARM_NEON)
#include <arm_neon.h>
#endif

namespace {

// Bit i set when a[i] equals b[i], for 64 bytes. SSE2 and NEON are part of
// their architectures, so no run-time choice is needed.
inline uint64_t equal_bytes(const unsigned char* a, const unsigned char* b) {
#if defined(__SSE2__)
    uint64_t m = 0;
    for (int i = 0; i < 4; ++i) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 16 * i));
        __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 16 * i));
        m |= static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y)))) << (16 * i);
    }
    return m;
#elif defined(__aarch64__) && defined(__ARM_NEON) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    static const uint8_t weights[16] = {1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
    const uint8x16_t w = vld1q_u8(weights);
    uint8x16_t e[4];
    for (int i = 0; i < 4; ++i) e[i] = vandq_u8(vceqq_u8(vld1q_u8(a + 16 * i), vld1q_u8(b + 16 * i)), w);
    // Pairwise sums gather each byte's bit into its place of the mask.
    uint8x16_t s = vpaddq_u8(vpaddq_u8(e[0], e[1]), vpaddq_u8(e[2], e[3]));
    s = vpaddq_u8(s, s);
    return vgetq_lane_u64(vreinterpretq_u64_u8(s), 0);
#else
    uint64_t m = 0;
    for (int i = 0; i < 64; ++i) m |= static_cast<uint64_t>(a[i] == b[i]) << i;
    return m;
#endif
}

// Blocks up to this size are compared several to a 64-byte window.
constexpr size_t window_block_max = 32;

// Bit i set when bits i..i+size-1 of m are all set.
inline uint64_t runs_of(uint64_t m, size_t size) {
    size_t have = 1;
    while (2 * have <= size) {
        m &= m >> have;
        have *= 2;
    }
    if (have < size) m &= m >> (size - have);
    return m;
}

// The first block k >= 1 for which block k equals block k-1 (want_equal)
// or differs from it, or count.
size_t scan(const unsigned char* blocks, size_t count, size_t size, bool want_equal) {
    if (size > window_block_max) {
        for (size_t k = 1; k < count; ++k)
            if ((std::memcmp(blocks + k * size, blocks + (k - 1) * size, size) == 0) == want_equal) return k;
        return count;
    }
    // A window holds `per` whole blocks; bit t*size of `starts` marks block t.
    const size_t per = 64 / size;
    uint64_t starts = 0;
    for (size_t t = 0; t < per; ++t) starts |= uint64_t{1} << (t * size);
    for (size_t k = 1; k < count; k += per) {
        const unsigned char* at = blocks + k * size;
        uint64_t same = runs_of(equal_bytes(at, at - size), size) & starts;
        uint64_t hit = want_equal ? same : ~same & starts;
        if (hit) {
            size_t found = k + static_cast<size_t>(__builtin_ctzll(hit)) / size;
            return found < count ? found : count;
        }
    }
    return count;
}

}  // namespace

size_t first_repeat(const unsigned char* blocks, size_t count, size_t size) {
    return scan(blocks, count, size, true);
}

size_t first_change(const unsigned char* blocks, size_t count, size_t size) {
    return scan(blocks, count, size, false);
}
