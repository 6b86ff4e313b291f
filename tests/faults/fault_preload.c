// SPDX-License-Identifier: MIT
// A preload library that makes chosen system calls and allocations of the
// program fail or misbehave, for the fault-injection tests. The faults come
// from QUILLET_FAULTS, a comma-separated list of CALL:N:MODE[:MIN]:
//
//   CALL  read | write (standard output only) | open | lseek | alloc
//   N     the call it hits, counting from 1; "N+" hits that call and all later
//   MODE  eintr | eagain | eio | enospc | enomem | ebadf: fail with that error;
//         short: a read returns one byte, a write writes half (at least one)
//   MIN   for alloc: only allocations of at least MIN bytes are counted
//
// The first rule that hits a call decides. Every fault applied is logged as
// "CALL SIZE MODE" (SIZE the bytes asked for) to the file QUILLET_FAULTS_LOG
// when it is set. Not for sanitized programs: the sanitizer's allocator
// cannot be interposed.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

enum call { CALL_READ, CALL_WRITE, CALL_OPEN, CALL_LSEEK, CALL_ALLOC, CALL_COUNT };
enum mode { MODE_ERROR, MODE_SHORT };

struct rule {
    enum call call;
    unsigned long n;
    int and_later;
    enum mode mode;
    int error;
    const char* name;
    size_t min;
};

static struct rule rules[16];
static int rule_count;
static unsigned long counts[CALL_COUNT];
static int parsed;

static const char* const call_names[] = {"read", "write", "open", "lseek", "alloc"};

static const struct {
    const char* name;
    enum mode mode;
    int error;
} modes[] = {
    {"eintr", MODE_ERROR, EINTR}, {"eagain", MODE_ERROR, EAGAIN}, {"eio", MODE_ERROR, EIO},
    {"enospc", MODE_ERROR, ENOSPC}, {"enomem", MODE_ERROR, ENOMEM}, {"ebadf", MODE_ERROR, EBADF},
    {"short", MODE_SHORT, 0},
};

// Parsed without allocating: the allocator itself may be what asks first.
static void parse_rules(void) {
    parsed = 1;
    const char* p = getenv("QUILLET_FAULTS");
    while (p && *p && rule_count < 16) {
        struct rule r = {0};
        int c;
        for (c = 0; c < CALL_COUNT; ++c) {
            size_t len = strlen(call_names[c]);
            if (strncmp(p, call_names[c], len) == 0 && p[len] == ':') break;
        }
        if (c == CALL_COUNT) break;
        r.call = (enum call)c;
        p += strlen(call_names[c]) + 1;
        char* end;
        r.n = strtoul(p, &end, 10);
        p = end;
        if (*p == '+') {
            r.and_later = 1;
            ++p;
        }
        if (*p++ != ':') break;
        size_t m;
        for (m = 0; m < sizeof modes / sizeof modes[0]; ++m) {
            size_t len = strlen(modes[m].name);
            if (strncmp(p, modes[m].name, len) == 0 && (p[len] == '\0' || p[len] == ',' || p[len] == ':')) break;
        }
        if (m == sizeof modes / sizeof modes[0]) break;
        r.mode = modes[m].mode;
        r.error = modes[m].error;
        r.name = modes[m].name;
        p += strlen(modes[m].name);
        if (*p == ':') {
            r.min = strtoul(p + 1, &end, 10);
            p = end;
        }
        rules[rule_count++] = r;
        if (*p == ',') ++p;
    }
}

static void log_fault(enum call call, size_t size, const char* mode);

// The rule that hits this call, after counting it; NULL for none.
static const struct rule* hit(enum call call, size_t size) {
    if (!parsed) parse_rules();
    int counted = 0;
    for (int i = 0; i < rule_count; ++i)
        if (rules[i].call == call && size >= rules[i].min) counted = 1;
    if (call != CALL_ALLOC) counted = 1;
    if (!counted) return NULL;
    unsigned long n = ++counts[call];
    for (int i = 0; i < rule_count; ++i) {
        const struct rule* r = &rules[i];
        if (r->call != call || size < r->min) continue;
        if (n == r->n || (r->and_later && n >= r->n)) {
            log_fault(call, size, r->name);
            return r;
        }
    }
    return NULL;
}

typedef ssize_t (*read_fn)(int, void*, size_t);
typedef ssize_t (*write_fn)(int, const void*, size_t);
typedef int (*open_fn)(const char*, int, ...);
typedef int (*openat_fn)(int, const char*, int, ...);
typedef off_t (*lseek_fn)(int, off_t, int);
typedef off64_t (*lseek64_fn)(int, off64_t, int);

