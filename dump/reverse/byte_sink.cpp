// SPDX-License-Identifier: MIT
#include "dump/reverse/byte_sink.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "lib/messages.h"
#include "lib/output.h"

namespace {

// Delivers rebuilt bytes either straight to standard output or into a named file by way of a log.
// The file sink turns each non-empty call into a record followed by its bytes, gathers these in a
// 64 KiB buffer and spills them to an unlinked temporary file. The target stays unopened until
// finish() flushes the log, rewinds it and replays the records in call order, so where ranges
// overlap the later call wins. Standard output ignores the offsets, so its caller must supply the
// bytes in order.
class stdout_bytes final : public byte_sink {
public:
    void write(int64_t, const unsigned char* bytes, size_t n) override {
        std_out().write(reinterpret_cast<const char*>(bytes), n);
    }
    void repeat(int64_t, const unsigned char* block, size_t size, uint64_t times) override {
        for (uint64_t i = 0; i < times; ++i) std_out().write(reinterpret_cast<const char*>(block), size);
    }
};

// A negative offset means "append at the descriptor's own position", as the log does; otherwise
// pwrite places the bytes and leaves that position alone.
void write_all(int fd, const void* data, size_t n, int64_t offset, const std::string& name) {
    const char* p = static_cast<const char*>(data);
    while (n > 0) {
        const ssize_t w = offset < 0 ? ::write(fd, p, n) : pwrite(fd, p, n, static_cast<off_t>(offset));
        if (w < 0) {
            if (errno == EINTR) continue;
            err(EXIT_FAILURE, "%s", name.c_str());
        }
        // A write may take less than asked: after 3000 of 4096 bytes the loop goes on with the
        // remaining 1096, 3000 further along.
        p += w;
        n -= static_cast<size_t>(w);
        if (offset >= 0) offset += w;
    }
}

// Records in the temporary file: offset, length and count (0: plain bytes,
// else a block repeated count times), then the bytes.
struct record {
    int64_t offset;
    uint64_t size;
    uint64_t times;
};

class into_file final : public byte_sink {
public:
    explicit into_file(std::string path) : path_(std::move(path)) {
        const char* dir = std::getenv("TMPDIR");
        std::string name = std::string(dir && *dir ? dir : "/tmp") + "/quillet-XXXXXX";
        // mkstemp replaces the X characters in the string itself, hence the writable buffer.
        log_ = mkstemp(name.data());
        if (log_ < 0) {
            // Beside the file, whose directory must be writable anyway when it is to be created.
            const size_t slash = path_.rfind('/');
            name = (slash == std::string::npos ? std::string(".") : path_.substr(0, slash)) + "/.quillet-XXXXXX";
            log_ = mkstemp(name.data());
            if (log_ < 0) err(EXIT_FAILURE, "%s", name.c_str());
        }
        // Gone from the directory at once; the space is freed when it is closed.
        unlink(name.c_str());
        log_name_ = name;
    }
    ~into_file() override {
        if (log_ >= 0) close(log_);
    }

    void write(int64_t offset, const unsigned char* bytes, size_t n) override {
        if (n == 0) return;
        add({offset, n, 0}, bytes, n);
    }
    void repeat(int64_t offset, const unsigned char* block, size_t size, uint64_t times) override {
        // A count of 0 must not reach the log, where it would mark plain bytes and write the block
        // once; a size of 0 would later be a divisor in finish().
        if (times == 0 || size == 0) return;
        add({offset, size, times}, block, size);
    }

    void finish() override {
        // The flush has to come before the rewind, since log writes and reads share one file
        // position.
        flush_log();
        // Without O_TRUNC, bytes that no record covers keep their old content.
        const int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) err(EXIT_FAILURE, "%s", path_.c_str());
        if (lseek(log_, 0, SEEK_SET) < 0) err(EXIT_FAILURE, "%s", log_name_.c_str());
        std::vector<unsigned char> bytes, chunk;
        for (;;) {
            record r;
            if (!read_exact(&r, sizeof r)) break;
            bytes.resize(r.size);
            if (!read_exact(bytes.data(), r.size)) {
                // read sets no errno at the end of a file, so the message needs one.
                errno = EIO;
                err(EXIT_FAILURE, "%s", log_name_.c_str());
            }
            if (r.times == 0) {
                write_all(fd, bytes.data(), r.size, r.offset, path_);
                continue;
            }
            // Runs are written in large pieces of whole blocks.
            const uint64_t per_chunk = std::max<uint64_t>(1, (uint64_t{1} << 20) / r.size);
            chunk.clear();
            for (uint64_t i = 0; i < std::min(per_chunk, r.times); ++i) chunk.insert(chunk.end(), bytes.begin(), bytes.end());
            int64_t at = r.offset;
            for (uint64_t left = r.times; left > 0;) {
                // The last piece may be shorter: 100000 blocks of 16 bytes go out as 65536 and
                // then 34464.
                const uint64_t n = std::min(left, per_chunk);
                write_all(fd, chunk.data(), n * r.size, at, path_);
                at += static_cast<int64_t>(n * r.size);
                left -= n;
            }
        }
        // Some file systems report a failed write only at close.
        if (close(fd) != 0) err(EXIT_FAILURE, "%s", path_.c_str());
    }

private:
    void add(const record& r, const unsigned char* bytes, size_t n) {
        append(&r, sizeof r);
        append(bytes, n);
    }
    void append(const void* data, size_t n) {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        // The buffer is emptied first, so a piece too large for it can go straight to the log and
        // still keep its place.
        if (buf_.size() + n > (size_t{1} << 16)) flush_log();
        if (n > (size_t{1} << 16)) {
            write_all(log_, p, n, -1, log_name_);
            return;
        }
        buf_.insert(buf_.end(), p, p + n);
    }
    void flush_log() {
        if (!buf_.empty()) write_all(log_, buf_.data(), buf_.size(), -1, log_name_);
        buf_.clear();
    }
    bool read_exact(void* data, size_t n) {
        char* p = static_cast<char*>(data);
        size_t got = 0;
        while (got < n) {
            const ssize_t r = read(log_, p + got, n - got);
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) err(EXIT_FAILURE, "%s", log_name_.c_str());
            if (r == 0) return false;
            got += static_cast<size_t>(r);
        }
        return true;
    }

    std::string path_;
    std::string log_name_;
    int log_ = -1;
    std::vector<unsigned char> buf_;
};

}  // namespace

std::unique_ptr<byte_sink> stdout_sink() { return std::make_unique<stdout_bytes>(); }
std::unique_ptr<byte_sink> into_sink(const std::string& path) { return std::make_unique<into_file>(path); }
