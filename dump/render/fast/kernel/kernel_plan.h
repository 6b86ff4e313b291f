// SPDX-License-Identifier: MIT
#pragma once
// What the vector kernel of every instruction set runs: rows of literal
// bytes and shuffle indices that compose the output of the blocks in one
// 128-bit lane, made once for a layout (line_kernel.cpp), and the kernels
// that run them (kernel_*.cpp, one per instruction set, over kernel_body.h).
#include <cstddef>
#include <cstdint>

#include "dump/render/fast/kernel/vector_isa.h"

// Values of one kind, every character computed for all values of a lane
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

// The vectors a lane's output is shuffled from.
enum kernel_source : uint8_t { K_HEX_0, K_HEX_1, K_PRINTABLE, K_ADDR, K_PLANES_0, K_PLANES_1, K_PLANES_2, K_COUNT };

// Sixteen output bytes: the literal bytes ORed with every source shuffled
// into place. Shuffle indices are 0..15 or 0x80 (a zero byte), the only
// ones on which every instruction set's byte shuffle agrees. Doing every
// source of the layout in every row, used there or not, keeps the sources
// in registers and the loop free of branches (testing per row was slower).
// Each row is stored twice, for the two lanes of a 256-bit register.
struct kernel_row {
    alignas(32) char literal[32];
    alignas(32) char mask[K_COUNT][32];
};

// A block wider than a lane is read through 16-byte windows, each with
// rows of its own. Windows that repeat (a group applied over the block)
// share their rows: `repeat` windows, `in_step` input and `out_step` output
// bytes apart, so that the plan does not grow with the block.
struct kernel_window {
    uint32_t in = 0, out = 0;  // the first window's input and output offsets in the block
    uint32_t in_step = 0, out_step = 0;
    uint32_t repeat = 1;
    uint32_t first_row = 0, row_count = 0;
};

struct kernel_plan {
    const kernel_row* rows = nullptr;
    size_t row_count = 0;
    size_t length = 0;      // output bytes of one lane
    size_t lane_bytes = 0;  // input bytes of one lane: one block, or several small ones
    uint8_t sources = 0;    // bit set over kernel_source
    bool upper = false;     // hexadecimal digits in upper case
    digit_planes planes = PLANES_NONE;
    // Blocks wider than a lane: their windows; rows then holds the rows of
    // every kind of window, and each lane holds one window of a block.
    const kernel_window* windows = nullptr;
    size_t window_count = 0;
    bool flat = false;  // every window once, in order
};

// Writes the lanes of `span` input bytes from `in` (the last lane may be
// short: its bytes beyond the span read as zeros), the first lane's block
// at `address`; each lane's output follows the one before at `length`
// bytes. Writes up to 16 bytes past the last lane's output.
using kernel_fn = char* (*)(const kernel_plan& p, const unsigned char* in, size_t span, int64_t address, char* out);

// The kernel of each instruction set for the plan's sources.
#if QUILLET_X86_KERNELS
kernel_fn avx2_kernel(const kernel_plan& p);
kernel_fn ssse3_kernel(const kernel_plan& p);
#endif
#if QUILLET_NEON_KERNEL
kernel_fn neon_kernel(const kernel_plan& p);
#endif
