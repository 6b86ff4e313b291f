// SPDX-License-Identifier: MIT
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "dump/format_model.h"

// Prints one print unit once for the bytes at its block position (avail
// bytes of the block remain from there), with its color when it has rules.
// trim: this is the group's last application, so trim_pos is left out.
void print_value(dump_ctl& ctl, print_unit& unit, const unsigned char* bytes, size_t avail,
                 bool trim);

// What print_value prints for a one-byte unit, for each of the 256 byte
// values: the tables of the fast path are made by the printer itself, so
// they hold exactly what it prints, in the locale of the run. Empty when an
// output is longer than max_len: a table pays only for short entries, and
// of the one long output that tells so no more than max_len + 1 bytes are
// kept (a field may be a billion bytes wide).
std::vector<std::string> print_each_byte(dump_ctl& ctl, const print_unit& unit, size_t max_len);
