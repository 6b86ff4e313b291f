// SPDX-License-Identifier: MIT
#include "lib/closeout.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "lib/messages.h"
#include "lib/output.h"

namespace {

// The descriptor behind the stream must still be valid: a dup and a close of
// the duplicate tell, without touching the descriptor itself.
bool descriptor_ok(int fd) {
    if (fd < 0) return false;
    int copy = dup(fd);
    if (copy < 0) return false;
    return close(copy) == 0;
}

bool stdout_ok() {
    errno = 0;
    output_buffer& out = std_out();
    if (out.failed()) return false;
    if (!out.flush()) return false;
    if (std::ferror(stdout) || std::fflush(stdout) != 0) return false;
    return descriptor_ok(STDOUT_FILENO);
}

bool stderr_ok() {
    errno = 0;
    if (std::ferror(stderr) || std::fflush(stderr) != 0) return false;
    return descriptor_ok(fileno(stderr));
}

}  // namespace

void close_output_check() {
    std_out().drop_captures();
    if (!stdout_ok()) {
        // A missing descriptor or a reader that went away at the final flush
        // is no failure of ours.
        if (errno != EBADF && errno != EPIPE) {
            if (errno == 0)
                warnx("%s", _("write error"));
            else
                warn("%s", _("write error"));
            _exit(EXIT_FAILURE);
        }
    }
    if (!stderr_ok() && errno != EBADF) _exit(EXIT_FAILURE);
}
