// SPDX-License-Identifier: MIT
#include "dump/render/display.h"

#include "dump/render/fast/block_program.h"
#include "dump/render/render.h"
#include "lib/output.h"

namespace {

// Below this many blocks the reference walk is cheaper than compiling.
constexpr uint64_t blocks_before_compiling = 16;

}  // namespace

display::display(dump_ctl& ctl) : ctl_(ctl), program_(std::make_unique<block_program>()) {}

display::~display() = default;

void display::render_blocks(const unsigned char* blocks, size_t count) {
    // The last, partial block needs padding: the reference walk does that.
    if (ctl_.end_address != 0) {
        render_block(ctl_, blocks);
        std_out().flush_if_terminal();
        return;
    }
    if (!std_out().is_terminal()) {
        render_run(blocks, count);
        return;
    }
    const size_t size = static_cast<size_t>(ctl_.block_size);
    for (size_t i = 0; i < count; ++i) {
        if (i) ctl_.cur_address += ctl_.block_size;
        render_run(blocks + i * size, 1);
        std_out().flush_if_terminal();
    }
}

void display::render_batch(const block_batch& batch) {
    const int64_t base = ctl_.cur_address;
    const int64_t bs = ctl_.block_size;
    for (size_t r = 0; r < batch.shown.size(); ++r) {
        if (r) std_out().write("*\n", 2);
        const block_batch::run& run = batch.shown[r];
        ctl_.cur_address = base + static_cast<int64_t>(run.first) * bs;
        render_blocks(batch.blocks + run.first * static_cast<size_t>(bs), run.count);
    }
    if (batch.ends_squeezed) std_out().write("*\n", 2);
    ctl_.cur_address = base + static_cast<int64_t>(batch.count - 1) * bs;
}

void display::render_run(const unsigned char* blocks, size_t count) {
    const int64_t base = ctl_.cur_address;
    const int64_t bs = ctl_.block_size;
    size_t i = 0;
    while (i < count) {
        ctl_.cur_address = base + static_cast<int64_t>(i) * bs;
        const unsigned char* block = blocks + static_cast<size_t>(bs) * i;
        if (size_t n = program_->render_lines(ctl_, block, count - i)) {
            i += n;
            continue;
        }
        // No line renderer takes the layout, and none will for the rest of
        // the input.
        if (program_->is_compiled() || blocks_seen_ + 1 >= blocks_before_compiling) {
            program_->render_compiled(ctl_, block, count - i);
            break;
        }
        ++blocks_seen_;
        render_block(ctl_, block);
        ++i;
    }
    ctl_.cur_address = base + static_cast<int64_t>(count - 1) * bs;
}
