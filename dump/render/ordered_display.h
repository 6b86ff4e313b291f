// SPDX-License-Identifier: MIT
#pragma once
// The display under the run's byte order. In the host's order (or when no
// unit's value has several bytes) the display prints the blocks as they
// are. Otherwise hexadecimal values that print their bytes in the order
// they stand become units a byte (unit_order.h), which need no reversing,
// and the display prints views of the blocks (unit_order.h) from copies of
// the model that read the host's order, so that every fast renderer serves
// either order. Format strings that no one view serves are taken apart
// into runs of them that one view each serves, every block printed by each
// run in turn; a format string that no view serves leaves the layout to
// the reference walk, which reads each value in the chosen order itself,
// as it does the last, partial block of every way but the direct one.
#include <cstddef>
#include <memory>
#include <vector>

#include "dump/format_model.h"
#include "dump/input/reader.h"
#include "dump/render/display.h"
#include "dump/render/fast/kernel/line_kernel.h"
#include "dump/render/fast/lines/fixed_line.h"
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
    // Format strings [first, last) of the model, with their view (none when
    // nothing in them is reversed) and the display of that copy.
    struct part {
        std::unique_ptr<dump_ctl> ctl;
        std::unique_ptr<unit_view> view;
        std::unique_ptr<display> screen;
        const unsigned char* blocks = nullptr;  // what it prints from now
        // Parts without color rules print runs of blocks through a line
        // renderer of their own, whose lines are of one length, into
        // `lines`; the lines of all parts are then interleaved block by
        // block.
        bool plain = false;
        bool lines_tried = false;
        std::unique_ptr<line_kernel> kernel;
        std::unique_ptr<fixed_line> fixed;
        std::vector<char> lines;
    };
    bool take_apart(const dump_ctl& model);
    // Whether every part has a line renderer for the block at `address`.
    bool lines_for(int64_t address);
    // Renders up to `count` blocks from `k` of the views through the parts'
    // line renderers, interleaved; returns how many.
    size_t render_interleaved(size_t k, size_t count, int64_t address);
    void render_bytewise(const unsigned char* blocks, size_t count);
    void render_parts(const unsigned char* blocks, size_t count);
    void render_reference(const unsigned char* blocks, size_t count);

    // bytewise: the model of units a byte prints as it is, by display_.
    enum class way { direct, bytewise, parts, reference };
    dump_ctl& ctl_;
    way way_ = way::direct;
    std::unique_ptr<dump_ctl> bytewise_;  // the model with units a byte, if any
    std::unique_ptr<display> display_;    // the direct and bytewise ways'
    std::vector<part> parts_;
};
