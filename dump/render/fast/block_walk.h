// SPDX-License-Identifier: MIT
#pragma once
// The print units one complete block prints, in order: for every format
// string, its groups up to the first one printed only at the end, each
// applied `iterations` times.
#include <cstdint>

#include "dump/format_model.h"

// Calls f(print_unit, position of its bytes in the block, trim) for each
// print of a complete block; trim says that the print is the group's last
// application of a piece with a trailing blank to leave out. Stops as soon
// as f returns false, and then returns false.
template <typename F>
bool walk_complete_block(const dump_ctl& ctl, F&& f) {
    for (const format_spec& fmt : ctl.format_specs) {
        int64_t pos = 0;
        for (const format_unit& unit : fmt.units) {
            if (unit.flags & FU_END_ONLY) break;
            if (unit.print_units.empty()) continue;
            for (int32_t it = unit.iterations; it >= 1; --it) {
                for (const print_unit& pu : unit.print_units) {
                    if (!f(pu, pos, it == 1 && pu.trim_pos != NO_POS)) return false;
                    pos += pu.byte_count;
                }
            }
        }
    }
    return true;
}
