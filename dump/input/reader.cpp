// SPDX-License-Identifier: MIT
#include "dump/input/reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "dump/input/repeats.h"
#include "lib/alloc.h"
#include "lib/messages.h"
#include "lib/output.h"

namespace {

// Bytes asked for in one read when the block is smaller than this.
constexpr size_t chunk_size = size_t{1} << 16;

// The largest input offset. A block is handed out only when the offset
// just past it is representable, so that no offset, end offset or walk
// through a block wraps; input that reaches further is refused.
constexpr int64_t max_offset = INT64_MAX;

[[noreturn]] void beyond_max_offset(int64_t block_address) {
    errx(EXIT_FAILURE, _("input at offset %lld and beyond cannot be shown"), static_cast<long long>(block_address));
}

// Blocks of the common 16 bytes compare without a call.
inline bool same_block(const unsigned char* a, const unsigned char* b, size_t size) {
    return size == 16 ? std::memcmp(a, b, 16) == 0 : std::memcmp(a, b, size) == 0;
}

}  // namespace

block_reader::block_reader(dump_ctl& ctl, char* const* files, int count)
    : ctl_(ctl), files_(files), count_(count), fd_(STDIN_FILENO) {}

block_reader::~block_reader() {
    finish();
    close_input();
}

void block_reader::close_input() {
    if (owned_) close(fd_);
    owned_ = false;
    fd_ = -1;
}

void block_reader::finish() {
    std::free(data_);
    std::free(spare_);
    data_ = spare_ = nullptr;
    prev_ = nullptr;
    ended_ = true;
}

// Takes up the next input and applies as much of the skip as it can.
bool block_reader::next_input() {
    while (arg_ < count_) {
        const char* name = files_[arg_];
        // Each file replaces what the stream was reading; a failed open
        // leaves it closed until a later file opens.
        close_input();
        int fd = open(name, O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            warn("%s", name);
            ctl_.exit_status = 1;
            ++arg_;
            continue;
        }
        fd_ = fd;
        owned_ = true;
        name_ = name;
        taken_ = true;
        if (ctl_.skip_offset == 0) {
            ++arg_;
            return true;
        }
        struct stat st;
        if (fstat(fd_, &st) < 0) err(EXIT_FAILURE, "%s", name);
        if (S_ISREG(st.st_mode) && st.st_size < ctl_.skip_offset) {
            // Passed over unread; the rest of the skip falls on the next input.
            ctl_.cur_address += st.st_size;
            ctl_.skip_offset -= st.st_size;
            ++arg_;
            continue;
        }
        ++arg_;
        if (lseek(fd_, static_cast<off_t>(ctl_.skip_offset), SEEK_SET) < 0) {
            if (errno != ESPIPE) err(EXIT_FAILURE, "%s", name);
            // An input that ends before the skip does leaves the rest to the next.
            if (!drop_skip()) continue;
            return true;
        }
        ctl_.cur_address += ctl_.skip_offset;
        ctl_.skip_offset = 0;
        return true;
    }
    if (taken_) return false;
    // No file argument, or none could be opened: then the stream is the
    // closed one and positioning it fails with a bad descriptor.
    taken_ = true;
    name_ = "stdin";
    if (ctl_.skip_offset == 0) return true;
    if (lseek(fd_, static_cast<off_t>(ctl_.skip_offset), SEEK_SET) < 0) {
        if (errno != ESPIPE) err(EXIT_FAILURE, "%s", "stdin");
        // Standard input is the last input: ending before the skip does ends it all.
        return drop_skip();
    }
    ctl_.cur_address += ctl_.skip_offset;
    ctl_.skip_offset = 0;
    return true;
}

