// SPDX-License-Identifier: MIT
// The render loop alone: complete blocks of random bytes through the fast
// path, output captured in memory, for the canned layouts and a few formats.
//
//     cmake -B build-bench -DQUILLET_BENCH=ON -DCMAKE_BUILD_TYPE=Release && cmake --build build-bench
//     build-bench/bench/render_bench
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "dump/cli/layouts.h"
#include "dump/format/parse.h"
#include "dump/render/display.h"
#include "dump/format/rewrite.h"
#include "lib/output.h"

namespace {

constexpr size_t input_bytes = 1 << 20;

const std::vector<unsigned char>& input() {
    static const std::vector<unsigned char> data = [] {
        std::vector<unsigned char> d(input_bytes);
        std::mt19937 rng(42);
        for (auto& b : d) b = static_cast<unsigned char>(rng());
        return d;
    }();
    return data;
}

void run(benchmark::State& state, dump_ctl& ctl) {
    size_formats(ctl);
    rewrite_formats(ctl);
    const size_t blocks = input_bytes / static_cast<size_t>(ctl.block_size);
    display screen(ctl);
    for (auto _ : state) {
        ctl.cur_address = 0;
        std::string out = std_out().capture([&] { screen.render_blocks(input().data(), blocks); });
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * blocks * static_cast<size_t>(ctl.block_size)));
}

void layout(benchmark::State& state, layout_id id) {
    dump_ctl ctl;
    add_layout(ctl, id);
    run(state, ctl);
}

void format(benchmark::State& state, const char* text) {
    dump_ctl ctl;
    add_format(ctl, text);
    run(state, ctl);
}

}  // namespace

BENCHMARK_CAPTURE(layout, canonical, LAYOUT_CANONICAL);
BENCHMARK_CAPTURE(layout, default_layout, LAYOUT_DEFAULT);
BENCHMARK_CAPTURE(layout, one_byte_octal, LAYOUT_ONE_BYTE_OCTAL);
BENCHMARK_CAPTURE(layout, one_byte_char, LAYOUT_ONE_BYTE_CHAR);
BENCHMARK_CAPTURE(layout, two_bytes_decimal, LAYOUT_TWO_BYTES_DECIMAL);
BENCHMARK_CAPTURE(layout, two_bytes_octal, LAYOUT_TWO_BYTES_OCTAL);
BENCHMARK_CAPTURE(layout, two_bytes_hex, LAYOUT_TWO_BYTES_HEX);
BENCHMARK_CAPTURE(format, plain_hex, "16/1 \"%02x\" \"\\n\"");
BENCHMARK_CAPTURE(format, decimal_bytes, "\"%_ad \" 16/1 \"%4u\" \"\\n\"");
BENCHMARK_CAPTURE(format, floats, "2/8 \"%14.6e \" \"\\n\"");
BENCHMARK_CAPTURE(format, floats_exact, "2/8 \"%24.17g \" \"\\n\"");
BENCHMARK_CAPTURE(format, single_floats, "4/4 \"%14.6e \" \"\\n\"");
BENCHMARK_CAPTURE(format, strings, "\"%.16s\" \"\\n\"");
