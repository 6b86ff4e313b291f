#pragma once
// The input stream: file arguments (or standard input) read as one stream,
// with the skip, the length limit and the squeezing of repeated blocks.
#include "dump/format_model.h"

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

private:
    struct state;
    state* s_;
};
