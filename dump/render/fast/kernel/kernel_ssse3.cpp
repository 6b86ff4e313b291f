// SPDX-License-Identifier: MIT
// The vector kernel on SSSE3: one lane per register. SSSE3 brings the byte
// shuffle; the byte blend is made of and, andnot and or.
#include "dump/render/fast/kernel/kernel_plan.h"

#if QUILLET_X86_KERNELS
#include <immintrin.h>

// Lets these functions use SSSE3 instructions without building the whole file for them. They may
// run only on a processor that has SSSE3; kernel_for comes here only when that instruction set was
// chosen.
#define KERNEL_TARGET __attribute__((target("ssse3")))

namespace {

struct ssse3 {
    using reg = __m128i;
    static constexpr int lanes = 1;
    KERNEL_TARGET static reg load(const unsigned char* a, const unsigned char*) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    }
    // An aligned load, which faults unless p is a multiple of 16; the alignas(32) arrays of
    // kernel_row meet this. Only the first copy of a row is read, the second being for a wider
    // register.
    KERNEL_TARGET static reg row(const char* p) { return _mm_load_si128(reinterpret_cast<const __m128i*>(p)); }
    KERNEL_TARGET static reg table(const char* p) { return _mm_load_si128(reinterpret_cast<const __m128i*>(p)); }
    KERNEL_TARGET static reg set8(char c) { return _mm_set1_epi8(c); }
    KERNEL_TARGET static reg set16(uint16_t v) { return _mm_set1_epi16(static_cast<short>(v)); }
    KERNEL_TARGET static reg zero() { return _mm_setzero_si128(); }
    KERNEL_TARGET static reg or_(reg a, reg b) { return _mm_or_si128(a, b); }
    KERNEL_TARGET static reg and_(reg a, reg b) { return _mm_and_si128(a, b); }
    KERNEL_TARGET static reg andnot(reg a, reg b) { return _mm_andnot_si128(a, b); }
    KERNEL_TARGET static reg add16(reg a, reg b) { return _mm_add_epi16(a, b); }
    KERNEL_TARGET static reg sub16(reg a, reg b) { return _mm_sub_epi16(a, b); }
    KERNEL_TARGET static reg mullo16(reg a, reg b) { return _mm_mullo_epi16(a, b); }
    // The unsigned form matters for factors from 0x8000 up: 1234 * 0xCCCD has the high half 987,
    // and 987 >> 3 is 123, a division by ten.
    KERNEL_TARGET static reg mulhi16(reg a, reg b) { return _mm_mulhi_epu16(a, b); }
    template <int n>
    KERNEL_TARGET static reg srl16(reg x) { return _mm_srli_epi16(x, n); }
    // Signed words are clamped to 0..255, so only values already in that range survive unchanged.
    // a fills the low eight bytes.
    KERNEL_TARGET static reg pack16(reg a, reg b) { return _mm_packus_epi16(a, b); }
    KERNEL_TARGET static reg shuffle(reg t, reg i) { return _mm_shuffle_epi8(t, i); }
    KERNEL_TARGET static reg eq8(reg a, reg b) { return _mm_cmpeq_epi8(a, b); }
    KERNEL_TARGET static reg gt8(reg a, reg b) { return _mm_cmpgt_epi8(a, b); }
    // Takes b where m is set, a elsewhere. To choose whole bytes, each byte of m must be 0x00 or
    // 0xFF, as eq8 and gt8 produce.
    KERNEL_TARGET static reg blend(reg a, reg b, reg m) { return _mm_or_si128(_mm_and_si128(m, b), _mm_andnot_si128(m, a)); }
    KERNEL_TARGET static reg zip_lo8(reg a, reg b) { return _mm_unpacklo_epi8(a, b); }
    KERNEL_TARGET static reg zip_hi8(reg a, reg b) { return _mm_unpackhi_epi8(a, b); }
    // a0 lands in the low eight bytes, least significant byte first; the high eight are zero.
    KERNEL_TARGET static reg offsets(uint64_t a0, uint64_t) { return _mm_set_epi64x(0, static_cast<long long>(a0)); }
    // Writes all sixteen bytes, even for a row with fewer cells, so the output needs the spare
    // space that line_kernel::room counts.
    KERNEL_TARGET static void store(char* out, reg x, int) { _mm_storeu_si128(reinterpret_cast<__m128i*>(out), x); }
};

}  // namespace

#include "dump/render/fast/kernel/kernel_body.h"

kernel_fn ssse3_kernel(const kernel_plan& p) { return select_kernel<ssse3>(p); }
#endif