// A pipe, a FIFO or a terminal cannot be positioned: the skip is read and
// dropped instead, through a buffer of fixed size, each byte counted as
// passed. False when the input ends or fails first; a read error is
// reported as in any read.
bool block_reader::drop_skip() {
    static unsigned char sink[size_t{1} << 16];
    while (ctl_.skip_offset > 0) {
        const size_t want = static_cast<size_t>(std::min<int64_t>(ctl_.skip_offset, sizeof sink));
        ssize_t n;
        do {
            n = read(fd_, sink, want);
        } while (n < 0 && errno == EINTR);
        if (n <= 0) {
            if (n < 0) {
                warn("%s", name_);
                ctl_.exit_status = 1;
            }
            return false;
        }
        ctl_.cur_address += n;
        ctl_.skip_offset -= n;
    }
    return true;
}

// Moves the unconsumed bytes (less than a block) to the front of the
// buffer. The last rendered block must survive for the squeeze comparison,
// so when it lies in the buffer it is kept in the spare block first. One
// buffer, reused in place, stays in the processor's cache.
void block_reader::compact() {
    size_t tail = end_ - pos_;
    if (prev_ >= data_ && prev_ < data_ + cap_) {
        std::memcpy(spare_, prev_, static_cast<size_t>(ctl_.block_size));
        prev_ = spare_;
    }
    std::memmove(data_, data_ + pos_, tail);
    pos_ = 0;
    end_ = tail;
}

// Zeroes what was never written of data_ below `upto` (at most its end),
// so that nothing read there, past the bytes read, is undefined. Bytes
// once written stay defined through compaction, so the mark only rises;
// everything below end_ has just been written.
void block_reader::cover(size_t upto) {
    clean_ = std::max(clean_, end_);
    upto = std::min(upto, cap_ + repeat_scan_slack);
    if (upto <= clean_) return;
    std::memset(data_ + clean_, 0, upto - clean_);
    clean_ = upto;
}

// Reads until a whole block is buffered at pos_; false when the input (or
// the length limit) ends first. Never asks for more than the limit allows,
// so nothing past it is taken from a shared descriptor.
bool block_reader::fill() {
    const size_t bs = static_cast<size_t>(ctl_.block_size);
    while (end_ - pos_ < bs) {
        if (ctl_.length_limit == 0 || beyond_max_) return false;
        if (exhausted_ && !next_input()) return false;
        if (fd_ < 0) {
            warnx("%s", _("all input file arguments failed"));
            return false;
        }
        if (pos_ + bs > cap_) compact();
        size_t want = cap_ - end_;
        if (ctl_.length_limit > 0 && static_cast<uint64_t>(ctl_.length_limit) < want)
            want = static_cast<size_t>(ctl_.length_limit);
        // Bytes that still lie below the largest offset (cur_address is the
        // offset of data_[pos_]), and one more to tell whether the input
        // goes on past it.
        const uint64_t room = static_cast<uint64_t>(max_offset - ctl_.cur_address) - (end_ - pos_);
        if (room < want) want = static_cast<size_t>(room) + 1;
        ssize_t n;
        do {
            n = read(fd_, data_ + end_, want);
        } while (n < 0 && errno == EINTR);
        if (n > 0 && static_cast<uint64_t>(n) > room) {
            // That one byte is not kept; the blocks before it are shown.
            end_ += static_cast<size_t>(n) - 1;
            cover(end_ + repeat_scan_slack);
            beyond_max_ = true;
            continue;
        }
        if (n <= 0) {
            // A read error ends that input just like its end, and the run
            // goes on with the next; but what could not be read makes the
            // run a failure. A non-blocking input with nothing to give is
            // such an error too.
            if (n < 0) {
                warn("%s", name_);
                ctl_.exit_status = 1;
            }
            exhausted_ = true;
            continue;
        }
        exhausted_ = false;
        end_ += static_cast<size_t>(n);
        cover(end_ + repeat_scan_slack);
        if (ctl_.length_limit > 0) ctl_.length_limit -= n;
    }
    return true;
}

// A block size of 0 reads nothing, but every input is still taken up in
// turn, with its skip and its open errors.
void block_reader::drain_inputs() {
    while (ctl_.length_limit != 0 && next_input()) {
        if (fd_ < 0) {
            warnx("%s", _("all input file arguments failed"));
            return;
        }
    }
}

