// Placeholder until the color library lands.
#include "lib/colors.h"

namespace {
bool has_colors = false;
}

void color_ctl_init(const char*, int mode) { has_colors = mode == COLOR_MODE_ALWAYS; }
bool colors_wanted() { return has_colors; }
bool colors_on() { return has_colors; }
const char* color_name_sequence(std::string_view) { return nullptr; }
