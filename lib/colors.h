// SPDX-License-Identifier: MIT
#pragma once
// Terminal colors: the decision whether output is colored, made once.
#include <string_view>

enum color_mode_t : int {
    COLOR_MODE_AUTO = 0,
    COLOR_MODE_NEVER = 1,
    COLOR_MODE_ALWAYS = 2,
    COLOR_MODE_UNDEF = 3,
};

inline constexpr char COLOR_RESET[] = "\033[0m";

// Decides has_colors for the run from the requested mode, the terminal on
// standard output and the terminal-colors.d configuration. A caller that
// already asked whether standard output is a terminal passes the answer
// (1 or 0) in stdout_terminal; -1 asks again. Without `specifiers` (no
// format holds a color specifier) the decision would change nothing, and
// neither the terminal's database nor the configuration is read, unless
// the decision is to be shown (TERMINAL_COLORS_DEBUG).
void color_ctl_init(const char* utilname, int mode, int stdout_terminal = -1, bool specifiers = true);
// has_colors: color specifiers are parsed and rules evaluated.
bool colors_wanted();
// has_colors set and disabled clear: escape sequences are written.
bool colors_on();
// The escape sequence of a built-in color name, or nullptr.
const char* color_name_sequence(std::string_view name);
