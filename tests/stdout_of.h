// SPDX-License-Identifier: MIT
#pragma once
// What f writes on standard output, taken from the file descriptor. The
// writer's own capture cannot be used around the compiled path: compiling
// captures the reference printer's output for its tables, and captures do
// not nest.
#include <cstdio>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "lib/output.h"

template <typename F>
std::string stdout_of(F&& f) {
    std_out().flush();
    std::FILE* tmp = std::tmpfile();
    if (!tmp) throw std::runtime_error("no temporary file");
    const int saved = dup(STDOUT_FILENO);
    dup2(fileno(tmp), STDOUT_FILENO);
    f();
    std_out().flush();
    dup2(saved, STDOUT_FILENO);
    close(saved);
    std::string out;
    std::rewind(tmp);
    char buf[65536];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, tmp)) > 0;) out.append(buf, n);
    std::fclose(tmp);
    return out;
}
