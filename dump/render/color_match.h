// SPDX-License-Identifier: MIT
#pragma once
// Evaluation of a print unit's color rules.
#include <cstdint>
#include <vector>

#include "dump/format_model.h"

// The sequence of the first rule that matches the unit printed at
// cur_address over byte_count bytes, or nullptr. bytes may be nullptr (the
// end-of-data line): then only rules that compare no bytes can match.
const char* color_rules_match(uint32_t kind, const std::vector<color_rule>& rules,
                              const unsigned char* bytes, int32_t byte_count,
                              int64_t cur_address);
