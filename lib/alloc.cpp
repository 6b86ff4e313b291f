// SPDX-License-Identifier: MIT
#include "lib/alloc.h"

#include <cerrno>
#include <cstdlib>
#include <new>

#include "lib/messages.h"

void alloc_failed(size_t size) {
    errno = ENOMEM;
    err(EXIT_FAILURE, "cannot allocate %zu bytes", size);
}

void* alloc_zeroed(size_t count, size_t size) {
    void* p = std::calloc(count, size);
    if (!p && count != 0 && size != 0) alloc_failed(size);
    return p;
}

void* alloc_bytes(size_t size) {
    void* p = std::malloc(size);
    if (!p && size != 0) alloc_failed(size);
    return p;
}

void* operator new(size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) alloc_failed(size);
    return p;
}
void* operator new[](size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
