// SPDX-License-Identifier: MIT
#include "dump/render/ordered_display.h"

#include <algorithm>
#include <cstring>

#include "dump/render/render.h"
#include "lib/output.h"

namespace {

// Blocks reversed into one view at a time, so that the copy stays small and
// in the cache however many blocks come at once.
constexpr size_t view_bytes = size_t{1} << 16;

// The model with only the format strings [first, last).
std::unique_ptr<dump_ctl> model_of(const dump_ctl& ctl, size_t first, size_t last) {
    // The whole model is copied first, so the block size, addresses and byte order carry over to
    // the run.
    auto m = std::make_unique<dump_ctl>(ctl);
    m->format_specs.assign(ctl.format_specs.begin() + static_cast<std::ptrdiff_t>(first),
                           ctl.format_specs.begin() + static_cast<std::ptrdiff_t>(last));
    m->end_unit = nullptr;  // the end line is printed from ctl
    return m;
}

}  // namespace

// Tries the ways from the cheapest on: the blocks as they are, then units a byte, then views per
// run of format strings, and last the reference walk. The views made here only test the layout;
// those that print are made by take_apart.
ordered_display::ordered_display(dump_ctl& ctl) : ctl_(ctl) {
    if (!reverses(ctl.unit_order)) {
        display_ = std::make_unique<display>(ctl);
        return;
    }
    const unit_view whole(ctl);
    if (whole.usable() && !whole.needed()) {
        display_ = std::make_unique<display>(ctl);
        return;
    }
    bytewise_ = units_in_byte_order(ctl);
    // Usable but not needed means that no unit of several bytes is left to reverse after the
    // split.
    if (bytewise_ && unit_view(*bytewise_).usable() && !unit_view(*bytewise_).needed()) {
        // Set after the tests above, since a unit_view of an order that does not reverse is never
        // usable, and before the display is made from the model.
        bytewise_->unit_order = byte_order::host;
        display_ = std::make_unique<display>(*bytewise_);
        way_ = way::bytewise;
        return;
    }
    // One view of the whole layout is the next best; else the fewer runs
    // of format strings, of either model.
    if (whole.usable() || !bytewise_) {
        way_ = take_apart(ctl) ? way::parts : way::reference;
        return;
    }
    std::vector<part> as_given;
    // take_apart appends to parts_, so the first result is moved out and parts_ emptied before the
    // second model is tried.
    if (take_apart(ctl)) as_given = std::move(parts_);
    parts_.clear();
    // The given model wins only with strictly fewer runs: 2 against 3 keeps it, while a tie keeps
    // the units a byte. If both fail, parts_ ends up empty and the reference walk is taken.
    if (!take_apart(*bytewise_) || (!as_given.empty() && as_given.size() < parts_.size())) parts_ = std::move(as_given);
    way_ = parts_.empty() ? way::reference : way::parts;
}

ordered_display::~ordered_display() = default;

// Runs of format strings as long as one view serves each run; false when a
// format string is served by none.
bool ordered_display::take_apart(const dump_ctl& model) {
    // Greedy: each run starts with one format string and grows by one until a view no longer
    // serves it. If strings 0 and 1 share a view but 0 to 2 do not, the parts are [0, 2) and [2,
    // 3). One string that fails alone discards the parts already made.
    const size_t n = model.format_specs.size();
    for (size_t first = 0, last; first < n; first = last) {
        last = first + 1;
        std::unique_ptr<dump_ctl> m = model_of(model, first, last);
        auto view = std::make_unique<unit_view>(*m);
        if (!view->usable()) {
            parts_.clear();
            return false;
        }
        for (; last < n; ++last) {
            std::unique_ptr<dump_ctl> wider = model_of(model, first, last + 1);
            auto wider_view = std::make_unique<unit_view>(*wider);
            if (!wider_view->usable()) break;
            m = std::move(wider);
            view = std::move(wider_view);
        }
        part& p = parts_.emplace_back();
        p.ctl = std::move(m);
        // The view has been made from the chosen order by now; from here on the copy describes
        // bytes already reversed, so its display must not reverse them again.
        p.ctl->unit_order = byte_order::host;
        if (view->needed()) p.view = std::move(view);
        // The display is made on the model the pointer owns, which stays at its address when
        // parts_ grows or is moved.
        p.screen = std::make_unique<display>(*p.ctl);
        // After the display lowered its constant colors into text.
        p.plain = true;
        for (const format_spec& fmt : p.ctl->format_specs)
            for (const format_unit& unit : fmt.units)
                for (const print_unit& pu : unit.print_units) p.plain &= pu.colors.empty();
    }
    return true;
}

bool ordered_display::lines_for(int64_t address) {
    // A renderer is kept while it is valid for the address and rebuilt when it is not. One part
    // without a renderer makes the answer false for the whole layout.
    for (part& p : parts_) {
        if (!p.plain) return false;
        const bool valid = p.kernel ? p.kernel->valid_for(address) : p.fixed && p.fixed->valid_for(address);
        if (valid) continue;
        // Once a build has failed, both pointers stay null and no later address tries again.
        if (p.lines_tried && !p.kernel && !p.fixed) return false;
        // Making one may print into a capture: nothing is reserved now.
        p.kernel = line_kernel::build(*p.ctl, address);
        p.fixed = p.kernel ? nullptr : fixed_line::build(*p.ctl, address);
        p.lines_tried = true;
        if (!p.kernel && !p.fixed) return false;
    }
    return true;
}

