// SPDX-License-Identifier: MIT
#pragma once
// The input stream: file arguments (or standard input) read as one stream,
// with the skip, the length limit and the squeezing of repeated blocks.
#include <cstddef>
#include <vector>

#include "dump/format_model.h"

// Consecutive blocks handed over together: `count` blocks of block_size
// bytes from `blocks`, the first at ctl.cur_address. Runs of blocks that
// repeat the one before are squeezed inside the batch: `shown` lists the
// runs to render, in order, and a "*" line goes between each two of them
// and, with `ends_squeezed`, after the last.
struct block_batch {
    struct run {
        size_t first;
        size_t count;
    };
    const unsigned char* blocks = nullptr;
    size_t count = 0;
    std::vector<run> shown;
    bool ends_squeezed = false;
};

class block_reader {
public:
    // files: the file arguments (possibly none). Nothing is opened yet.
    block_reader(dump_ctl& ctl, char* const* files, int count);
    ~block_reader();
    block_reader(const block_reader&) = delete;
    block_reader& operator=(const block_reader&) = delete;

    // The next block to render, ctl.block_size bytes valid until the next
    // call, with ctl.cur_address at its first byte; nullptr once the input
    // has ended. Prints "*" for a run of squeezed blocks.
    const unsigned char* read_block();
    // The next block as read_block does it, with the complete blocks
    // buffered after it; false once the input has ended. The caller leaves
    // ctl.cur_address at the offset of the batch's last block before the
    // next call. Squeezes the same blocks as read_block would.
    bool read_blocks(block_batch& batch);

private:
    bool next_input();
    bool drop_skip();
    bool fill();
    void compact();
    void cover(size_t upto);
    void drain_inputs();
    void finish();
    void close_input();

    dump_ctl& ctl_;
    char* const* files_;
    int count_;
    int arg_ = 0;             // next file argument to take up
    bool taken_ = false;      // some input has been taken up
    bool exhausted_ = true;   // the current input is used up (or none is open)
    bool started_ = false;    // the first block was asked for
    bool ended_ = false;      // the end was reported; buffers are gone
    bool beyond_max_ = false;  // the input goes on past the largest offset
    int fd_;                  // the input stream; -1 after a failed open
    bool owned_ = false;      // fd_ was opened here
    const char* name_ = "stdin";

    // Input is read in large chunks into data_; blocks are handed out from
    // there. spare_ (one block) keeps the last rendered block when data_ is
    // compacted while holding it.
    unsigned char* data_ = nullptr;
    unsigned char* spare_ = nullptr;
    size_t cap_ = 0;
    size_t pos_ = 0;  // first byte not yet handed out
    size_t end_ = 0;  // end of the bytes read
    size_t clean_ = 0;  // data_ below this has been written: read or zeroed
    const unsigned char* prev_ = nullptr;  // the last rendered block
};
