// SPDX-License-Identifier: MIT
#pragma once
// Fast rendering of complete blocks. The rewritten model is compiled once
// into pieces that write straight into the output buffer: literal text is
// copied, one-byte conversions are looked up in tables made by the
// reference printer itself for all 256 byte values, integers, floating
// values and strings are formatted without printf, and layouts of
// hexadecimal and printable columns go through a vector kernel. Whatever is
// not specialised is printed by the reference printer, so the output is the
// same byte for byte.
#include <cstdint>
#include <memory>

#include "dump/format_model.h"
#include "dump/render/fast/lines/fixed_line.h"
#include "dump/render/fast/kernel/line_kernel.h"

class block_program {
public:
    block_program();
    ~block_program();
    block_program(const block_program&) = delete;
    block_program& operator=(const block_program&) = delete;

    // Renders the leading blocks of `count` consecutive complete ones, the
    // first at ctl.cur_address, for as long as a whole-line renderer (the
    // vector kernel, else the template line) takes the layout at their
    // offsets; returns how many it rendered, 0 when none takes them.
    size_t render_lines(dump_ctl& ctl, const unsigned char* blocks, size_t count);
    // Makes the whole-line renderer for the blocks from `address` on, as
    // render_lines does, when the one at hand does not serve them (making
    // one may print into a capture, so it flushes standard output's
    // buffer); false when none takes the layout there.
    bool prepare_lines(dump_ctl& ctl, int64_t address);
    // Whether the whole-line renderer at hand serves the block at `address`:
    // render_lines then renders it without making another.
    bool lines_valid_for(int64_t address) const;
    // Renders `count` consecutive complete blocks, the first at
    // ctl.cur_address, through the compiled pieces, compiling them first if
    // need be; cur_address is unchanged on return.
    void render_compiled(dump_ctl& ctl, const unsigned char* blocks, size_t count);
    bool is_compiled() const { return compiled_ != nullptr; }

    struct compiled;

private:
    void compile(dump_ctl& ctl);
    void render_one(dump_ctl& ctl, const unsigned char* block);

    bool lines_tried_ = false;
    std::unique_ptr<line_kernel> kernel_;
    std::unique_ptr<fixed_line> fixed_;
    std::unique_ptr<compiled> compiled_;
};
