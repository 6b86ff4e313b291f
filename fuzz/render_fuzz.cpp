// SPDX-License-Identifier: MIT
// The fast renderers against the reference walk: the same complete model,
// the same blocks at the same offsets (from 0, or just below 2^28, 2^32 and
// the largest offset), rendered with every vector kernel this machine runs
// (and with none), in one call, in runs and block by block as on a
// terminal; every way must print what the reference walk prints.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "dump/render/ordered_display.h"
#include "dump/render/fast/kernel/vector_isa.h"
#include "dump/render/render.h"
#include "fuzz/fuzz_case.h"
#include "lib/messages.h"
#include "lib/output.h"

namespace {

constexpr int64_t max_block_size = 4096;
constexpr size_t max_output = size_t{1} << 20;
// More blocks than the display renders through the reference walk before
// it compiles, so that the compiled pieces are reached.
constexpr size_t min_blocks = 24;

// The blocks: the fuzzed bytes over and over, changed a little each round.
std::vector<unsigned char> make_blocks(const std::string& data, size_t size) {
    std::vector<unsigned char> blocks(size);
    if (data.empty()) return blocks;
    for (size_t i = 0; i < size; ++i)
        blocks[i] = static_cast<unsigned char>(static_cast<unsigned char>(data[i % data.size()]) + 37 * (i / data.size()));
    return blocks;
}

int64_t start_offset(uint64_t at, int64_t span) {
    const int64_t below = static_cast<int64_t>((at >> 2) % 65536);
    switch (at & 3) {
    case 0: return below;
    case 1: return std::max<int64_t>(0, (int64_t{1} << 28) - below);
    case 2: return (int64_t{1} << 32) - below;
    default: return INT64_MAX - span - below;
    }
}

enum class drive { one_call, runs, terminal };

std::string render_fast(const fuzz_case& c, drive how, const unsigned char* blocks, size_t n, int64_t start,
                        int64_t& last_address) {
    reset_process_state(c.colors);
    std::unique_ptr<dump_ctl> ctl = build_model(c);
    const int64_t bs = ctl->block_size;
    ctl->cur_address = start;
    ordered_display screen(*ctl);
    std::string out = std_out().capture([&] {
        if (how != drive::runs) {
            std_out().set_terminal(how == drive::terminal);
            screen.render_blocks(blocks, n);
            std_out().set_terminal(false);
            return;
        }
        static constexpr size_t run_lengths[] = {1, 2, 3, 5, 13, 1, 40, 7};
        size_t i = 0, k = c.at % std::size(run_lengths);
        while (i < n) {
            size_t len = std::min(n - i, run_lengths[k++ % std::size(run_lengths)]);
            if (i) ctl->cur_address += bs;
            screen.render_blocks(blocks + i * static_cast<size_t>(bs), len);
            i += len;
        }
    });
    last_address = ctl->cur_address;
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    fuzz_case c = parse_fuzz_case(bytes, size);
    reset_process_state(c.colors);
    // The edge layout's rules go where the blocks are, known only once
    // its block size and output are: it is made twice.
    place_edge_colors(c, 0, 1);
    std::unique_ptr<dump_ctl> ref;
    try {
        ref = build_model(c);
    } catch (const fatal_end&) {
        return 0;
    }
    const int64_t bs = ref->block_size;
    if (bs <= 0 || bs > max_block_size) return 0;
    const size_t per_block = std::max<size_t>(block_output_bound(*ref), 1);
    if (per_block > max_output) return 0;
    const size_t n = std::min(std::clamp<size_t>(c.data.size() / static_cast<size_t>(bs) + 1, min_blocks, 256),
                              std::max<size_t>(1, max_output / per_block));
    const std::vector<unsigned char> blocks = make_blocks(c.data, n * static_cast<size_t>(bs));
    const int64_t start = start_offset(c.at, static_cast<int64_t>(n + 1) * bs);
    if (c.edge_colors) {
        place_edge_colors(c, start, n);
        reset_process_state(c.colors);
        try {
            ref = build_model(c);
        } catch (const fatal_end&) {
            return 0;
        }
    }

    std::string reference;
    for (size_t i = 0; i < n; ++i) {
        ref->cur_address = start + static_cast<int64_t>(i) * bs;
        reference += std_out().capture([&] { render_block(*ref, blocks.data() + i * static_cast<size_t>(bs)); });
    }
    const char* names[] = {"in one call", "in runs", "block by block"};
    for (vector_isa isa : usable_vector_isas()) {
        use_vector_isa(isa);
        for (drive how : {drive::one_call, drive::runs, drive::terminal}) {
            int64_t last = 0;
            const std::string fast = render_fast(c, how, blocks.data(), n, start, last);
            const std::string what = std::string(names[static_cast<int>(how)]) + ", kernel " + vector_isa_name(isa);
            if (fast != reference) report_difference(what.c_str(), reference, fast);
            if (last != start + static_cast<int64_t>(n - 1) * bs) {
                std::fprintf(stderr, "%s: offset left at %lld\n", what.c_str(), static_cast<long long>(last));
                std::abort();
            }
        }
    }
    use_vector_isa(usable_vector_isas().front());
    return 0;
}
