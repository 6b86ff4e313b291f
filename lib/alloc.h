// SPDX-License-Identifier: MIT
#pragma once
// Memory that cannot be obtained ends the run at once with
// "cannot allocate %zu bytes" and the system's text for ENOMEM.
// The C++ allocation functions are replaced to fail the same way, so model
// records and texts held in standard containers need no checks of their own.
#include <cstddef>

// Zero-filled memory for count * size bytes; free with std::free.
void* alloc_zeroed(size_t count, size_t size);
// Uninitialised memory; free with std::free.
void* alloc_bytes(size_t size);
[[noreturn]] void alloc_failed(size_t size);
