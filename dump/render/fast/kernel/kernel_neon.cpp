// SPDX-License-Identifier: MIT
// The vector kernel on AArch64 NEON: one lane per register. The table
// lookup gives zero for every index from 16 up, the x86 shuffle only for
// those with the top bit set; the plans use 0..15 and 0x80 alone.
#include "dump/render/fast/kernel/kernel_plan.h"

#if QUILLET_NEON_KERNEL
#include <arm_neon.h>

#define KERNEL_TARGET

namespace {

// The operations the shared kernel body is instantiated with, in the x86 operand order, so that
// one body serves both architectures. Every register travels as sixteen bytes; w and b only
// relabel the bits as eight 16-bit values and back.
struct neon {
    using reg = uint8x16_t;
    static constexpr int lanes = 1;
    static uint16x8_t w(reg x) { return vreinterpretq_u16_u8(x); }
    static reg b(uint16x8_t x) { return vreinterpretq_u8_u16(x); }
    // The second pointer is for a second lane and goes unread here. Sixteen bytes are read from a,
    // at any alignment.
    static reg load(const unsigned char* a, const unsigned char*) { return vld1q_u8(a); }
    static reg row(const char* p) { return vld1q_u8(reinterpret_cast<const uint8_t*>(p)); }
    static reg table(const char* p) { return vld1q_u8(reinterpret_cast<const uint8_t*>(p)); }
    static reg set8(char c) { return vdupq_n_u8(static_cast<uint8_t>(c)); }
    static reg set16(uint16_t v) { return b(vdupq_n_u16(v)); }
    static reg zero() { return vdupq_n_u8(0); }
    static reg or_(reg x, reg y) { return vorrq_u8(x, y); }
    static reg and_(reg x, reg y) { return vandq_u8(x, y); }
    // Gives ~x & y. vbicq inverts its second operand, hence the swap.
    static reg andnot(reg x, reg y) { return vbicq_u8(y, x); }
    static reg add16(reg x, reg y) { return b(vaddq_u16(w(x), w(y))); }
    static reg sub16(reg x, reg y) { return b(vsubq_u16(w(x), w(y))); }
    static reg mullo16(reg x, reg y) { return b(vmulq_u16(w(x), w(y))); }
    // NEON has no plain high-half multiply, so the full 32-bit products are made and the odd
    // 16-bit halves kept: 0x1234 * 0x0100 = 0x00123400 gives 0x0012.
    static reg mulhi16(reg x, reg y) {
        uint32x4_t lo = vmull_u16(vget_low_u16(w(x)), vget_low_u16(w(y)));
        uint32x4_t hi = vmull_high_u16(w(x), w(y));
        return b(vuzp2q_u16(vreinterpretq_u16_u32(lo), vreinterpretq_u16_u32(hi)));
    }
    // n must be a constant from 1 to 16; the intrinsic takes no shift by 0.
    template <int n>
    static reg srl16(reg x) { return b(vshrq_n_u16(w(x), n)); }
    // Words are read as signed and clamped to 0..255: 300 becomes 255, 0x8000 becomes 0. x fills
    // the low eight bytes.
    static reg pack16(reg x, reg y) {
        return vcombine_u8(vqmovun_s16(vreinterpretq_s16_u8(x)), vqmovun_s16(vreinterpretq_s16_u8(y)));
    }
    static reg shuffle(reg t, reg i) { return vqtbl1q_u8(t, i); }
    static reg eq8(reg x, reg y) { return vceqq_u8(x, y); }
    // Signed, so bytes from 0x80 up count as negative and compare below 0.
    static reg gt8(reg x, reg y) { return vcgtq_s8(vreinterpretq_s8_u8(x), vreinterpretq_s8_u8(y)); }
    // Set bits of m take y, clear bits x.
    static reg blend(reg x, reg y, reg m) { return vbslq_u8(m, y, x); }
    static reg zip_lo8(reg x, reg y) { return vzip1q_u8(x, y); }
    static reg zip_hi8(reg x, reg y) { return vzip2q_u8(x, y); }
    static reg offsets(uint64_t a0, uint64_t) { return vreinterpretq_u8_u64(vcombine_u64(vcreate_u64(a0), vcreate_u64(0))); }
    static void store(char* out, reg x, int) { vst1q_u8(reinterpret_cast<uint8_t*>(out), x); }
};

}  // namespace

#include "dump/render/fast/kernel/kernel_body.h"

kernel_fn neon_kernel(const kernel_plan& p) { return select_kernel<neon>(p); }
#endif
