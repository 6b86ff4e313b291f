// SPDX-License-Identifier: MIT
// -r on fuzzed text, for the fuzzed layout: the text is refused with a
// message, or it gives bytes B; then the dump of B, read back, must give B
// again, so that -r read from the text the same offsets, end and values as
// the dump of those bytes shows. Never a crash, never a hang.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dump/input/reader.h"
#include "dump/render/ordered_display.h"
#include "dump/render/render.h"
#include "dump/reverse/reverse.h"
#include "fuzz/fuzz_case.h"
#include "lib/messages.h"
#include "lib/output.h"

namespace {

constexpr int64_t max_block_size = 1024;

struct memory_file {
    int fd;
    std::string name;
    memory_file() : fd(memfd_create("text", 0)), name("/proc/self/fd/" + std::to_string(fd)) {
        if (fd < 0) std::abort();
    }
    char* fill(const std::string& data) {
        if (ftruncate(fd, 0) != 0 ||
            (!data.empty() && pwrite(fd, data.data(), data.size(), 0) != static_cast<ssize_t>(data.size())))
            std::abort();
        return name.data();
    }
};

struct outcome {
    bool ok = false;
    std::string out;
    std::string message;
};

outcome reverse(const fuzz_case& c, const std::string& text) {
    static memory_file file;
    outcome result;
    reset_process_state(c.colors);
    try {
        std::unique_ptr<dump_ctl> ctl = build_model(c);
        char* name = file.fill(text);
        result.out = std_out().capture([&] { reverse_dump(*ctl, std::nullopt, &name, 1); });
        result.ok = true;
    } catch (const fatal_end& end) {
        result.message = end.message;
    }
    return result;
}

// The dump of the bytes, from the first offset that -r wanted, in the byte
// order of the case. Every block is shown: a run without an offset after it
// cannot be read back.
std::string forward(const fuzz_case& c, const std::string& bytes) {
    static memory_file file;
    reset_process_state(c.colors);
    std::unique_ptr<dump_ctl> ctl = build_model(c);
    ctl->squeeze_state = SQUEEZE_OFF;
    ctl->cur_address = ctl->skip_offset;
    ctl->skip_offset = 0;
    ctl->length_limit = -1;
    char* name = file.fill(bytes);
    return std_out().capture([&] {
        {
            block_reader reader(*ctl, &name, 1);
            ordered_display screen(*ctl);
            block_batch batch;
            while (reader.read_blocks(batch)) screen.render_batch(batch);
        }
        print_end_line(*ctl);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    fuzz_case c = parse_fuzz_case(bytes, size);
    // The skip is only the first offset here; keep it where offsets stay small.
    c.skip &= 0xffff;
    reset_process_state(c.colors);
    try {
        std::unique_ptr<dump_ctl> model = build_model(c);
        if (model->block_size > max_block_size) return 0;
        if (block_output_bound(*model) > (size_t{1} << 16)) return 0;
    } catch (const fatal_end&) {
        return 0;
    }
    const outcome first = reverse(c, c.data);
    if (!first.ok) {
        if (first.message.empty()) {
            std::fprintf(stderr, "refused without a message\n");
            std::abort();
        }
        return 0;
    }
    if (first.out.size() > (size_t{1} << 16)) return 0;
    const std::string dump = forward(c, first.out);
    const outcome again = reverse(c, dump);
    if (!again.ok) {
        std::fprintf(stderr, "the dump of the bytes read back is refused: %s\n", again.message.c_str());
        report_difference("dump", dump, "");
    }
    std::string a = first.out, b = again.out;
    if (!build_model(c)->end_unit) {
        // Without an end offset, blanks in character columns at the end
        // are padding; the length limit may have cut the bytes there.
        auto blank = [](char c) { return c == ' ' || c == '\t'; };
        while (!a.empty() && blank(a.back())) a.pop_back();
        while (!b.empty() && blank(b.back())) b.pop_back();
    }
    if (a != b) report_difference("bytes read back", first.out, again.out);
    return 0;
}