const unsigned char* block_reader::read_block() {
    if (ended_) return nullptr;
    const int64_t bs = ctl_.block_size;
    if (!started_) {
        started_ = true;
        if (bs > INT32_MAX) alloc_failed(static_cast<uint64_t>(bs));
        if (bs > 0) {
            cap_ = static_cast<size_t>(bs) > chunk_size ? static_cast<size_t>(bs) : chunk_size;
            // Left unwritten: a short input touches only the pages it
            // needs. The bytes the compares read past those read are
            // zeroed as the reads go (see cover).
            // The message names the size that could not be had.
            data_ = static_cast<unsigned char*>(std::malloc(cap_ + repeat_scan_slack));
            if (!data_) alloc_failed(cap_ + repeat_scan_slack);
            spare_ = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(bs)));
            if (!spare_) alloc_failed(static_cast<uint64_t>(bs));
        }
    } else {
        ctl_.cur_address += bs;
    }
    if (bs <= 0) {
        drain_inputs();
        finish();
        return nullptr;
    }
    const size_t size = static_cast<size_t>(bs);
    for (;;) {
        if (!fill()) {
            size_t have = end_ - pos_;
            if (beyond_max_ || (have != 0 && ctl_.cur_address > max_offset - bs)) beyond_max_offset(ctl_.cur_address);
            if (have == 0) {
                finish();
                return nullptr;
            }
            // The last, partial block: zero-filled, always rendered.
            if (pos_ + size > cap_) compact();
            std::memset(data_ + end_, 0, pos_ + size - end_);
            cover(pos_ + size + repeat_scan_slack);
            ctl_.end_address = ctl_.cur_address + static_cast<int64_t>(have);
            const unsigned char* block = data_ + pos_;
            pos_ = end_;
            return block;
        }
        const unsigned char* block = data_ + pos_;
        pos_ += size;
        switch (ctl_.squeeze_state) {
        case SQUEEZE_OFF:
            break;
        case SQUEEZE_FIRST:
            ctl_.squeeze_state = SQUEEZE_WATCH;
            break;
        case SQUEEZE_WATCH:
        case SQUEEZE_IN_RUN:
            if (same_block(block, prev_, size)) {
                if (ctl_.squeeze_state == SQUEEZE_WATCH) std_out().write("*\n", 2);
                ctl_.squeeze_state = SQUEEZE_IN_RUN;
                ctl_.cur_address += bs;
                // The rest of the run that is already buffered, at once.
                size_t rest = first_change(block, 1 + (end_ - pos_) / size, size) - 1;
                pos_ += rest * size;
                ctl_.cur_address += static_cast<int64_t>(rest) * bs;
                continue;
            }
            ctl_.squeeze_state = SQUEEZE_WATCH;
            break;
        }
        prev_ = block;
        return block;
    }
}

bool block_reader::read_blocks(block_batch& batch) {
    batch.shown.clear();
    batch.ends_squeezed = false;
    batch.blocks = read_block();
    batch.count = batch.blocks ? 1 : 0;
    if (!batch.blocks) return false;
    if (ctl_.end_address != 0) {
        batch.shown.push_back({0, 1});
        return true;
    }
    // The complete blocks already buffered after it go along. A block is
    // squeezed when it equals the last rendered block, which is the block
    // just before it whether that one was rendered or squeezed itself.
    const size_t size = static_cast<size_t>(ctl_.block_size);
    const size_t count = 1 + (end_ - pos_) / size;
    const unsigned char* blocks = batch.blocks;
    size_t k = 0;
    while (k < count) {
        size_t repeat = ctl_.squeeze_state == SQUEEZE_OFF ? count : first_repeat(blocks + k * size, count - k, size) + k;
        batch.shown.push_back({k, repeat - k});
        if (repeat == count) break;
        k = first_change(blocks + (repeat - 1) * size, count - repeat + 1, size) + repeat - 1;
        if (k == count) {
            batch.ends_squeezed = true;
            ctl_.squeeze_state = SQUEEZE_IN_RUN;
        }
    }
    batch.count = count;
    pos_ += (count - 1) * size;
    prev_ = blocks + (count - 1) * size;
    return true;
}
