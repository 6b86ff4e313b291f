// SPDX-License-Identifier: MIT
#pragma once
#include <optional>
#include <string>

#include "dump/format_model.h"

// What the run does besides the dump model: -r turns a dump back into
// bytes, written to standard output or, with --into, into that file.
struct run_request {
    bool reverse = false;
    std::optional<std::string> into;
};

// Handles the command line in order: layouts and format strings are added
// to ctl as their options are met; -n, -s, -v, --endian fill ctl; -L sets
// color_mode; -r and --into fill request. Help, version and usage errors end
// the process. Returns the index of the first file argument in argv.
int handle_options(dump_ctl& ctl, int argc, char** argv, int& color_mode, run_request& request);