size_t ordered_display::render_interleaved(size_t k, size_t count, int64_t address) {
    const int64_t bs = ctl_.block_size;
    size_t length = 0;
    // What one block prints over all parts. lines_for has just returned true for this address, so
    // each part has a kernel or a fixed line.
    for (const part& p : parts_) length += p.kernel ? p.kernel->length() : p.fixed->length();
    // As many blocks as fit half the output buffer and print their offsets
    // with the digits the renderers were made for.
    size_t n = std::min(count, std::max<size_t>(1, output_buffer::capacity / 2 / std::max<size_t>(length, 1)));
    // Only the last block's address is tested, and n is halved until it passes, say from 8 to 4 to
    // 2. One block needs no test, as lines_for checked its address, so the caller always advances.
    auto valid = [&](int64_t a) {
        return std::all_of(parts_.begin(), parts_.end(), [a](const part& p) {
            return p.kernel ? p.kernel->valid_for(a) : p.fixed->valid_for(a);
        });
    };
    while (n > 1 && !valid(address + static_cast<int64_t>(n - 1) * bs)) n /= 2;
    for (part& p : parts_) {
        // Sized by what the renderer asks for, which need not equal n times its length; the buffer
        // only grows and is reused.
        const size_t room = p.kernel ? p.kernel->room(n) : p.fixed->room(n);
        if (p.lines.size() < room) p.lines.resize(room);
        const unsigned char* from = p.blocks + k * static_cast<size_t>(bs);
        if (p.kernel) p.kernel->render(from, n, address, p.lines.data());
        else p.fixed->render(from, n, address, p.lines.data());
    }
    output_buffer& out = std_out();
    char* o = out.reserve(n * length);
    // With parts of 10 and 20 bytes a line, block 1 takes bytes 10 to 19 of the first and 20 to 39
    // of the second.
    for (size_t j = 0; j < n; ++j)
        for (const part& p : parts_) {
            const size_t len = p.kernel ? p.kernel->length() : p.fixed->length();
            std::memcpy(o, p.lines.data() + j * len, len);
            o += len;
        }
    out.commit(o);
    return n;
}

void ordered_display::render_blocks(const unsigned char* blocks, size_t count) {
    // The last, partial block: see units_in_byte_order.
    if (way_ != way::direct && ctl_.end_address != 0) {
        // Only ctl_ is known to have the end address here: the copies were made earlier and are
        // not given it. render_block pads what lies past it.
        render_reference(blocks, count);
        return;
    }
    switch (way_) {
    case way::direct: display_->render_blocks(blocks, count); break;
    case way::bytewise: render_bytewise(blocks, count); break;
    case way::parts: render_parts(blocks, count); break;
    case way::reference: render_reference(blocks, count); break;
    }
}

void ordered_display::render_batch(const block_batch& batch) {
    if (way_ == way::direct) {
        display_->render_batch(batch);
        return;
    }
    // The other ways need each run of blocks to pass through render_blocks, which picks the way
    // and catches the partial block.
    render_shown_runs(ctl_, batch, [this](const unsigned char* blocks, size_t count) { render_blocks(blocks, count); });
}

void ordered_display::render_bytewise(const unsigned char* blocks, size_t count) {
    // The display works on the copy, so the address is handed over before printing and taken back
    // after it.
    bytewise_->cur_address = ctl_.cur_address;
    display_->render_blocks(blocks, count);
    ctl_.cur_address = bytewise_->cur_address;
}

// Expects at least one block. Views are filled a batch at a time, and the parts then print from
// them.
void ordered_display::render_parts(const unsigned char* blocks, size_t count) {
    const int64_t base = ctl_.cur_address;
    const size_t bs = static_cast<size_t>(ctl_.block_size);
    // Blocks of 16 bytes go 4096 to a view; a block larger than view_bytes still goes alone.
    const size_t per_view = std::max<size_t>(1, view_bytes / bs);
    for (size_t i = 0; i < count;) {
        const size_t n = std::min(per_view, count - i);
        for (part& p : parts_) {
            // A view reuses its buffer, so these pointers hold only until the next batch.
            p.blocks = p.view ? p.view->of(blocks + i * bs, n) : blocks + i * bs;
        }
        // A single part has nothing to interleave, so its display takes the whole batch at once.
        if (parts_.size() == 1) {
            parts_[0].ctl->cur_address = base + static_cast<int64_t>(i * bs);
            parts_[0].screen->render_blocks(parts_[0].blocks, n);
        } else {
            // Each block's output is that of every part in turn.
            const bool terminal = std_out().is_terminal();
            for (size_t k = 0; k < n;) {
                const int64_t address = base + static_cast<int64_t>((i + k) * bs);
                // Asked again at each step, because a renderer may stop being valid as the address
                // grows. Otherwise the displays print this one block, part after part.
                if (!terminal && lines_for(address)) {
                    k += render_interleaved(k, n - k, address);
                    continue;
                }
                for (part& p : parts_) {
                    // Every part has its own copy of the model, so each needs the address set.
                    p.ctl->cur_address = address;
                    p.screen->render_blocks(p.blocks + k * bs, 1);
                }
                ++k;
            }
        }
        i += n;
    }
    // Left at the start of the last block, not past it: three blocks of 16 bytes from 0 leave 32.
    ctl_.cur_address = base + static_cast<int64_t>((count - 1) * bs);
}

// Works on ctl_ itself, with the input's bytes and the chosen order, so no view is involved. It
// too expects at least one block.
void ordered_display::render_reference(const unsigned char* blocks, size_t count) {
    const int64_t base = ctl_.cur_address;
    const size_t bs = static_cast<size_t>(ctl_.block_size);
    for (size_t i = 0; i < count; ++i) {
        // render_block puts cur_address back when it returns, so each block's address is counted
        // from base.
        ctl_.cur_address = base + static_cast<int64_t>(i * bs);
        render_block(ctl_, blocks + i * bs);
        std_out().flush_if_terminal();
    }
    ctl_.cur_address = base + static_cast<int64_t>((count - 1) * bs);
}
