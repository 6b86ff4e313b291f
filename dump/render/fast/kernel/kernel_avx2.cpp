// SPDX-License-Identifier: MIT
// The vector kernel on AVX2: two lanes per register.
#include "dump/render/fast/kernel/kernel_plan.h"

#if QUILLET_X86_KERNELS
#include <immintrin.h>

// Supplies the shared kernel templates with AVX2 operations, so that one register renders two
// 16-byte lanes side by side. The templates name this macro, so it must be defined before
// kernel_body.h is included. The attribute enables AVX2 function by function, whatever the file's
// own compile flags.
#define KERNEL_TARGET __attribute__((target("avx2")))

namespace {

struct avx2 {
    using reg = __m256i;
    static constexpr int lanes = 2;
    // The intrinsic takes the high half's address first, hence b before a.
    KERNEL_TARGET static reg load(const unsigned char* a, const unsigned char* b) {
        return _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(b), reinterpret_cast<const __m128i*>(a));
    }
    // An aligned load: a plan row off a 32-byte boundary would fault.
    KERNEL_TARGET static reg row(const char* p) { return _mm256_load_si256(reinterpret_cast<const __m256i*>(p)); }
    // Byte shuffles look up within their own lane, so both lanes need the table.
    KERNEL_TARGET static reg table(const char* p) {
        return _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(p)));
    }
    KERNEL_TARGET static reg set8(char c) { return _mm256_set1_epi8(c); }
    KERNEL_TARGET static reg set16(uint16_t v) { return _mm256_set1_epi16(static_cast<short>(v)); }
    KERNEL_TARGET static reg zero() { return _mm256_setzero_si256(); }
    KERNEL_TARGET static reg or_(reg a, reg b) { return _mm256_or_si256(a, b); }
    KERNEL_TARGET static reg and_(reg a, reg b) { return _mm256_and_si256(a, b); }
    KERNEL_TARGET static reg andnot(reg a, reg b) { return _mm256_andnot_si256(a, b); }
    KERNEL_TARGET static reg add16(reg a, reg b) { return _mm256_add_epi16(a, b); }
    KERNEL_TARGET static reg sub16(reg a, reg b) { return _mm256_sub_epi16(a, b); }
    KERNEL_TARGET static reg mullo16(reg a, reg b) { return _mm256_mullo_epi16(a, b); }
    KERNEL_TARGET static reg mulhi16(reg a, reg b) { return _mm256_mulhi_epu16(a, b); }
    // Bits cross between the two bytes of a word, so callers mask: bytes 12 34 (hex) shifted by 4
    // give 41 03, and 01 03 after the 0x0f mask.
    template <int n>
    KERNEL_TARGET static reg srl16(reg x) { return _mm256_srli_epi16(x, n); }
    // Packs lane by lane, so each lane keeps its own digits and no permute is needed.
    KERNEL_TARGET static reg pack16(reg a, reg b) { return _mm256_packus_epi16(a, b); }
    KERNEL_TARGET static reg shuffle(reg t, reg i) { return _mm256_shuffle_epi8(t, i); }
    KERNEL_TARGET static reg eq8(reg a, reg b) { return _mm256_cmpeq_epi8(a, b); }
    KERNEL_TARGET static reg gt8(reg a, reg b) { return _mm256_cmpgt_epi8(a, b); }
    KERNEL_TARGET static reg blend(reg a, reg b, reg m) { return _mm256_blendv_epi8(a, b, m); }
    KERNEL_TARGET static reg zip_lo8(reg a, reg b) { return _mm256_unpacklo_epi8(a, b); }
    KERNEL_TARGET static reg zip_hi8(reg a, reg b) { return _mm256_unpackhi_epi8(a, b); }
    // Arguments run from the highest quadword down.
    KERNEL_TARGET static reg offsets(uint64_t a0, uint64_t a1) {
        return _mm256_set_epi64x(0, static_cast<long long>(a1), 0, static_cast<long long>(a0));
    }
    KERNEL_TARGET static void store(char* out, reg x, int lane) {
        __m128i half = lane == 0 ? _mm256_castsi256_si128(x) : _mm256_extracti128_si256(x, 1);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), half);
    }
};

}  // namespace

#include "dump/render/fast/kernel/kernel_body.h"

// Only picks a function, without running AVX2 code itself; calling the result needs a processor
// with AVX2.
kernel_fn avx2_kernel(const kernel_plan& p) { return select_kernel<avx2>(p); }
#endif
