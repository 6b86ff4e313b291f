// SPDX-License-Identifier: MIT
#pragma once
// Color specifiers "_L[...]" after a conversion.
#include <string>

#include "dump/format_model.h"

// Parses (colors wanted) or skips (colors not wanted) the specifier whose
// "_L" starts at text[pos]; text is the whole format_unit text. Sets
// unit.colors when the specifier yields rules. Returns the position just
// past the specifier's last ']', where rewriting continues. Errors end the run.
size_t parse_color_spec(print_unit& unit, const std::string& text, size_t pos);
