// SPDX-License-Identifier: MIT
#pragma once
// The display under the run's byte order. In the host's order (or when no
// unit's value has several bytes) the display prints the blocks as they
// are. Otherwise it prints views of them (unit_order.h) from a copy of the
// model that reads the host's order, so that every fast renderer serves
// either order; a layout that no view serves goes to the reference walk,
// which reads each value in the chosen order itself.
#include <cstddef>
#include <memory>

#include "dump/format_model.h"
#include "dump/input/reader.h"
#include "dump/render/display.h"
#include "dump/render/unit_order.h"

class ordered_display {
public:
    // As display: `ctl` complete and outliving this.
    explicit ordered_display(dump_ctl& ctl);
    ~ordered_display();
    ordered_display(const ordered_display&) = delete;
    ordered_display& operator=(const ordered_display&) = delete;

    // As display::render_blocks and display::render_batch.
    void render_blocks(const unsigned char* blocks, size_t count);
    void render_batch(const block_batch& batch);

private:
    void render_views(const unsigned char* blocks, size_t count);
    void render_reference(const unsigned char* blocks, size_t count);

    enum class way { direct, views, reference };
    dump_ctl& ctl_;
    unit_view view_;
    way way_ = way::direct;
    std::unique_ptr<dump_ctl> host_ctl_;  // the model that reads the views
    std::unique_ptr<display> display_;
};
