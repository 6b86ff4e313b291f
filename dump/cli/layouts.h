// SPDX-License-Identifier: MIT
#pragma once
// The built-in layouts: the canned layouts of the options, the canonical
// layout of the alias name and the default layout.
#include "dump/format_model.h"

enum layout_id { LAYOUT_ONE_BYTE_OCTAL, LAYOUT_ONE_BYTE_CHAR, LAYOUT_CANONICAL,
                 LAYOUT_TWO_BYTES_DECIMAL, LAYOUT_TWO_BYTES_OCTAL, LAYOUT_TWO_BYTES_HEX,
                 LAYOUT_DEFAULT };

void add_layout(dump_ctl& ctl, layout_id layout);
