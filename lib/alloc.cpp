// SPDX-License-Identifier: MIT
#include "lib/alloc.h"

#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "lib/messages.h"

namespace {

size_t fail_above = SIZE_MAX;
// Set while a text is copied: the message its failure ends with.
const char* copy_message = nullptr;

void* get(size_t size) { return size > fail_above ? nullptr : std::malloc(size); }

void* get_aligned(size_t size, std::align_val_t align) {
    const size_t a = static_cast<size_t>(align);
    if (size > fail_above || size > SIZE_MAX - a) return nullptr;
    // aligned_alloc wants a multiple of the alignment.
    return std::aligned_alloc(a, (size + a - 1) / a * a);
}

}  // namespace

void alloc_fail_above(size_t bytes) { fail_above = bytes; }

void alloc_failed(uint64_t size) {
    errno = ENOMEM;
    if (copy_message) err(EXIT_FAILURE, "%s", copy_message);
    err(EXIT_FAILURE, "cannot allocate %" PRIu64 " bytes", size);
}

void* alloc_zeroed(size_t count, size_t size) {
    void* p = count && size && count > fail_above / size ? nullptr : std::calloc(count, size);
    if (!p && count != 0 && size != 0) alloc_failed(size);
    return p;
}

void* alloc_bytes(size_t size) {
    void* p = get(size);
    if (!p && size != 0) alloc_failed(size);
    return p;
}

std::string dup_text(std::string_view text) {
    copy_message = "cannot duplicate string";
    std::string copy(text);
    copy_message = nullptr;
    return copy;
}

// Never inlined: a checking tool that tells new and delete from malloc and
// free must see every allocation that the program's delete releases come
// in through operator new, also where a call stands in this file (the
// copy of dup_text).
#define NOT_INLINED __attribute__((noinline))

NOT_INLINED void* operator new(size_t size) {
    void* p = get(size ? size : 1);
    if (!p) alloc_failed(size);
    return p;
}
NOT_INLINED void* operator new[](size_t size) { return operator new(size); }
NOT_INLINED void* operator new(size_t size, std::align_val_t align) {
    void* p = get_aligned(size ? size : 1, align);
    if (!p) alloc_failed(size);
    return p;
}
NOT_INLINED void* operator new[](size_t size, std::align_val_t align) { return operator new(size, align); }
// The forms that report failure by a null pointer must come from the same
// allocator as the replaced delete below (the standard library's stable
// sorts use them for their buffers).
NOT_INLINED void* operator new(size_t size, const std::nothrow_t&) noexcept { return get(size ? size : 1); }
NOT_INLINED void* operator new[](size_t size, const std::nothrow_t&) noexcept { return get(size ? size : 1); }
NOT_INLINED void* operator new(size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return get_aligned(size ? size : 1, align);
}
NOT_INLINED void* operator new[](size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return get_aligned(size ? size : 1, align);
}
NOT_INLINED void operator delete(void* p) noexcept { std::free(p); }
NOT_INLINED void operator delete[](void* p) noexcept { std::free(p); }
NOT_INLINED void operator delete(void* p, size_t) noexcept { std::free(p); }
NOT_INLINED void operator delete[](void* p, size_t) noexcept { std::free(p); }
NOT_INLINED void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
NOT_INLINED void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
NOT_INLINED void operator delete(void* p, size_t, std::align_val_t) noexcept { std::free(p); }
NOT_INLINED void operator delete[](void* p, size_t, std::align_val_t) noexcept { std::free(p); }
