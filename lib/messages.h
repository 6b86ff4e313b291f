// SPDX-License-Identifier: MIT
#pragma once
// Message conventions: fatal errors and warnings go through <err.h>
// (err, errx, warn, warnx), prefixed with the short invocation name.
// Translatable texts are looked up through _().
#include <err.h>
#include <libintl.h>

#define _(text) gettext(text)

#ifdef QUILLET_FUZZ
// The fuzz build runs many inputs in one process: a fatal end throws
// fatal_end (lib/fatal_hook.cpp) instead of exiting, with the message it
// would have printed, so that the harness can go on with the next input.
#include <string>

struct fatal_end {
    int status;
    std::string message;  // without the invocation name
};

[[noreturn]] void fatal_err(int status, const char* format, ...) __attribute__((format(printf, 2, 3)));
[[noreturn]] void fatal_errx(int status, const char* format, ...) __attribute__((format(printf, 2, 3)));
#define err(...) fatal_err(__VA_ARGS__)
#define errx(...) fatal_errx(__VA_ARGS__)
#endif
