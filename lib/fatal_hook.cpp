// SPDX-License-Identifier: MIT
// The fuzz build's fatal end: the message that err/errx would print,
// thrown instead of ending the process.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "lib/messages.h"

namespace {

std::string format_message(const char* format, va_list args) {
    char buf[512];
    std::vsnprintf(buf, sizeof buf, format, args);
    return buf;
}

}  // namespace

void fatal_err(int status, const char* format, ...) {
    const std::string system_text = std::strerror(errno);
    va_list args;
    va_start(args, format);
    std::string message = format_message(format, args);
    va_end(args);
    throw fatal_end{status, message + ": " + system_text};
}

void fatal_errx(int status, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string message = format_message(format, args);
    va_end(args);
    throw fatal_end{status, std::move(message)};
}
