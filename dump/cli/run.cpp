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
#include "dump/render/ordered_display.h"
#include "dump/render/render.h"
#include "dump/reverse/reverse.h"
#include "dump/format/rewrite.h"
#include "lib/closeout.h"
#include "lib/colors.h"
#include "lib/messages.h"
#include "lib/output.h"

namespace {

// The environment variables of every locale category.
const char* const category_variables[] = {"LC_CTYPE",   "LC_NUMERIC",   "LC_TIME",      "LC_COLLATE",
                                          "LC_MONETARY", "LC_MESSAGES", "LC_PAPER",     "LC_NAME",
                                          "LC_ADDRESS",  "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};

// Whether every category takes its locale from the same name: LC_ALL, else
// its own variable, else LANG, an empty value counting as none.
bool one_locale_name() {
    const char* all = std::getenv("LC_ALL");
    if (all && *all) return true;
    const char* lang = std::getenv("LANG");
    if (!lang) lang = "";
    const char* first = nullptr;
    for (const char* variable : category_variables) {
        const char* name = std::getenv(variable);
        if (!name || !*name) name = lang;
        if (!first) first = name;
        else if (std::strcmp(first, name) != 0) return false;
    }
    return true;
}

// The program reads character classes, the decimal point and messages;
// loading the other categories costs a file open each and changes
// nothing. Under names that differ, all are set together as before: a
// category whose locale is missing then leaves every one in "C".
void set_locale() {
    if (!one_locale_name()) {
        std::setlocale(LC_ALL, "");
        return;
    }
    if (std::setlocale(LC_CTYPE, "") == nullptr) return;
    std::setlocale(LC_NUMERIC, "");
    std::setlocale(LC_MESSAGES, "");
}

// Whether a format holds a color specifier; without one, whether colors
// are on changes nothing that is printed.
bool color_specifiers(const dump_ctl& ctl) {
    for (const format_spec& fmt : ctl.format_specs)
        for (const format_unit& unit : fmt.units)
            if (unit.text.find("_L") != std::string::npos) return true;
    return false;
}

}  // namespace

int dump_main(int argc, char** argv) {
    dump_ctl ctl;

    set_locale();
    bindtextdomain(QUILLET_TEXT_DOMAIN, QUILLET_LOCALEDIR);
    textdomain(QUILLET_TEXT_DOMAIN);
    // Registered before anything is written, so that help, version, usage
    // errors and fatal messages all end through the output check.
    std::atexit(close_output_check);
    const bool terminal = isatty(STDOUT_FILENO) == 1;
    std_out().set_terminal(terminal);

    if (std::strcmp(program_invocation_short_name, "ql") == 0) add_layout(ctl, LAYOUT_CANONICAL);

    int color_mode = COLOR_MODE_UNDEF;
    run_request request;
    int first_file = handle_options(ctl, argc, argv, color_mode, request);
    if (ctl.format_specs.empty()) add_layout(ctl, LAYOUT_DEFAULT);

    // Color specifiers are read only when colors are wanted, so the
    // decision comes before the model is completed.
    color_ctl_init("quillet", color_mode, terminal ? 1 : 0, color_specifiers(ctl));
    size_formats(ctl);
    rewrite_formats(ctl);
    if (request.reverse) return reverse_dump(ctl, request.into, argv + first_file, argc - first_file);

    {
        block_reader reader(ctl, argv + first_file, argc - first_file);
        ordered_display screen(ctl);
        block_batch batch;
        while (reader.read_blocks(batch)) screen.render_batch(batch);
    }
    print_end_line(ctl);
    return ctl.exit_status;
}
