// SPDX-License-Identifier: MIT
#pragma once
// The process-wide color state behind lib/colors.h, with the library's
// debug channel and the configuration scan. Only the color library and its
// tests include this header.
#include <cstdint>
#include <optional>
#include <string>

// Debug mask bits, from TERMINAL_COLORS_DEBUG.
constexpr uint32_t COLOR_DEBUG_INIT = 0x2;       // mask read from the environment
constexpr uint32_t COLOR_DEBUG_CONF = 0x4;       // configuration, terminal check, dump
constexpr uint32_t COLOR_DEBUG_SCHEME = 0x8;     // release at exit
constexpr uint32_t COLOR_DEBUG_NOADDR = 0x1000000;  // privileged process: no addresses
constexpr uint32_t COLOR_DEBUG_ALL = 0xffff;

// Configuration-file types, in score index order.
enum color_conf_type : int { COLOR_CONF_DISABLE = 0, COLOR_CONF_ENABLE = 1, COLOR_CONF_SCHEME = 2 };

struct color_ctl_t {
    const char* utilname = nullptr;  // not owned
    const char* termname = nullptr;  // not owned; from TERM at the start of the scan
    std::optional<std::string> scheme_file;
    int mode = 0;  // color_mode_t; the record starts zeroed, that is auto
    bool has_colors = false;
    bool disabled = false;       // nothing sets it
    bool cs_configured = false;  // nothing sets it
    bool configured = false;     // the configuration directories were read
    int scores[3] = {0, 0, 0};
};

extern color_ctl_t color_ctl;
extern uint32_t color_debug_mask;

// One line on standard error: "<pid>: termcolors: <channel>: <message>".
// Callers test the channel's bit first.
void color_debug(const char* channel, const char* format, ...) __attribute__((format(printf, 2, 3)));

// 1 when the terminal on standard output can show colors.
int terminal_color_ready();
// The whole color state on standard output.
void color_ctl_dump();
// Frees the state at exit (registered by color_ctl_init only when the
// configuration decided the mode).
void color_ctl_release();

// Reads the user's terminal-colors.d, or the system one when the user's is
// missing or forbidden. 0 or a negated error number.
int color_config_scan();
// Scores the file names of one directory against utilname and termname.
// 0, -EINVAL, -ENOMEM or the negated error of opening the directory.
int color_dir_scan(const char* dir);

// The text shown for an absent string in debug output.
inline const char* color_debug_text(const char* s) { return s ? s : "(null)"; }
