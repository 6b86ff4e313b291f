// SPDX-License-Identifier: MIT
// The render loop alone: complete blocks of random bytes through the fast
// path, output captured in memory, for the canned layouts and a few formats,
// with each vector kernel this machine runs and with none.
//
//     cmake -B build-bench -DQUILLET_BENCH=ON -DCMAKE_BUILD_TYPE=Release && cmake --build build-bench
//     build-bench/bench/render_bench
#include <benchmark/benchmark.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "dump/cli/layouts.h"
#include "dump/format/parse.h"
#include "dump/render/display.h"
#include "dump/format/rewrite.h"
#include "dump/render/fast/kernel/vector_isa.h"
#include "lib/colors.h"
#include "lib/output.h"

namespace {

// Measures how fast blocks are rendered, with one benchmark for each pairing of a workload row and
// a usable vector kernel. The pairs are registered by the initializer of a namespace-scope
// constant, before main runs. Each benchmark fills a new dump_ctl from its row and passes it to
// run(), which completes the model, builds the display and then times the rendering into a
// captured string. All of them read the same pseudo-random bytes.
constexpr size_t input_bytes = 1 << 20;

// The fixed seed gives the same bytes on each run, so results can be compared between builds. The
// buffer is filled once, on the first call, and later calls return the same one.
const std::vector<unsigned char>& input() {
    static const std::vector<unsigned char> data = [] {
        std::vector<unsigned char> d(input_bytes);
        std::mt19937 rng(42);
        for (auto& b : d) b = static_cast<unsigned char>(rng());
        return d;
    }();
    return data;
}

// Expects a ctl whose formats are already added. The kernel is chosen and the model sized and
// rewritten before the display is built, and all of this stays outside the timed loop.
void run(benchmark::State& state, dump_ctl& ctl, vector_isa isa) {
    use_vector_isa(isa);
    size_formats(ctl);
    rewrite_formats(ctl);
    // Rounds down, so that only complete blocks are rendered: a block size of 3 gives 1048576 / 3
    // = 349525 blocks, which cover 1048575 bytes and leave the last one out.
    const size_t blocks = input_bytes / static_cast<size_t>(ctl.block_size);
    display screen(ctl);
    for (auto _ : state) {
        // Starting from the same address keeps the offset column, and so the work, equal in each
        // iteration.
        ctl.cur_address = 0;
        std::string out = std_out().capture([&] { screen.render_blocks(input().data(), blocks); });
        benchmark::DoNotOptimize(out.data());
    }
    // Counts the bytes of the rendered blocks, not input_bytes, so a remainder cut off above is
    // not credited.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * blocks * static_cast<size_t>(ctl.block_size)));
}

// A row names either a layout or a format; when layout is set, format is null and is not read.
struct workload {
    const char* name;
    std::optional<layout_id> layout;
    const char* format;
    const char* second_format = nullptr;
};

const workload workloads[] = {
    {"canonical", LAYOUT_CANONICAL, nullptr},
    {"default_layout", LAYOUT_DEFAULT, nullptr},
    {"one_byte_octal", LAYOUT_ONE_BYTE_OCTAL, nullptr},
    {"one_byte_char", LAYOUT_ONE_BYTE_CHAR, nullptr},
    {"two_bytes_decimal", LAYOUT_TWO_BYTES_DECIMAL, nullptr},
    {"two_bytes_octal", LAYOUT_TWO_BYTES_OCTAL, nullptr},
    {"two_bytes_hex", LAYOUT_TWO_BYTES_HEX, nullptr},
    {"plain_hex", std::nullopt, "16/1 \"%02x\" \"\\n\""},
    {"block_size_1", std::nullopt, "1/1 \" %02x\\n\""},
    {"block_size_3", std::nullopt, "3/1 \" %02x\" \"\\n\""},
    {"decimal_bytes", std::nullopt, "\"%_ad \" 16/1 \"%4u\" \"\\n\""},
    {"floats", std::nullopt, "2/8 \"%14.6e \" \"\\n\""},
    {"floats_exact", std::nullopt, "2/8 \"%24.17g \" \"\\n\""},
    {"floats_fixed", std::nullopt, "2/8 \"%f \" \"\\n\""},
    {"single_floats", std::nullopt, "4/4 \"%14.6e \" \"\\n\""},
    {"strings", std::nullopt, "\"%.16s\" \"\\n\""},
    // Colors: value rules, one to eight of them, each row against the
    // one-rule row; the offset column in one color against plain_offsets.
    {"colors_1_rule", std::nullopt, "\"%08.8_ax  \" 16/1 \"%02x_L[red:0x00]\" \"\\n\""},
    {"colors_3_rules", std::nullopt, "\"%08.8_ax  \" 16/1 \"%02x_L[red:0x00,green:0xff,blue:0x41]\" \"\\n\""},
    {"colors_5_rules", std::nullopt,
     "\"%08.8_ax  \" 16/1 \"%02x_L[red:0x00,green:0xff,blue:0x41,yellow:0x20,magenta:0x7f]\" \"\\n\""},
    {"colors_8_rules", std::nullopt,
     "\"%08.8_ax  \" 16/1 \"%02x_L[red:0x00,green:0xff,blue:0x41,yellow:0x20,magenta:0x7f,cyan:0x0a,red:0x80,"
     "green:0x01]\" \"\\n\""},
    {"colors_canonical", std::nullopt,
     "\"%08.8_ax  \" 8/1 \"%02x_L[red:0x00,green:0xff] \" \"  \" 8/1 \"%02x_L[red:0x00,green:0xff] \"",
     "\"  |\" 16/1 \"%_p_L[red:0x00,green:0xff]\" \"|\\n\""},
    {"colored_offsets", std::nullopt, "\"%08.8_ax_L[cyan]  \" 16/1 \"%02x \" \"\\n\""},
    {"plain_offsets", std::nullopt, "\"%08.8_ax  \" 16/1 \"%02x \" \"\\n\""},
    // Integers whose length depends on the value, and their twins of one length.
    {"u8_any_length", std::nullopt, "2/8 \"%u \" \"\\n\""},
    {"u8_one_length", std::nullopt, "2/8 \"%20u \" \"\\n\""},
    {"d4_any_length", std::nullopt, "4/4 \"%d \" \"\\n\""},
    {"d4_one_length", std::nullopt, "4/4 \"%11d \" \"\\n\""},
    {"d2_any_length", std::nullopt, "8/2 \"%d \" \"\\n\""},
    {"d4_left", std::nullopt, "4/4 \"%-12d\" \"\\n\""},
    {"x8_any_length", std::nullopt, "2/8 \"%X \" \"\\n\""},
    {"o4_any_length", std::nullopt, "4/4 \"%o \" \"\\n\""},
};

// The value itself carries nothing; the constant exists so that its initializer runs. It reads
// workloads, which has to stay defined above it.
const bool registered = [] {
    // Color specifiers are read only once colors are on.
    color_ctl_init("quillet", COLOR_MODE_ALWAYS);
    for (vector_isa isa : usable_vector_isas())
        for (const workload& w : workloads)
            benchmark::RegisterBenchmark((std::string(w.name) + "/" + vector_isa_name(isa)).c_str(),
                                         [w, isa](benchmark::State& state) {
                                             // The library may call this function several times
                                             // while it settles on an iteration count. The model
                                             // is built anew each time, because sizing and
                                             // rewriting work on it in place.
                                             dump_ctl ctl;
                                             if (w.layout) add_layout(ctl, *w.layout);
                                             else add_format(ctl, w.format);
                                             if (w.second_format) add_format(ctl, w.second_format);
                                             run(state, ctl, isa);
                                         });
    return true;
}();

}  // namespace
