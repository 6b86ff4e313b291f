// SPDX-License-Identifier: MIT
#include "lib/output.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <unistd.h>

#include "lib/alloc.h"
#include "lib/output_fields.h"

constinit output_buffer std_out_buffer;

bool output_buffer::flush() {
    bool ok = true;
    if (capture_) {
        const size_t pending = static_cast<size_t>(cur_ - buf_);
        const size_t room = capture_limit_ > capture_->size() ? capture_limit_ - capture_->size() : 0;
        capture_->append(buf_, pending < room ? pending : room);
    } else if (!failed_) {
        for (const char* p = buf_; p < cur_;) {
            ssize_t n = ::write(STDOUT_FILENO, p, static_cast<size_t>(cur_ - p));
            if (n < 0) {
                if (errno == EINTR) continue;
                failed_ = true;
                ok = false;
                break;
            }
            p += n;
        }
    }
    // After a failure the rest is dropped, as a stream drops what it cannot
    // write; the failure is reported once, at exit.
    cur_ = buf_;
    // A grown buffer is emptied now, into a capture too: the next oversized
    // reservation makes its own.
    if (big_) {
        std::free(big_);
        big_ = nullptr;
        buf_ = cur_ = storage_;
        end_ = storage_ + capacity;
    }
    return ok;
}

void output_buffer::reset() {
    std::free(big_);
    big_ = nullptr;
    buf_ = cur_ = storage_;
    end_ = storage_ + capacity;
    capture_ = nullptr;
    capture_limit_ = SIZE_MAX;
    terminal_ = false;
    failed_ = false;
}

void output_buffer::make_room(size_t n) {
    flush();
    if (static_cast<size_t>(end_ - cur_) >= n) return;
    // One reservation larger than the buffer (a huge field width, say).
    big_ = static_cast<char*>(alloc_bytes(n));
    buf_ = cur_ = big_;
    end_ = big_ + n;
}

void output_buffer::write_slow(const char* data, size_t n) {
    while (n > 0) {
        if (cur_ == end_) flush();
        size_t room = static_cast<size_t>(end_ - cur_);
        size_t k = n < room ? n : room;
        std::memcpy(cur_, data, k);
        cur_ += k;
        data += k;
        n -= k;
    }
}

void output_buffer::fill(char c, size_t n) {
    while (n > 0) {
        // A full capture keeps nothing more: a huge field costs no time there.
        if (capture_ && capture_->size() >= capture_limit_) return;
        if (cur_ == end_) flush();
        size_t room = static_cast<size_t>(end_ - cur_);
        size_t k = n < room ? n : room;
        std::memset(cur_, c, k);
        cur_ += k;
        n -= k;
    }
}

void output_buffer::printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    if (has_wide_field(format)) {
        va_list again;
        va_copy(again, args);
        if (!print_streamed(*this, format, args)) print_whole(format, again);
        va_end(again);
    } else {
        print_whole(format, args);
    }
    va_end(args);
}

void output_buffer::print_whole(const char* format, va_list args) {
    size_t room = static_cast<size_t>(end_ - cur_);
    va_list again;
    va_copy(again, args);
    int n = std::vsnprintf(cur_, room, format, args);
    if (n < 0) {
        va_end(again);
        return;
    }
    if (static_cast<size_t>(n) >= room) {
        char* p = reserve(static_cast<size_t>(n) + 1);
        std::vsnprintf(p, static_cast<size_t>(n) + 1, format, again);
    }
    va_end(again);
    cur_ += n;
}
