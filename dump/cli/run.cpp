// SPDX-License-Identifier: MIT
#include "dump/cli/run.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "build_config.h"
#include "dump/format_model.h"
#include "dump/cli/layouts.h"
#include "dump/cli/options.h"
#include "dump/input/reader.h"
#include "dump/render/display.h"
#include "dump/render/render.h"
#include "dump/reverse/reverse.h"
#include "dump/format/rewrite.h"
#include "lib/closeout.h"
#include "lib/colors.h"
#include "lib/messages.h"
#include "lib/output.h"

int dump_main(int argc, char** argv) {
    dump_ctl ctl;

    std::setlocale(LC_ALL, "");
    bindtextdomain(QUILLET_TEXT_DOMAIN, QUILLET_LOCALEDIR);
    textdomain(QUILLET_TEXT_DOMAIN);
    // Registered before anything is written, so that help, version, usage
    // errors and fatal messages all end through the output check.
    std::atexit(close_output_check);
    std_out().set_terminal(isatty(STDOUT_FILENO) == 1);

    if (std::strcmp(program_invocation_short_name, "ql") == 0) add_layout(ctl, LAYOUT_CANONICAL);

    int color_mode = COLOR_MODE_UNDEF;
    run_request request;
    int first_file = handle_options(ctl, argc, argv, color_mode, request);
    if (ctl.format_specs.empty()) add_layout(ctl, LAYOUT_DEFAULT);

    // Color specifiers are read only when colors are wanted, so the
    // decision comes before the model is completed.
    color_ctl_init("quillet", color_mode);
    size_formats(ctl);
    rewrite_formats(ctl);
    if (request.reverse) return reverse_dump(ctl, request.into, argv + first_file, argc - first_file);

    {
        block_reader reader(ctl, argv + first_file, argc - first_file);
        display screen(ctl);
        block_batch batch;
        while (reader.read_blocks(batch)) screen.render_batch(batch);
    }
    print_end_line(ctl);
    return ctl.exit_status;
}
