// Placeholder until the reader lands.
#include "dump/reader.h"

struct block_reader::state {};
block_reader::block_reader(dump_ctl&, char* const*, int) : s_(nullptr) {}
block_reader::~block_reader() = default;
const unsigned char* block_reader::read_block() { return nullptr; }
