// SPDX-License-Identifier: MIT
#pragma once
// The dump text: the files in order (or standard input) as one text, read
// into a window that slides along it, so that a text of any length is read
// in the same memory. Positions are offsets in the whole text; a position
// is told as the input's name, its line and its column.
#include <cstdint>
#include <string>
#include <vector>

#include "dump/reverse/block_match.h"

class text_input {
public:
    text_input(char* const* files, int count);
    ~text_input();
    text_input(const text_input&) = delete;
    text_input& operator=(const text_input&) = delete;

    text_span view() const { return {buf_, buf_ + len_, eof_}; }
    const char* ptr(int64_t pos) const { return buf_ + (pos - base_); }
    int64_t pos(const char* p) const { return base_ + (p - buf_); }
    // Reads more of the text; the bytes before keep_from are no longer
    // needed. False when the text has ended (nothing more was read).
    bool read_more(int64_t keep_from);
    // Makes at least want bytes from `from` available, or all there are.
    void ensure(int64_t from, size_t want) {
        while (!eof_ && base_ + static_cast<int64_t>(len_) - from < static_cast<int64_t>(want)) read_more(from);
    }

    struct location {
        std::string name;
        long long line, column;
    };
    location locate(int64_t pos) const;

private:
    struct input_start {
        int64_t pos;
        std::string name;
    };
    bool open_next();
    // Line counting over [from, to), from the state given.
    void advance(int64_t from, int64_t to, size_t& file, long long& line, int64_t& line_start) const;

    char* const* files_;
    int count_;
    int next_ = 0;
    int fd_ = -1;
    bool eof_ = false;
    std::vector<input_start> starts_;
    char* buf_ = nullptr;
    size_t cap_ = 0, len_ = 0;
    int64_t base_ = 0;  // text offset of buf_[0]
    // Where the window starts: which input, its line, where that line starts.
    size_t file_ = 0;
    long long line_ = 1;
    int64_t line_start_ = 0;
};
