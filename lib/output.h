// SPDX-License-Identifier: MIT
#pragma once
// One buffered writer over standard output. Every byte the program prints on
// standard output goes through it; it is flushed and checked once at exit
// (see closeout.h), and after every block when standard output is a terminal.
#include <cstddef>
#include <cstdint>
#include <cstdarg>
#include <cstring>
#include <string>
#include <string_view>

class output_buffer {
public:
    static constexpr size_t capacity = 1 << 17;

    constexpr output_buffer() = default;

    // Room for at least n more bytes; the caller writes through the pointer
    // and then calls commit() with the end of what it wrote.
    char* reserve(size_t n) {
        if (static_cast<size_t>(end_ - cur_) < n) make_room(n);
        return cur_;
    }
    void commit(char* new_cur) { cur_ = new_cur; }

    void write(const char* data, size_t n) {
        if (static_cast<size_t>(end_ - cur_) < n) {
            write_slow(data, n);
            return;
        }
        std::memcpy(cur_, data, n);
        cur_ += n;
    }
    void write(std::string_view s) { write(s.data(), s.size()); }
    void put(char c) { *reserve(1) = c; ++cur_; }
    // n copies of c, in pieces of at most the buffer's size.
    void fill(char c, size_t n);
    // printf-style formatting straight into the buffer. Fields wider than
    // whole_field_limit (output_fields.h) are streamed: no field needs
    // memory in proportion to its width or precision.
    void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Writes out what is buffered. Returns false on a write error; the error
    // code is kept in errno and remembered (see failed()).
    bool flush();
    // Flushes when standard output is a terminal, so interactive use shows
    // each line as it comes.
    void flush_if_terminal() {
        if (terminal_ && cur_ != buf_) flush();
    }
    void set_terminal(bool on) { terminal_ = on; }
    bool is_terminal() const { return terminal_; }

    // An earlier write failed: the analogue of a stream's error indicator.
    bool failed() const { return failed_; }

    // Back to the state at start: nothing pending, no capture, no failure,
    // no terminal. For harnesses that run many inputs in one process, where
    // a fatal end may have left a capture open.
    void reset();

    // What f writes, returned instead of written (pending output goes
    // first to where it was going). Captures nest. Past `limit` bytes the
    // rest is dropped: the result is then limit + 1 bytes long, so that a
    // caller that only wants short outputs learns that it was longer
    // without holding all of it.
    template <typename F>
    std::string capture(F&& f, size_t limit = SIZE_MAX - 1) {
        flush();
        std::string captured;
        std::string* outer = capture_;
        const size_t outer_limit = capture_limit_;
        capture_ = &captured;
        capture_limit_ = limit < SIZE_MAX ? limit + 1 : SIZE_MAX;
        f();
        flush();
        capture_ = outer;
        capture_limit_ = outer_limit;
        return captured;
    }
    // Ends every capture and drops what it held: a run that ends while a
    // capture is open (a fatal message) must not write into it again.
    void drop_captures() {
        if (!capture_) return;
        capture_ = nullptr;
        capture_limit_ = SIZE_MAX;
        cur_ = buf_;
    }

private:
    void make_room(size_t n);
    void print_whole(const char* format, va_list args);
    void write_slow(const char* data, size_t n);

    char* buf_ = storage_;
    char* cur_ = storage_;
    char* end_ = storage_ + capacity;
    char* big_ = nullptr;  // grown buffer for a single oversized reservation
    std::string* capture_ = nullptr;
    size_t capture_limit_ = SIZE_MAX;
    bool terminal_ = false;
    bool failed_ = false;
    alignas(64) char storage_[capacity] = {};
};

// The writer for standard output. Constant-initialised and trivially
// destroyed, so that it is usable from the first line of main to the last
// exit handler.
extern output_buffer std_out_buffer;
inline output_buffer& std_out() { return std_out_buffer; }
