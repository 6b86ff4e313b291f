// SPDX-License-Identifier: MIT
// The color decision of a run, the library's debug channel, its dump and
// its release at exit.
#include "lib/colors.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "lib/color_ctl.h"
#include "lib/output.h"

// The terminal database header defines macros for every capability name
// (lines, columns, ...); it is included here only, last, and nothing of this
// file uses such a name.
#include <term.h>

color_ctl_t color_ctl;
uint32_t color_debug_mask = 0;

namespace {

const char* const mode_names[] = {"auto", "never", "always", "undefined"};

void read_debug_mask() {
    if (color_debug_mask & COLOR_DEBUG_INIT) return;
    const char* text = std::getenv("TERMINAL_COLORS_DEBUG");
    if (text == nullptr) {
        color_debug_mask = 0;
        return;
    }
    char* rest = nullptr;
    unsigned long value = std::strtoul(text, &rest, 0);
    // A number directly followed by "all" counts as "all"; any other
    // trailing text is ignored.
    color_debug_mask = std::strcmp(rest, "all") == 0 ? COLOR_DEBUG_ALL : static_cast<uint32_t>(value);
}

bool privileged() { return getuid() != geteuid() || getgid() != getegid(); }

// has_colors for the requested mode; sets color_ctl.mode.
bool decide(int requested, int stdout_terminal) {
    if (requested == COLOR_MODE_ALWAYS) {
        color_ctl.mode = COLOR_MODE_ALWAYS;
        return true;
    }
    if (stdout_terminal < 0) stdout_terminal = isatty(STDOUT_FILENO) == 1 ? 1 : 0;
    if (stdout_terminal != 1 || requested == COLOR_MODE_NEVER) {
        color_ctl.mode = COLOR_MODE_NEVER;
        return false;
    }
    if (requested == COLOR_MODE_AUTO) {
        color_ctl.mode = COLOR_MODE_AUTO;
        return terminal_color_ready() == 1;
    }
    // Undefined: the terminal first, the configuration only if it is ready.
    if (terminal_color_ready() != 1) {
        color_ctl.mode = COLOR_MODE_UNDEF;
        return false;
    }
    if (color_config_scan() != 0) {
        color_ctl.mode = COLOR_MODE_AUTO;
        return true;
    }
    std::atexit(color_ctl_release);
    // A tie counts for enable.
    if (color_ctl.scores[COLOR_CONF_DISABLE] > color_ctl.scores[COLOR_CONF_ENABLE]) {
        color_ctl.mode = COLOR_MODE_NEVER;
        return false;
    }
    color_ctl.mode = COLOR_MODE_AUTO;
    return true;
}

}  // namespace

void color_ctl_init(const char* utilname, int mode, int stdout_terminal, bool specifiers) {
    color_ctl.utilname = utilname;
    read_debug_mask();
    if (color_debug_mask != 0 && privileged()) {
        color_debug_mask |= COLOR_DEBUG_NOADDR;
        std::fprintf(stderr, "%d: %s: don't print memory addresses (SUID executable).\n",
                     static_cast<int>(getpid()), "termcolors");
    }
    color_debug_mask |= COLOR_DEBUG_INIT;
    color_ctl.has_colors = (specifiers || (color_debug_mask & ~COLOR_DEBUG_INIT) != 0) && decide(mode, stdout_terminal);
    if (color_debug_mask & COLOR_DEBUG_CONF) color_ctl_dump();
}

bool colors_wanted() { return color_ctl.has_colors; }
bool colors_on() { return color_ctl.has_colors && !color_ctl.disabled; }

int terminal_color_ready() {
    int status = 0;
    int colors = -1;
    // With a status location the set-up neither prints nor exits; 0 is
    // success (the curses OK).
    if (setupterm(nullptr, STDOUT_FILENO, &status) == 0) {
        if (status == 1) colors = tigetnum("colors");
        // Nothing needs the entry after this check.
        del_curterm(cur_term);
    }
    bool ready = status == 1 && colors > 1;
    if (color_debug_mask & COLOR_DEBUG_CONF) {
        if (ready)
            color_debug("CONF", "terminal is ready (supports %d colors)", colors);
        else
            color_debug("CONF", "terminal is NOT ready (no colors)");
    }
    return ready ? 1 : 0;
}

void color_debug(const char* channel, const char* format, ...) {
    std::fprintf(stderr, "%d: %s: %8s: ", static_cast<int>(getpid()), "termcolors", channel);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
}

void color_ctl_dump() {
    output_buffer& out = std_out();
    out.write("Colors:\n");
    out.printf("\tutilname = '%s'\n", color_debug_text(color_ctl.utilname));
    out.printf("\ttermname = '%s'\n", color_debug_text(color_ctl.termname));
    out.printf("\tscheme file = '%s'\n",
               color_debug_text(color_ctl.scheme_file ? color_ctl.scheme_file->c_str() : nullptr));
    out.printf("\tmode = %s\n", mode_names[color_ctl.mode]);
    out.printf("\thas_colors = %d\n", color_ctl.has_colors ? 1 : 0);
    out.printf("\tdisabled = %d\n", color_ctl.disabled ? 1 : 0);
    out.printf("\tconfigured = %d\n", color_ctl.configured ? 1 : 0);
    out.printf("\tcs configured = %d\n", color_ctl.cs_configured ? 1 : 0);
    out.put('\n');
    out.printf("\tscore %s = %d\n", "disable", color_ctl.scores[COLOR_CONF_DISABLE]);
    out.printf("\tscore %s = %d\n", "enable", color_ctl.scores[COLOR_CONF_ENABLE]);
    out.printf("\tscore %s = %d\n", "scheme", color_ctl.scores[COLOR_CONF_SCHEME]);
    out.put('\n');
    out.put('\n');
}

void color_ctl_release() {
    if (color_debug_mask & COLOR_DEBUG_SCHEME) color_debug("SCHEME", "free scheme");
    color_ctl.scheme_file.reset();
    color_ctl.utilname = nullptr;
    color_ctl.termname = nullptr;
    color_ctl.mode = COLOR_MODE_UNDEF;
    for (int& score : color_ctl.scores) score = 0;
}
