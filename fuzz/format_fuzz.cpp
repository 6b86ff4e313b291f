// SPDX-License-Identifier: MIT
// The format parser with sizing and rewriting: one to four format strings
// (the lines of the input; a first line "L" wants colors, "f" reads the
// strings from a format file) become a complete model or a fatal message,
// never a crash. A complete model is then printed once, over a zero block
// past the end of the data, which turns every conversion into padding.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dump/format/parse.h"
#include "dump/format/rewrite.h"
#include "dump/render/render.h"
#include "fuzz/fuzz_case.h"
#include "lib/messages.h"
#include "lib/output.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const int file = memfd_create("formats", 0);
    static const std::string file_name = "/proc/self/fd/" + std::to_string(file);
    std::string_view in(reinterpret_cast<const char*>(bytes), size);
    const size_t nl = in.find('\n');
    const std::string_view settings = in.substr(0, nl);
    in = nl == std::string_view::npos ? std::string_view() : in.substr(nl + 1);
    const bool colors = settings.find('L') != std::string_view::npos;
    const bool from_file = settings.find('f') != std::string_view::npos;
    reset_process_state(colors);
    try {
        dump_ctl ctl;
        if (from_file) {
            if (ftruncate(file, 0) != 0 || pwrite(file, in.data(), in.size(), 0) != static_cast<ssize_t>(in.size()))
                std::abort();
            add_format_file(ctl, file_name.c_str());
        } else {
            for (int i = 0; i < 4 && !in.empty(); ++i) {
                const size_t end = in.find('\n');
                add_format(ctl, std::string(in.substr(0, end)).c_str());
                in = end == std::string_view::npos ? std::string_view() : in.substr(end + 1);
            }
        }
        size_formats(ctl);
        rewrite_formats(ctl);
        if (ctl.block_size <= 0 || ctl.block_size > 4096 || block_output_bound(ctl) > (size_t{1} << 20)) return 0;
        std::string block(static_cast<size_t>(ctl.block_size), '\0');
        ctl.cur_address = 1;
        ctl.end_address = 1;
        std_out().capture([&] {
            render_block(ctl, reinterpret_cast<const unsigned char*>(block.data()));
            print_end_line(ctl);
        });
    } catch (const fatal_end&) {
    }
    return 0;
}
