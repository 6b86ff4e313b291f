// SPDX-License-Identifier: MIT
#include "dump/render/ordered_display.h"

#include <algorithm>

#include "dump/render/render.h"
#include "lib/output.h"

namespace {

// Blocks reversed into one view at a time, so that the copy stays small and
// in the cache however many blocks come at once.
constexpr size_t view_bytes = size_t{1} << 16;

}  // namespace

ordered_display::ordered_display(dump_ctl& ctl) : ctl_(ctl), view_(ctl) {
    if (reverses(ctl.unit_order) && !view_.usable()) {
        way_ = way::reference;
        return;
    }
    if (!view_.needed()) {
        display_ = std::make_unique<display>(ctl);
        return;
    }
    way_ = way::views;
    host_ctl_ = std::make_unique<dump_ctl>(ctl);
    host_ctl_->unit_order = byte_order::host;
    host_ctl_->end_unit = nullptr;  // the end line is printed from ctl
    display_ = std::make_unique<display>(*host_ctl_);
}

ordered_display::~ordered_display() = default;

void ordered_display::render_blocks(const unsigned char* blocks, size_t count) {
    switch (way_) {
    case way::direct: display_->render_blocks(blocks, count); break;
    case way::views: render_views(blocks, count); break;
    case way::reference: render_reference(blocks, count); break;
    }
}

void ordered_display::render_batch(const block_batch& batch) {
    if (way_ == way::direct) {
        display_->render_batch(batch);
        return;
    }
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

void ordered_display::render_views(const unsigned char* blocks, size_t count) {
    const int64_t base = ctl_.cur_address;
    const size_t bs = static_cast<size_t>(ctl_.block_size);
    const size_t per_view = std::max<size_t>(1, view_bytes / bs);
    host_ctl_->end_address = ctl_.end_address;
    for (size_t i = 0; i < count;) {
        const size_t n = std::min(per_view, count - i);
        host_ctl_->cur_address = base + static_cast<int64_t>(i * bs);
        display_->render_blocks(view_.of(blocks + i * bs, n), n);
        i += n;
    }
    ctl_.cur_address = base + static_cast<int64_t>((count - 1) * bs);
}

void ordered_display::render_reference(const unsigned char* blocks, size_t count) {
    const int64_t base = ctl_.cur_address;
    const size_t bs = static_cast<size_t>(ctl_.block_size);
    for (size_t i = 0; i < count; ++i) {
        ctl_.cur_address = base + static_cast<int64_t>(i * bs);
        render_block(ctl_, blocks + i * bs);
        std_out().flush_if_terminal();
    }
    ctl_.cur_address = base + static_cast<int64_t>((count - 1) * bs);
}
