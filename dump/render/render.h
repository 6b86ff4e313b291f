// SPDX-License-Identifier: MIT
#pragma once
#include "dump/format_model.h"

// Applies every format_spec to one block (ctl.block_size bytes at
// ctl.cur_address), padding what lies past the end of the data;
// cur_address is unchanged on return. This is the reference walk.
void render_block(dump_ctl& ctl, const unsigned char* block);
// Prints the %_A group once with the end offset, after the input has ended.
void print_end_line(dump_ctl& ctl);
