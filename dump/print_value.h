#pragma once
#include <cstddef>

#include "dump/format_model.h"

// Prints one print unit once for the bytes at its block position (avail
// bytes of the block remain from there), with its color when it has rules.
// trim: this is the group's last application, so trim_pos is left out.
void print_value(dump_ctl& ctl, print_unit& unit, const unsigned char* bytes, size_t avail,
                 bool trim);
