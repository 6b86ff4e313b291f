// SPDX-License-Identifier: MIT
// The size parser: any text gives a count or the fatal message, never a
// crash; a whole number with a unit suffix gives exactly the number times
// the unit.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lib/messages.h"
#include "lib/size_arg.h"

namespace {

__extension__ typedef unsigned __int128 wide_t;

// The value of "DIGITS[SUFFIX]" (decimal, no leading zero, optional
// leading white space), or false for any other form or when it does not
// fit in 64 bits.
bool plain_value(const std::string& text, uint64_t& value) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i == text.size() || text[i] < '1' || text[i] > '9') return false;
    wide_t v = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        v = v * 10 + static_cast<unsigned>(text[i] - '0');
        if (v > UINT64_MAX) return false;
    }
    const std::string suffix = text.substr(i);
    if (!suffix.empty()) {
        const char* letters = "KMGTPEZY";
        const char* hit = suffix[0] ? std::strchr(letters, std::toupper(static_cast<unsigned char>(suffix[0]))) : nullptr;
        if (!hit) return false;
        const std::string rest = suffix.substr(1);
        unsigned base;
        if (rest.empty() || rest == "iB" || rest == "ib") base = 1024;
        else if (rest == "B" || rest == "b") base = 1000;
        else return false;
        for (long k = 0; k <= hit - letters; ++k) {
            v *= base;
            if (v > UINT64_MAX) return false;
        }
    }
    value = static_cast<uint64_t>(v);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string text(reinterpret_cast<const char*>(bytes), strnlen(reinterpret_cast<const char*>(bytes), size));
    uint64_t got;
    try {
        got = size_arg_parse(text.c_str(), "failed to parse size");
    } catch (const fatal_end&) {
        uint64_t want;
        if (plain_value(text, want)) {
            std::fprintf(stderr, "\"%s\" refused, expected %llu\n", text.c_str(), static_cast<unsigned long long>(want));
            std::abort();
        }
        return 0;
    }
    uint64_t want;
    if (plain_value(text, want) && got != want) {
        std::fprintf(stderr, "\"%s\" gave %llu, expected %llu\n", text.c_str(), static_cast<unsigned long long>(got),
                     static_cast<unsigned long long>(want));
        std::abort();
    }
    return 0;
}
