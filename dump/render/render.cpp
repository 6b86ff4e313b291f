// SPDX-License-Identifier: MIT
#include "dump/render/render.h"

#include <cstring>

#include "dump/render/color_match.h"
#include "dump/render/print_value.h"
#include "lib/colors.h"
#include "lib/output.h"

namespace {

// A conversion past the end of the data prints blanks of its width from
// now on: the conversion becomes "s" of an empty string, without the flags
// that would change what blanks look like.
void make_padding(print_unit& unit) {
    unit.kind = PRINT_PAD;
    unit.text.resize(unit.conv_pos + 1);
    unit.text[unit.conv_pos] = 's';
    size_t pct = unit.text.find('%');
    if (pct == std::string::npos) return;
    size_t run = 0;
    while (pct + 1 + run < unit.conv_pos && std::strchr(" -0+#", unit.text[pct + 1 + run]))
        ++run;
    unit.text.erase(pct + 1, run);
    unit.conv_pos -= run;
}

}  // namespace

void render_block(dump_ctl& ctl, const unsigned char* block) {
    const int64_t block_size = ctl.block_size;
    const int64_t block_address = ctl.cur_address;
    for (format_spec& fmt : ctl.format_specs) {
        int64_t pos = 0;
        for (format_unit& unit : fmt.units) {
            if (unit.flags & FU_END_ONLY) break;
            if (unit.print_units.empty()) continue;  // however often it is repeated
            for (int32_t left = unit.iterations; left > 0; --left) {
                for (print_unit& pu : unit.print_units) {
                    if (ctl.end_address != 0 && ctl.cur_address >= ctl.end_address &&
                        !(pu.kind & (PRINT_TEXT | PRINT_PAD)))
                        make_padding(pu);
                    // Units never reach past the block; should one do so,
                    // it sees no bytes rather than memory beyond it.
                    int64_t at = pos < block_size ? pos : block_size;
                    print_value(ctl, pu, block + at, static_cast<size_t>(block_size - at),
                                left == 1 && pu.trim_pos != NO_POS);
                    ctl.cur_address += pu.byte_count;
                    pos += pu.byte_count;
                }
            }
        }
        ctl.cur_address = block_address;
    }
}

void print_end_line(dump_ctl& ctl) {
    if (!ctl.end_unit) return;
    if (ctl.end_address == 0) {
        if (ctl.cur_address == 0) return;
        ctl.end_address = ctl.cur_address;
    }
    for (const print_unit& pu : ctl.end_unit->print_units) {
        // There are no data bytes here; the rules see the offset the reader
        // left, not the one printed.
        const char* seq = nullptr;
        if (colors_wanted() && !pu.colors.empty())
            seq = color_rules_match(pu.kind, pu.colors, nullptr, pu.byte_count, ctl.cur_address);
        const bool colored = seq && colors_on();
        if (colored) std_out().write(seq, std::strlen(seq));
        if (pu.kind == PRINT_ADDRESS)
            std_out().printf(pu.text.c_str(), static_cast<long long>(ctl.end_address));
        else if (pu.kind == PRINT_TEXT)
            std_out().write(pu.text);
        if (colored) std_out().write(COLOR_RESET, sizeof COLOR_RESET - 1);
    }
}
