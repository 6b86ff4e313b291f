// SPDX-License-Identifier: MIT
#pragma once
// Memory that cannot be obtained ends the run at once with
// "cannot allocate %zu bytes" and the system's text for ENOMEM.
// The C++ allocation functions, aligned ones included, are replaced to fail
// the same way, so model records and texts held in standard containers need
// no checks of their own.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Zero-filled memory for count * size bytes; free with std::free.
void* alloc_zeroed(size_t count, size_t size);
// Uninitialised memory; free with std::free.
void* alloc_bytes(size_t size);
// The size is printed whole, also where it does not fit in size_t.
[[noreturn]] void alloc_failed(uint64_t size);

// A copy of a text piece; failing, it ends the run with
// "cannot duplicate string".
std::string dup_text(std::string_view text);

// Test hook: from now on every request of more than `bytes` bytes fails as
// if memory were exhausted. Not reachable from the command line.
void alloc_fail_above(size_t bytes);
