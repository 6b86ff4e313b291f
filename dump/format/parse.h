// SPDX-License-Identifier: MIT
#pragma once
// Format strings and format files into format_specs.
#include "dump/format_model.h"

// Parses one format string into a new format_spec at the end of ctl.format_specs.
// A grammar error ends the run with "bad format {%s}".
void add_format(dump_ctl& ctl, const char* format);
// Adds one format string per line of the file, skipping blank and comment
// lines. A file that cannot be opened ends the run with "can't read %s".
void add_format_file(dump_ctl& ctl, const char* path);
