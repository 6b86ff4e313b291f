// SPDX-License-Identifier: MIT
#pragma once
// The display of complete and partial blocks: the one place that decides
// which renderer prints a block. Complete blocks go to the fast renderers
// (whole lines by the vector kernel or the template lines, else compiled
// pieces); the padded last block, and the first blocks of a layout no line
// renderer takes, go to the reference walk, which is cheaper than compiling
// for a short input. On a terminal every block is flushed as it is printed.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "dump/format_model.h"
#include "dump/input/reader.h"

class block_program;

class display {
public:
    // `ctl` must be complete (sized and rewritten) and outlive the display.
    explicit display(dump_ctl& ctl);
    ~display();
    display(const display&) = delete;
    display& operator=(const display&) = delete;

    // Renders `count` consecutive blocks, the first at ctl.cur_address; on
    // return cur_address is the last block's offset. Only the last block of
    // the input may be partial (ctl.end_address set), and it comes alone.
    void render_blocks(const unsigned char* blocks, size_t count);
    // Renders the reader's batch: its shown runs, with a "*" line for each
    // squeezed run among them; on return cur_address is the offset of the
    // batch's last block.
    void render_batch(const block_batch& batch);

private:
    void render_run(const unsigned char* blocks, size_t count);

    dump_ctl& ctl_;
    std::unique_ptr<block_program> program_;
    uint64_t blocks_seen_ = 0;
};
