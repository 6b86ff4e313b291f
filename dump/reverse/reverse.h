// SPDX-License-Identifier: MIT
#pragma once
// -r: the dump text of the files (or standard input) back into bytes, for
// the layout of the complete model `ctl`; to standard output, or into the
// file of --into. Returns the exit status; a text that does not fit ends
// the run with a message that says where.
#include <optional>
#include <string>

#include "dump/format_model.h"

int reverse_dump(dump_ctl& ctl, const std::optional<std::string>& into, char* const* files, int count);
