// SPDX-License-Identifier: MIT
// The built-in color names and the escape sequences that switch them on.
#include <array>
#include <string_view>

#include "lib/colors.h"

namespace {

// Both members refer to string literals, so a sequence handed out stays valid for the whole run
// and is not to be freed.
struct color_name {
    std::string_view name;
    const char* sequence;
};

// Sorted by name, byte-wise, for the binary search below.
constexpr std::array<color_name, 22> builtin_colors = {{
    {"black", "\033[30m"},
    {"blink", "\033[5m"},
    {"blue", "\033[34m"},
    {"bold", "\033[1m"},
    {"brown", "\033[33m"},
    {"cyan", "\033[36m"},
    {"darkgray", "\033[1;30m"},
    {"gray", "\033[37m"},
    {"green", "\033[32m"},
    {"halfbright", "\033[2m"},
    {"lightblue", "\033[1;34m"},
    {"lightcyan", "\033[1;36m"},
    {"lightgray", "\033[37m"},
    {"lightgreen", "\033[1;32m"},
    {"lightmagenta", "\033[1;35m"},
    {"lightred", "\033[1;31m"},
    {"magenta", "\033[35m"},
    {"red", "\033[31m"},
    {"reset", "\033[0m"},
    {"reverse", "\033[7m"},
    {"white", "\033[1;37m"},
    {"yellow", "\033[1;33m"},
}};

// Evaluated at compile time. The strict comparison refuses duplicates as well as misplaced names.
constexpr bool sorted() {
    for (size_t i = 1; i < builtin_colors.size(); ++i)
        if (!(builtin_colors[i - 1].name < builtin_colors[i].name)) return false;
    return true;
}
static_assert(sorted(), "the color names must stay sorted for the binary search");

}  // namespace

// The name, if present, lies in [low, high), which shrinks until it is empty. For "red" the first
// middle is 11, "lightcyan", so low becomes 12; the next is (12 + 22) / 2 = 17, which is "red".
const char* color_name_sequence(std::string_view name) {
    size_t low = 0;
    size_t high = builtin_colors.size();
    while (low < high) {
        size_t middle = (low + high) / 2;
        int cmp = name.compare(builtin_colors[middle].name);
        if (cmp < 0)
            high = middle;
        else if (cmp > 0)
            low = middle + 1;
        else
            return builtin_colors[middle].sequence;
    }
    // Reached for an empty name too, since no entry has one.
    return nullptr;
}
