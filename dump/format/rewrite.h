// SPDX-License-Identifier: MIT
#pragma once
// Block sizing and the rewriting of conversions into print units.
#include "dump/format_model.h"

// Computes every format_spec's byte_size and ctl.block_size.
void size_formats(dump_ctl& ctl);
// Validates every conversion and builds the print units, end_unit, the
// iteration fix-up and trim positions. Color specifiers are read only when
// colors are wanted (colors.h). Every error ends the run.
void rewrite_formats(dump_ctl& ctl);
