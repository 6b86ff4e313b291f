// SPDX-License-Identifier: MIT
// Whole runs: the fuzzed format strings (or canned layouts), bytes split
// over one to three files, skip, length, squeezing, colors and a terminal
// on standard output, read and displayed as the program does it, against
// the same bytes in one file, read block by block and printed by the
// reference walk. Where the files end must not show: both must print the
// same bytes, end with the same status, or stop with the same fatal
// message.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dump/input/reader.h"
#include "dump/render/ordered_display.h"
#include "dump/render/render.h"
#include "fuzz/edge_colors.h"
#include "fuzz/fuzz_case.h"
#include "lib/messages.h"
#include "lib/output.h"

namespace {

constexpr int64_t max_block_size = 4096;
constexpr size_t max_output = size_t{4} << 20;

struct outcome {
    std::string out;
    int status = 0;
    std::string fatal;  // the message of a fatal end
};

// The input files, kept open for the whole process and rewritten for every
// input; the reader opens them by name.
struct input_files {
    int fds[3];
    std::string names[3];
    input_files() {
        for (int i = 0; i < 3; ++i) {
            fds[i] = memfd_create("input", 0);
            if (fds[i] < 0) std::abort();
            names[i] = "/proc/self/fd/" + std::to_string(fds[i]);
        }
    }
    // The first `count` files hold the data in parts of about equal size.
    std::vector<char*> fill(const std::string& data, int count) {
        const size_t part = data.size() / static_cast<size_t>(count);
        std::vector<char*> files;
        for (int i = 0; i < count; ++i) {
            const size_t from = part * static_cast<size_t>(i);
            const size_t len = i == count - 1 ? data.size() - from : part;
            if (ftruncate(fds[i], 0) != 0 ||
                (len && pwrite(fds[i], data.data() + from, len, 0) != static_cast<ssize_t>(len)))
                std::abort();
            files.push_back(names[i].data());
        }
        return files;
    }
};

outcome run(const fuzz_case& c, const std::vector<char*>& files, bool fast) {
    outcome result;
    reset_process_state(c.colors);
    std_out().set_terminal(c.terminal);
    try {
        std::unique_ptr<dump_ctl> ctl = build_model(c);
        result.out = std_out().capture([&] {
            std_out().set_terminal(c.terminal);
            {
                block_reader reader(*ctl, files.data(), static_cast<int>(files.size()));
                if (fast) {
                    ordered_display screen(*ctl);
                    block_batch batch;
                    while (reader.read_blocks(batch)) screen.render_batch(batch);
                } else {
                    while (const unsigned char* block = reader.read_block()) render_block(*ctl, block);
                }
            }
            print_end_line(*ctl);
        });
        result.status = ctl->exit_status;
    } catch (const fatal_end& end) {
        result.status = end.status;
        // A message may name the file; the files differ between the runs.
        result.fatal = end.message;
        for (char* name : files)
            for (size_t at; (at = result.fatal.find(name)) != std::string::npos;)
                result.fatal.replace(at, std::strlen(name), "FILE");
    }
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static input_files inputs;
    fuzz_case c = parse_fuzz_case(bytes, size);
    reset_process_state(c.colors);
    try {
        // The edge layout's blocks start after the skip.
        place_edge_colors(c, c.skip, c.data.size() / static_cast<size_t>(edge_colors_block_size(c.edge_seed)) + 1);
        std::unique_ptr<dump_ctl> model = build_model(c);
        if (model->block_size > max_block_size) return 0;
        const size_t blocks = c.data.size() / static_cast<size_t>(std::max<int64_t>(model->block_size, 1)) + 1;
        if (block_output_bound(*model) * blocks > max_output) return 0;
    } catch (const fatal_end&) {
        return 0;
    }
    const outcome reference = run(c, inputs.fill(c.data, 1), false);
    const outcome fast = run(c, inputs.fill(c.data, c.files), true);
    if (fast.out != reference.out) report_difference("whole run", reference.out, fast.out);
    if (fast.status != reference.status || fast.fatal != reference.fatal) {
        std::fprintf(stderr, "whole run: status %d \"%s\" against %d \"%s\"\n", reference.status,
                     reference.fatal.c_str(), fast.status, fast.fatal.c_str());
        std::abort();
    }
    return 0;
}
