// SPDX-License-Identifier: MIT
#pragma once
// Where a run of blocks that repeat the block before them starts and ends,
// found by comparing the bytes with the same bytes one block further back:
// one vector compare covers several small blocks.
#include <cstddef>

// Bytes readable past the last block, for the compares of small blocks.
constexpr size_t repeat_scan_slack = 64;

// Over `count` consecutive blocks of `size` bytes from `blocks`: the first
// block from the second on that equals the block before it, or count.
size_t first_repeat(const unsigned char* blocks, size_t count, size_t size);
// The first block from the second on that differs from the block before
// it, or count.
size_t first_change(const unsigned char* blocks, size_t count, size_t size);
