// SPDX-License-Identifier: MIT
#pragma once
#include "dump/format_model.h"

// Handles the command line in order: layouts and format strings are added
// to ctl as their options are met; -n, -s, -v fill ctl; -L sets color_mode.
// Help, version and usage errors end the process. Returns the index of the
// first file argument in argv.
int handle_options(dump_ctl& ctl, int argc, char** argv, int& color_mode);
