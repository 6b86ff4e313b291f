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
// rules that compare a value with a number only where a unit holds that
// number: blocks outside every range are printed from a copy of the model
// without those rules, so that they reach the renderers of uncolored
// layouts. Where a line renderer takes the copy, the units that a number
// colors get their color's sequence and the reset written around their
// place in its lines; elsewhere a block holding such a unit is printed from
// the whole model. Units that take the same color wherever they stand (an
// offset column colored without a test) are printed as that color's
// sequence, the unit without rules and the reset, which the line renderers
// take too.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dump/format_model.h"
#include "dump/input/reader.h"
#include "lib/output.h"

class block_program;
class value_colors;

// Prints a batch through render(blocks, count), one shown run after
// another, with the "*" line between runs and after a squeezed end;
// ctl.cur_address is at each run's first block, and after the batch at its
// last block, as the reader left it.
template <typename Render>
void render_shown_runs(dump_ctl& ctl, const block_batch& batch, Render&& render) {
    const int64_t base = ctl.cur_address;
    const int64_t bs = ctl.block_size;
    for (size_t r = 0; r < batch.shown.size(); ++r) {
        if (r) std_out().write("*\n", 2);
        const block_batch::run& run = batch.shown[r];
        ctl.cur_address = base + static_cast<int64_t>(run.first) * bs;
        render(batch.blocks + run.first * static_cast<size_t>(bs), run.count);
    }
    if (batch.ends_squeezed) std_out().write("*\n", 2);
    ctl.cur_address = base + static_cast<int64_t>(batch.count - 1) * bs;
}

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
    void render_with(variant& v, int64_t address, const unsigned char* blocks, size_t count);
    // Renders leading blocks of the `count` outside every range through the
    // copy's line renderer, with the colors of the numbers written into its
    // lines; returns how many, 0 when no line renderer takes them.
    size_t render_spliced(int64_t address, const unsigned char* blocks, size_t count);
    // Where each print of a block starts and ends in the copy's lines, for
    // blocks from `address` on as long as they print as long a line.
    bool measure_lines(int64_t address, const unsigned char* block);
    // Copies `done` rendered lines from `lines` down to `start` with the
    // colors written in and commits them; returns whether any unit took one.
    bool finish_spliced(char* start, const char* lines, const unsigned char* blocks, size_t done);

    dump_ctl& ctl_;
    variant full_;
    // The offsets that rules with ranges test, sorted and merged; the units
    // that value rules left out of the copy color; the model without those
    // rules, when there are any.
    std::vector<span> ranges_;
    std::unique_ptr<value_colors> values_;
    std::unique_ptr<dump_ctl> plain_ctl_;
    variant plain_;

    // The lines of the copy, as measured: their length, the place of each
    // print in them, and the last block offset they hold for.
    struct line_places {
        bool measured = false;
        int64_t first = 0, last = -1;
        size_t length = 0;
        std::vector<std::pair<uint32_t, uint32_t>> prints;  // start and end of each print
        size_t escapes = 0;  // the most bytes of sequences one line can gain
        // For each position of a block, where the unit that shows the byte
        // prints; an empty place where it would stand where none does.
        std::vector<std::pair<uint32_t, uint32_t>> by_position;
        bool colored = true;  // whether the last lines written held a colored unit
    } lines_;
    bool splice_ = false;  // value colors may be written into the copy's lines
};