// The next definition of a function, the one this library stands in front of.
#define REAL(name, type) \
    static type real_##name; \
    if (!real_##name) { \
        void* symbol = dlsym(RTLD_NEXT, #name); \
        memcpy(&real_##name, &symbol, sizeof symbol); \
    }

static void log_fault(enum call call, size_t size, const char* mode) {
    const char* path = getenv("QUILLET_FAULTS_LOG");
    if (!path) return;
    REAL(open, open_fn);
    REAL(write, write_fn);
    char line[96];
    int len = snprintf(line, sizeof line, "%s %zu %s\n", call_names[call], size, mode);
    int fd = real_open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    real_write(fd, line, (size_t)len);
    close(fd);
}

ssize_t read(int fd, void* buf, size_t count) {
    REAL(read, read_fn);
    const struct rule* r = hit(CALL_READ, count);
    if (r && r->mode == MODE_ERROR) {
        errno = r->error;
        return -1;
    }
    if (r && count > 1) count = 1;
    return real_read(fd, buf, count);
}

ssize_t write(int fd, const void* buf, size_t count) {
    REAL(write, write_fn);
    const struct rule* r = fd == STDOUT_FILENO ? hit(CALL_WRITE, count) : NULL;
    if (r && r->mode == MODE_ERROR) {
        errno = r->error;
        return -1;
    }
    if (r && count > 1) count /= 2;
    return real_write(fd, buf, count);
}

static int open_fault(void) {
    const struct rule* r = hit(CALL_OPEN, 0);
    if (!r) return 0;
    errno = r->mode == MODE_ERROR ? r->error : EIO;
    return 1;
}

#define OPEN_MODE(flags, mode) \
    mode_t mode = 0; \
    if ((flags) & (O_CREAT | O_TMPFILE)) { \
        va_list args; \
        va_start(args, flags); \
        mode = (mode_t)va_arg(args, int); \
        va_end(args); \
    }

int open(const char* path, int flags, ...) {
    REAL(open, open_fn);
    OPEN_MODE(flags, mode);
    if (open_fault()) return -1;
    return real_open(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    REAL(open64, open_fn);
    OPEN_MODE(flags, mode);
    if (open_fault()) return -1;
    return real_open64(path, flags, mode);
}

int openat(int dir, const char* path, int flags, ...) {
    REAL(openat, openat_fn);
    OPEN_MODE(flags, mode);
    if (open_fault()) return -1;
    return real_openat(dir, path, flags, mode);
}

int openat64(int dir, const char* path, int flags, ...) {
    REAL(openat64, openat_fn);
    OPEN_MODE(flags, mode);
    if (open_fault()) return -1;
    return real_openat64(dir, path, flags, mode);
}

static int lseek_fault(void) {
    const struct rule* r = hit(CALL_LSEEK, 0);
    if (!r) return 0;
    errno = r->mode == MODE_ERROR ? r->error : EIO;
    return 1;
}

off_t lseek(int fd, off_t offset, int whence) {
    REAL(lseek, lseek_fn);
    if (lseek_fault()) return -1;
    return real_lseek(fd, offset, whence);
}

off64_t lseek64(int fd, off64_t offset, int whence) {
    REAL(lseek64, lseek64_fn);
    if (lseek_fault()) return -1;
    return real_lseek64(fd, offset, whence);
}

// The allocator: glibc's own entry points, so that nothing here allocates
// through the functions it replaces.
extern void* __libc_malloc(size_t);
extern void* __libc_calloc(size_t, size_t);
extern void* __libc_realloc(void*, size_t);
extern void* __libc_memalign(size_t, size_t);

static int alloc_fault(size_t size) {
    const struct rule* r = hit(CALL_ALLOC, size);
    if (!r) return 0;
    errno = ENOMEM;
    return 1;
}

void* malloc(size_t size) { return alloc_fault(size) ? NULL : __libc_malloc(size); }

void* calloc(size_t count, size_t size) {
    size_t total;
    if (__builtin_mul_overflow(count, size, &total)) total = (size_t)-1;
    return alloc_fault(total) ? NULL : __libc_calloc(count, size);
}

void* realloc(void* p, size_t size) { return alloc_fault(size) ? NULL : __libc_realloc(p, size); }

void* aligned_alloc(size_t alignment, size_t size) {
    return alloc_fault(size) ? NULL : __libc_memalign(alignment, size);
}

void* memalign(size_t alignment, size_t size) { return alloc_fault(size) ? NULL : __libc_memalign(alignment, size); }

int posix_memalign(void** out, size_t alignment, size_t size) {
    if (alloc_fault(size)) return ENOMEM;
    void* p = __libc_memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
