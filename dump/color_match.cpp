// Placeholder until color rules land.
#include "dump/color_match.h"

const char* color_rules_match(uint32_t, const std::vector<color_rule>&, const unsigned char*,
                              int32_t, int64_t) {
    return nullptr;
}
