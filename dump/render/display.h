// SPDX-License-Identifier: MIT
#pragma once
// The display of complete and partial blocks: the one place that decides
// which renderer prints a block. Complete blocks go to the fast renderers
// (whole lines by the vector kernel or the template lines, else compiled
// pieces); the padded last block, and the first blocks of a layout no line
// renderer takes, go to the reference walk, which is cheaper than compiling
// for a short input. On a terminal every block is flushed as it is printed.
//
// Color rules for offset ranges can only match inside their ranges, and
// rules that compare a value with a number only where that number's bytes
// occur: blocks outside every range that hold none of those numbers are
// printed from a copy of the model without those rules, so that they reach
// the renderers of uncolored layouts.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
    // A model and the renderers made for it.
    struct variant {
        dump_ctl* ctl;
        std::unique_ptr<block_program> program;
        uint64_t blocks_seen = 0;
    };
    struct span {
        int64_t start, end;  // input offsets, end excluded
    };

    void render_run(const unsigned char* blocks, size_t count);
    // How many of the `count` blocks from `address` on lie on the same side
    // of the ranges as the first; `in_range` says which side.
    size_t same_side(int64_t address, size_t count, bool& in_range) const;
    // The first of the `count` blocks that holds one of the numbers' bytes,
    // or count.
    size_t first_with_values(const unsigned char* blocks, size_t count) const;
    void render_with(variant& v, int64_t address, const unsigned char* blocks, size_t count);

    dump_ctl& ctl_;
    variant full_;
    // The offsets that rules with ranges test, sorted and merged; the bytes
    // of the numbers that value rules left out of the copy compare with; the
    // model without those rules, when there are any.
    std::vector<span> ranges_;
    std::vector<std::string> values_;
    std::unique_ptr<dump_ctl> plain_ctl_;
    variant plain_;
};
