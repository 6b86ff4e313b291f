// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>

// Parses a size argument ("16", "0x10", "4K", "1.5MiB", "2GB"). On failure
// ends the run with "%s: '%s'" (message, text) and the system's error text.
uint64_t size_arg_parse(const char* text, const char* message);
