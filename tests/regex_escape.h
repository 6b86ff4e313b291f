// SPDX-License-Identifier: MIT
#pragma once
// A text as a POSIX extended regular expression matching it literally, for
// death tests that assert exact messages.
#include <cstring>
#include <string>

inline std::string regex_escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (std::strchr("{}()[].*+?|\\^$", c) != nullptr) out += '\\';
        out += c;
    }
    return out;
}
