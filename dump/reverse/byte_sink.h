// SPDX-License-Identifier: MIT
#pragma once
// Where the bytes read back go: standard output, in order, or a file
// patched in place. The file is changed only once the whole dump has been
// read: until then the bytes wait in a temporary file, so that memory stays
// the same for a dump of any size.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class byte_sink {
public:
    virtual ~byte_sink() = default;
    // n bytes for the offset given.
    virtual void write(int64_t offset, const unsigned char* bytes, size_t n) = 0;
    // The same block of `size` bytes `times` times, from offset on.
    virtual void repeat(int64_t offset, const unsigned char* block, size_t size, uint64_t times) = 0;
    // The whole dump was read and found good.
    virtual void finish() {}
};

std::unique_ptr<byte_sink> stdout_sink();
std::unique_ptr<byte_sink> into_sink(const std::string& path);
