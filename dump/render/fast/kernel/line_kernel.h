// SPDX-License-Identifier: MIT
#pragma once
// A whole block's output composed with byte shuffles, for layouts of fixed
// width: literal text, hexadecimal offsets and values and printable
// characters, and the digits of octal bytes, of decimal and octal two-byte
// values and escaped characters computed for a whole block, are shuffled
// into place from 128-bit lanes (one or two per register, by instruction
// set), a block of up to 16 bytes to a lane, or several small ones. Wider
// blocks are read through windows of 16 bytes, a lane per block or per
// run of blocks that make whole windows.
#include <cstdint>
#include <memory>

#include "dump/format_model.h"
#include "dump/render/fast/kernel/vector_isa.h"

class line_kernel {
public:
    // A kernel for the model as rewritten, valid for blocks at offsets from
    // `address` on (see valid_for), for the current_vector_isa(); nullptr
    // when there is none or the layout does not fit.
    static std::unique_ptr<line_kernel> build(const dump_ctl& ctl, int64_t address);
    ~line_kernel();

    // Blocks at offsets up to this one print their offsets with the same
    // number of digits.
    bool valid_for(int64_t address) const { return address <= last_address_; }
    // Bytes one block produces.
    size_t length() const { return length_; }
    // Room the caller must reserve for `count` blocks.
    size_t room(size_t count) const;
    // Writes `count` consecutive blocks (block_size bytes each, the first at
    // `address`) at out; returns the end of what it wrote. The caller makes
    // sure the last block is valid_for its offset.
    char* render(const unsigned char* blocks, size_t count, int64_t address, char* out) const;
    vector_isa isa() const { return isa_; }
    size_t blocks_per_lane() const { return blocks_per_lane_; }

    struct plan;

private:
    explicit line_kernel(std::unique_ptr<plan> p);
    std::unique_ptr<plan> plan_;
    vector_isa isa_ = vector_isa::none;
    size_t blocks_per_lane_ = 1;
    size_t block_size_ = 0;
    size_t length_ = 0;
    int64_t last_address_ = 0;
};
