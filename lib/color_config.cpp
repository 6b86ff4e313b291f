// SPDX-License-Identifier: MIT
// The terminal-colors.d scan: only the names of the files count. Each name
// says its type (disable, enable, scheme) and optionally the utility and the
// terminal it holds for; per type the best fitting name wins.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <string_view>

#include "lib/color_ctl.h"

namespace {

// File names longer than this are passed over, and paths and scheme names are cut to one byte
// less.
constexpr size_t PATH_BUFSZ = 4096;
constexpr const char* SYSTEM_DIR = "/etc/terminal-colors.d";

constexpr const char* type_words[] = {"disable", "enable", "scheme"};

// The index found here is also the slot in color_ctl.scores, so type_words must keep the order of
// color_conf_type. The match is exact and case-sensitive; -1 makes the scan skip the file.
int type_index(std::string_view word) {
    for (int i = 0; i < 3; ++i)
        if (word == type_words[i]) return i;
    return -1;
}

// A file name split by the grammar: [utility][@terminal].type or type.
// An absent part has a null start.
struct conf_name {
    std::string_view type;
    // These parts point into the directory entry's name and are not terminated at their end, so
    // each goes with its length and must not be used after the next readdir.
    const char* util = nullptr;
    size_t util_len = 0;
    const char* term = nullptr;
    size_t term_len = 0;
    // The score of a bare type name, just above the 0 that the scores start with.
    int score = 1;
};

conf_name split_name(const char* name) {
    conf_name parts;
    std::string_view all(name);
    size_t dot = all.rfind('.');
    if (dot == std::string_view::npos) {
        parts.type = all;
        return parts;
    }
    parts.type = all.substr(dot + 1);
    size_t at = all.find('@');
    if (at != std::string_view::npos && at < dot) {
        parts.term = name + at + 1;
        parts.term_len = dot - at - 1;
        if (at > 0) {
            parts.util = name;
            parts.util_len = at;
        }
        parts.score = parts.util ? 31 : 11;
    } else {
        parts.util = name;
        parts.util_len = dot;
        parts.score = 21;
    }
    return parts;
}

// The lengths are compared first, so a mere prefix does not match and memcmp stays within both
// texts.
bool same(const char* part, size_t len, const char* name, size_t name_len) {
    return len == name_len && std::memcmp(part, name, len) == 0;
}

struct dir_closer {
    DIR* dir;
    ~dir_closer() { closedir(dir); }
};

}  // namespace

int color_dir_scan(const char* dirname) {
    if (dirname == nullptr || color_ctl.utilname == nullptr || *color_ctl.utilname == '\0') return -EINVAL;
    bool debug = color_debug_mask & COLOR_DEBUG_CONF;
    if (debug) color_debug("CONF", "reading dir: '%s'", dirname);

    DIR* dir = opendir(dirname);
    if (dir == nullptr) return -errno;
    dir_closer closer{dir};

    const char* utilname = color_ctl.utilname;
    const char* termname = color_ctl.termname;
    size_t util_len = std::strlen(utilname);
    // Without TERM the length is 0, which rules out names with a terminal part before the null
    // termname could be compared.
    size_t term_len = termname ? std::strlen(termname) : 0;
    std::string scheme;

    // Every entry is looked at: among fitting names of equal score the one
    // listed last wins.
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (name[0] == '.') continue;
        // Some file systems do not report an entry's type, so DT_UNKNOWN has to pass too. Links
        // are taken by name, without a look at their target.
        if (entry->d_type != DT_REG && entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN) continue;
        size_t name_len = std::strlen(name);
        if (name_len == 0 || name_len > PATH_BUFSZ) continue;

        conf_name parts = split_name(name);
        int type = type_index(parts.type);
        if (type < 0) {
            if (debug) color_debug("CONF", "unknown type '%.*s'", static_cast<int>(parts.type.size()), parts.type.data());
            continue;
        }
        // A reference into the shared state: a fitting name raises the bar for the names after it.
        // Once "ls.disable" has set 21, "@xterm.disable" with 11 is dropped.
        int& current = color_ctl.scores[type];
        if (debug)
            color_debug("CONF", "item '%s': score=%d [cur: %d, name(%zu): %s, term(%zu): %s]", name, parts.score,
                        current, parts.util_len, color_debug_text(parts.util), parts.term_len,
                        color_debug_text(parts.term));
        if (parts.score < current) continue;
        if (parts.util && !same(parts.util, parts.util_len, utilname, util_len)) continue;
        // An empty terminal part fits every terminal.
        if (parts.term_len > 0 && (term_len == 0 || !same(parts.term, parts.term_len, termname, term_len)))
            continue;
        if (debug) color_debug("CONF", "setting '%s' from %d -to-> %d", type_words[type], current, parts.score);
        current = parts.score;
        // Only a scheme file's name is kept; for the other two types the score says everything. It
        // is copied because the next readdir may overwrite the entry.
        if (type == COLOR_CONF_SCHEME) scheme.assign(name, std::min(name_len, PATH_BUFSZ - 1));
    }

    if (!scheme.empty()) {
        std::string path(dirname);
        path += '/';
        path += scheme;
        color_ctl.scheme_file = std::move(path);
    }
    return 0;
}

int color_config_scan() {
    color_ctl.termname = std::getenv("TERM");

    std::string user_dir;
    bool have_user_dir = true;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"))
        user_dir = std::string(xdg) + "/terminal-colors.d";
    else if (const char* home = std::getenv("HOME"))
        user_dir = std::string(home) + "/.config/terminal-colors.d";
    else
        have_user_dir = false;
    if (user_dir.size() > PATH_BUFSZ - 1) user_dir.resize(PATH_BUFSZ - 1);

    int result;
    if (have_user_dir) {
        // A user directory that opens shuts out the system one, even when no name in it fits; the
        // two are never merged.
        result = color_dir_scan(user_dir.c_str());
        // Only a missing or forbidden user directory hands over to the
        // system one.
        if (result == -ENOENT || result == -EPERM || result == -EACCES) result = color_dir_scan(SYSTEM_DIR);
    } else {
        result = color_dir_scan(SYSTEM_DIR);
    }
    // Set whatever the result, so it tells that the scan ran, not that a directory was found.
    color_ctl.configured = true;
    return result;
}
