// Placeholder until the size parser lands.
#include "lib/size_arg.h"

#include <cstdlib>

uint64_t size_arg_parse(const char* text, const char*) { return std::strtoull(text, nullptr, 0); }
