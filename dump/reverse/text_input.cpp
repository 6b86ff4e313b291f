// SPDX-License-Identifier: MIT
#include "dump/reverse/text_input.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "lib/alloc.h"
#include "lib/messages.h"

namespace {

constexpr size_t first_capacity = size_t{1} << 18;

// Line feeds in [p, end), eight bytes at a time: a byte is a line feed
// exactly when its exclusive or with one is zero. The bytes that are not
// are counted in byte lanes, summed every 255 words before a lane fills.
long long count_line_feeds(const char* p, const char* end) {
    long long n = 0;
#ifdef __SSE2__
    // Sixteen at a time: the matches as ones, summed by the SAD of each half.
    const __m128i feed = _mm_set1_epi8('\n'), one = _mm_set1_epi8(1);
    __m128i sums = _mm_setzero_si128();
    for (; end - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hits = _mm_and_si128(_mm_cmpeq_epi8(bytes, feed), one);
        sums = _mm_add_epi64(sums, _mm_sad_epu8(hits, _mm_setzero_si128()));
    }
    n += _mm_cvtsi128_si64(sums) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums));
#endif
    constexpr uint64_t ones = 0x0101010101010101ULL, low7 = 0x7f7f7f7f7f7f7f7fULL;
    constexpr uint64_t lanes16 = 0x00ff00ff00ff00ffULL;
    while (end - p >= 8) {
        uint64_t others = 0;
        long long words = 0;
        for (; words < 255 && end - p >= 8; ++words, p += 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            const uint64_t x = w ^ (ones * '\n');
            others += ((((x & low7) + low7) | x) & ~low7) >> 7;
        }
        const uint64_t pairs = (others & lanes16) + ((others >> 8) & lanes16);
        n += 8 * words - static_cast<long long>((pairs * 0x0001000100010001ULL) >> 48);
    }
    for (; p < end; ++p) n += *p == '\n';
    return n;
}

}  // namespace

text_input::text_input(char* const* files, int count) : files_(files), count_(count) {
    cap_ = first_capacity;
    buf_ = static_cast<char*>(alloc_bytes(cap_));
    if (!open_next()) eof_ = true;
}

text_input::~text_input() {
    if (fd_ > STDIN_FILENO) close(fd_);
    std::free(buf_);
}

// Takes up the next input. A text with a part missing cannot be read back,
// so an input that cannot be opened ends the run.
bool text_input::open_next() {
    if (fd_ > STDIN_FILENO) close(fd_);
    fd_ = -1;
    const int64_t at = base_ + static_cast<int64_t>(len_);
    if (count_ == 0) {
        if (next_++ > 0) return false;
        fd_ = STDIN_FILENO;
        starts_.push_back({at, "stdin"});
        return true;
    }
    if (next_ >= count_) return false;
    const char* name = files_[next_++];
    fd_ = open(name, O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) err(EXIT_FAILURE, "%s", name);
    starts_.push_back({at, name});
    return true;
}

bool text_input::read_more(int64_t keep_from) {
    if (eof_) return false;
    // Drop what is no longer needed once it is at least half the window.
    const size_t drop = static_cast<size_t>(std::max<int64_t>(0, keep_from - base_));
    if (drop > 0 && drop >= len_ / 2) {
        advance(base_, base_ + static_cast<int64_t>(drop), file_, line_, line_start_);
        std::memmove(buf_, buf_ + drop, len_ - drop);
        len_ -= drop;
        base_ += static_cast<int64_t>(drop);
    }
    if (len_ == cap_) {
        // One block's text fills the window: it grows.
        char* grown = static_cast<char*>(alloc_bytes(cap_ * 2));
        std::memcpy(grown, buf_, len_);
        std::free(buf_);
        buf_ = grown;
        cap_ *= 2;
    }
    for (;;) {
        ssize_t n;
        do {
            n = read(fd_, buf_ + len_, cap_ - len_);
        } while (n < 0 && errno == EINTR);
        if (n < 0) err(EXIT_FAILURE, "%s", starts_.back().name.c_str());
        if (n > 0) {
            len_ += static_cast<size_t>(n);
            return true;
        }
        if (!open_next()) {
            eof_ = true;
            return false;
        }
    }
}

void text_input::advance(int64_t from, int64_t to, size_t& file, long long& line, int64_t& line_start) const {
    while (from < to) {
        const bool cross = file + 1 < starts_.size() && starts_[file + 1].pos <= to;
        const int64_t stop = cross ? starts_[file + 1].pos : to;
        const char* p = ptr(from);
        const char* end = ptr(stop);
        const long long feeds = count_line_feeds(p, end);
        line += feeds;
        if (feeds > 0)
            for (const char* r = end; r > p; --r)
                if (r[-1] == '\n') {
                    line_start = pos(r);
                    break;
                }
        from = stop;
        if (cross) {
            ++file;
            line = 1;
            line_start = stop;
        }
    }
}

text_input::location text_input::locate(int64_t at) const {
    size_t file = file_;
    long long line = line_;
    int64_t line_start = line_start_;
    at = std::min(at, base_ + static_cast<int64_t>(len_));
    advance(base_, at, file, line, line_start);
    // Past the last input's end, the position is told in that input.
    while (file + 1 < starts_.size() && starts_[file + 1].pos <= at) {
        ++file;
        line = 1;
        line_start = starts_[file].pos;
    }
    return {starts_[file].name, line, static_cast<long long>(at - line_start + 1)};
}
