// SPDX-License-Identifier: MIT
// The way back: blocks in order, "*" runs, offsets and the end of the data.
#include "dump/reverse/reverse.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include "dump/reverse/block_match.h"
#include "dump/reverse/block_text.h"
#include "dump/reverse/byte_sink.h"
#include "dump/reverse/fast_blocks.h"
#include "dump/reverse/field.h"
#include "dump/reverse/text_input.h"
#include "lib/messages.h"

namespace {

constexpr size_t window = size_t{1} << 16;

const block_text& checked(const block_text& layout) {
    layout.check_readable();
    return layout;
}

std::string format(const char* f, long long a, long long b = 0, long long c = 0) {
    char buf[512];
    std::snprintf(buf, sizeof buf, f, a, b, c);
    return buf;
}

class reverser {
public:
    reverser(dump_ctl& ctl, const std::optional<std::string>& into, char* const* files, int count)
        : ctl_(ctl), fields_(ctl), layout_(ctl, fields_), matcher_(checked(layout_), fields_, ctl.unit_order),
          fast_(layout_, fields_, ctl.unit_order),
          input_(files, count), into_(into.has_value()), limit_(ctl.length_limit) {
        bs_ = ctl.block_size;
        next_addr_ = into_ && layout_.has_offset ? 0 : ctl.skip_offset;
        sink_ = into_ ? into_sink(*into) : stdout_sink();
    }

    void run();

private:
    [[noreturn]] void fail_at(int64_t pos, const std::string& detail);
    [[noreturn]] void fail(const mismatch& why);
    void emit(int64_t offset, const unsigned char* bytes, size_t n);
    void emit_repeat(int64_t offset, const unsigned char* block, uint64_t times);
    void flush_pending_whole();
    void release_blanks();
    bool all_blank(const block_read& read) const;
    void star(int64_t pos, size_t length);
    void block(block_read& read, int64_t pos);
    void end_at_eof();
    void end_line(int64_t end_offset, int64_t pos);
    void run_to(int64_t target);
    void fast_run();
    void plain_run();
    int64_t keep_from() const { return pending_ ? pending_pos_ : cur_; }

    dump_ctl& ctl_;
    field_table fields_;
    block_text layout_;
    block_matcher matcher_;
    fast_blocks fast_;
    text_input input_;
    bool into_;
    int64_t limit_;
    int64_t bs_ = 0;
    std::unique_ptr<byte_sink> sink_;

    int64_t cur_ = 0;        // text position
    int64_t next_addr_ = 0;  // where the next block must (stdout) or may (--into) start
    // The block read last, held back until it is known whether it is the last.
    bool pending_ = false;
    block_read pend_;
    int64_t pending_pos_ = 0, pending_addr_ = 0;
    // The last block shown in full, which a "*" repeats.
    bool have_prev_ = false;
    std::vector<unsigned char> prev_;
    int64_t prev_addr_ = 0;
    bool star_ = false;
    int64_t star_pos_ = 0;
    uint64_t blank_blocks_ = 0;
    int64_t blanks_addr_ = 0;
    std::vector<unsigned char> blank_bytes_;
    std::vector<unsigned char> scratch_;
};

void reverser::fail_at(int64_t pos, const std::string& detail) {
    const text_input::location loc = input_.locate(pos);
    char buf[1024];
    std::snprintf(buf, sizeof buf, _("%s: %s:%lld:%lld: %s"), program_invocation_short_name, loc.name.c_str(),
                  loc.line, loc.column, detail.c_str());
#ifdef QUILLET_FUZZ
    fatal_errx(EXIT_FAILURE, "%s", buf);
#else
    std::fprintf(stderr, "%s\n", buf);
    std::exit(EXIT_FAILURE);
#endif
}

void reverser::fail(const mismatch& why) {
    const int64_t pos = input_.pos(why.at);
    if (!why.message.empty()) fail_at(pos, why.message);
    // What was found is told from the text at hand.
    const std::string expected = why.expected;
    const size_t found = why.found;
    input_.ensure(pos, std::max<size_t>(16, found));
    const text_span view = input_.view();
    char buf[512];
    std::snprintf(buf, sizeof buf, _("expected %s, found %s"), expected.c_str(),
                  describe_found(input_.ptr(pos), view, found).c_str());
    fail_at(pos, buf);
}

void reverser::emit(int64_t offset, const unsigned char* bytes, size_t n) {
    if (limit_ >= 0) {
        if (static_cast<uint64_t>(limit_) < n) n = static_cast<size_t>(limit_);
        limit_ -= static_cast<int64_t>(n);
    }
    if (n) sink_->write(offset, bytes, n);
}

void reverser::emit_repeat(int64_t offset, const unsigned char* block, uint64_t times) {
    const size_t size = static_cast<size_t>(bs_);
    if (limit_ >= 0) {
        const uint64_t whole = static_cast<uint64_t>(limit_) / size;
        if (whole < times) {
            sink_->repeat(offset, block, size, whole);
            limit_ -= static_cast<int64_t>(whole * size);
            emit(offset + static_cast<int64_t>(whole * size), block, size);
            return;
        }
        limit_ -= static_cast<int64_t>(times * size);
    }
    sink_->repeat(offset, block, size, times);
}

// Blocks of blank characters only, held back: without an end offset they
// are padding when nothing but such blocks follows them.
void reverser::release_blanks() {
    if (blank_blocks_ == 0) return;
    emit_repeat(blanks_addr_, blank_bytes_.data(), blank_blocks_);
    blank_blocks_ = 0;
}

bool reverser::all_blank(const block_read& read) const {
    bool any = false;
    for (const unit_seen& u : read.units) {
        const field_info& f = fields_.at(u.field);
        if (!f.lossless || f.cls == field_class::address) continue;
        if (!u.present || !u.blank_char) return false;
        any = true;
    }
    return any;
}

// The block held back is followed by more: it must be whole.
void reverser::flush_pending_whole() {
    if (!pending_) return;
    if (pend_.present_below < bs_) fail(pend_.whole);
    if (!layout_.has_end && all_blank(pend_)) {
        if (blank_blocks_ == 0) blanks_addr_ = pending_addr_;
        ++blank_blocks_;
        blank_bytes_ = pend_.bytes;
    } else {
        release_blanks();
        emit(pending_addr_, pend_.bytes.data(), pend_.bytes.size());
    }
    prev_.swap(pend_.bytes);
    prev_addr_ = pending_addr_;
    have_prev_ = true;
    pending_ = false;
}

void reverser::star(int64_t pos, size_t length) {
    // The block before it is good whatever follows.
    if (pending_ && pend_.present_below >= bs_) flush_pending_whole();
    if (ctl_.squeeze_state == SQUEEZE_OFF) fail_at(pos, _("'*' where no block may be left out (-v)"));
    if (star_) fail_at(pos, _("'*' right after '*'"));
    if (pending_) fail_at(pos, _("'*' after a block that is not whole"));
    if (!have_prev_) fail_at(pos, _("'*' with no block before it to repeat"));
    if (!layout_.has_offset && !layout_.has_end)
        fail_at(pos, _("'*' with no offset after it to tell how far the run goes"));
    star_ = true;
    star_pos_ = pos;
    cur_ = pos + static_cast<int64_t>(length);
}

// A "*" run from the block shown last up to target.
void reverser::run_to(int64_t target) {
    release_blanks();
    const int64_t start = prev_addr_ + bs_;
    const int64_t distance = target - start;
    if (distance <= 0 || distance % bs_ != 0)
        fail_at(star_pos_, format(_("'*' up to offset %lld: not a whole number of blocks of %lld bytes after offset %lld"),
                                  target, bs_, start));
    emit_repeat(start, prev_.data(), static_cast<uint64_t>(distance / bs_));
    star_ = false;
    next_addr_ = target;
}

void reverser::block(block_read& read, int64_t pos) {
    int64_t addr;
    if (layout_.has_offset) {
        addr = read.address;
    } else {
        if (star_) fail_at(star_pos_, _("'*' with no offset after it to tell how far the run goes"));
        addr = pending_ ? pending_addr_ + bs_ : next_addr_;
    }
    flush_pending_whole();
    if (star_) run_to(addr);
    if (layout_.has_offset) {
        if (into_ && addr < next_addr_)
            fail_at(pos, format(_("the block at offset %lld overlaps the one before it, which ends at offset %lld"),
                                addr, next_addr_));
        if (!into_ && addr != next_addr_)
            fail_at(pos, format(_("the block at offset %lld does not follow on: expected offset %lld"), addr,
                                next_addr_));
    }
    if (addr > std::numeric_limits<int64_t>::max() - bs_)
        fail_at(pos, format(_("the block at offset %lld reaches past the largest offset"), addr));
    // Swapped, not moved: the buffers of the block before are used again.
    std::swap(pend_, read);
    pending_ = true;
    pending_pos_ = pos;
    pending_addr_ = addr;
    next_addr_ = addr + bs_;
}

void reverser::end_at_eof() {
    if (layout_.has_end && cur_ > 0) fail_at(cur_, _("the text ends without its end-of-data line"));
    if (star_) fail_at(star_pos_, _("'*' with no offset after it to tell how far the run goes"));
    if (!pending_) return;
    // The data ends after the last unit shown; character fields of blanks
    // at the end may as well be padding, and are taken as such.
    int64_t end = 0;
    for (const unit_seen& u : pend_.units) {
        const field_info& f = fields_.at(u.field);
        if (!u.present || u.blank_char || !f.lossless || f.cls == field_class::address) continue;
        end = std::max(end, std::min(u.offset + u.count, bs_));
    }
    // Read the quick way: whole.
    if (pend_.units.empty() && pend_.present_below >= bs_) end = bs_;
    if (end > 0) {
        release_blanks();
        emit(pending_addr_, pend_.bytes.data(), static_cast<size_t>(end));
    }
    pending_ = false;
}

void reverser::end_line(int64_t end_offset, int64_t pos) {
    if (star_) {
        run_to(end_offset);
        return;
    }
    if (!pending_) return;  // only the end line: no bytes
    if (end_offset <= pending_addr_ || end_offset > pending_addr_ + bs_)
        fail_at(pos, format(_("the end-of-data offset %lld lies outside the last block, offsets %lld to %lld"),
                            end_offset, pending_addr_ + 1, pending_addr_ + bs_));
    const int64_t inside = end_offset - pending_addr_;
    bool again = inside < bs_ ? pend_.present_below != inside : pend_.present_below < bs_;
    for (const unit_seen& u : pend_.units) again = again || (u.blank_char && u.offset >= inside);
    if (again) {
        // Read again with the units beyond the end as padding.
        mismatch why;
        block_read read;
        try {
            if (!matcher_.match_block(input_.ptr(pending_pos_), input_.view(), inside < bs_ ? inside : INT64_MAX, read,
                                      why))
                fail(why);
        } catch (const need_more&) {
            // The block's text was all read before; it cannot ask for more.
            fail_at(pending_pos_, _("the text ends without its end-of-data line"));
        }
        pend_ = std::move(read);
    }
    for (const unit_seen& u : pend_.units) {
        if (!u.present) continue;
        for (int64_t b = std::max(u.offset, inside); b < std::min(u.offset + u.count, bs_); ++b)
            if (pend_.known[static_cast<size_t>(b)] && pend_.bytes[static_cast<size_t>(b)] != 0)
                fail_at(input_.pos(u.at),
                        format(_("byte %lld lies past the end of the data and is not 0"), pending_addr_ + b));
    }
    emit(pending_addr_, pend_.bytes.data(), static_cast<size_t>(inside));
    pending_ = false;
}

// Whole blocks as the dump writes them, one after another. Each one but
// the last read is known to be whole and is written with the others at
// once; the last is held back like any block.
void reverser::fast_run() {
    if (!fast_.fixed() || star_ || blank_blocks_ != 0 || (pending_ && pend_.present_below < bs_)) return;
    const size_t size = static_cast<size_t>(bs_);
    const size_t batch = std::max<size_t>(1, (size_t{1} << 16) / size);
    scratch_.resize(batch * size);
    for (;;) {
        size_t count = 0;
        const int64_t first_addr = next_addr_;
        int64_t last_pos = 0;
        const char* last_end = nullptr;
        while (count < batch) {
            const size_t length = fast_.text_length(next_addr_);
            input_.ensure(cur_, length);
            const text_span view = input_.view();
            const char* p = input_.ptr(cur_);
            if (static_cast<size_t>(view.end - p) < length ||
                next_addr_ > std::numeric_limits<int64_t>::max() - 2 * bs_ ||
                !fast_.match(p, next_addr_, scratch_.data() + count * size))
                break;
            if (count == 0) flush_pending_whole();
            ++count;
            last_pos = cur_;
            last_end = p + length;
            next_addr_ += bs_;
            cur_ += static_cast<int64_t>(length);
        }
        if (count == 0) return;
        // All but the last are followed by a block: whole.
        if (count > 1) {
            emit(first_addr, scratch_.data(), (count - 1) * size);
            prev_.assign(scratch_.begin() + static_cast<std::ptrdiff_t>((count - 2) * size),
                         scratch_.begin() + static_cast<std::ptrdiff_t>((count - 1) * size));
            prev_addr_ = first_addr + static_cast<int64_t>(count - 2) * bs_;
            have_prev_ = true;
        }
        pend_.bytes.assign(scratch_.begin() + static_cast<std::ptrdiff_t>((count - 1) * size),
                           scratch_.begin() + static_cast<std::ptrdiff_t>(count * size));
        pend_.units.clear();
        pend_.present_below = std::numeric_limits<int64_t>::max();
        pend_.end = last_end;
        pending_ = true;
        pending_pos_ = last_pos;
        pending_addr_ = next_addr_ - bs_;
        if (count < batch) return;
    }
}

// Plain hex: whole blocks in bulk.
void reverser::plain_run() {
    if (!fast_.plain() || star_) return;
    if (pending_ && pend_.present_below < bs_) return;
    const size_t size = static_cast<size_t>(bs_);
    scratch_.resize(std::max<size_t>(size_t{1} << 16, size));
    for (;;) {
        input_.ensure(cur_, window);
        const text_span view = input_.view();
        size_t used = 0;
        const size_t n = fast_.decode_plain(input_.ptr(cur_), view.end, scratch_.data(), scratch_.size(), used);
        if (n == 0) return;
        if (next_addr_ > std::numeric_limits<int64_t>::max() - static_cast<int64_t>(n) - bs_) return;
        flush_pending_whole();
        emit(next_addr_, scratch_.data(), n);
        prev_.assign(scratch_.begin() + static_cast<std::ptrdiff_t>(n - size), scratch_.begin() + static_cast<std::ptrdiff_t>(n));
        have_prev_ = true;
        prev_addr_ = next_addr_ + static_cast<int64_t>(n - size);
        next_addr_ += static_cast<int64_t>(n);
        cur_ += static_cast<int64_t>(used);
    }
}

void reverser::run() {
    block_read read;
    for (;;) {
        fast_run();
        plain_run();
        input_.ensure(cur_, window);
        if (layout_.hex_only) {
            for (;;) {
                input_.ensure(cur_, 1);
                const text_span v = input_.view();
                const char* p = input_.ptr(cur_);
                if (p >= v.end) break;
                if (*p != ' ' && *p != '\t' && *p != '\n' && *p != '\r') break;
                ++cur_;
            }
        }
        text_span view = input_.view();
        const char* p = input_.ptr(cur_);
        if (p >= view.end && view.eof) break;
        const size_t left = static_cast<size_t>(view.end - p);
        if (*p == '*' && ((left > 1 && p[1] == '\n') || (left > 2 && p[1] == '\r' && p[2] == '\n'))) {
            // Where no run can stand, the line may be a block's own text
            // (a %c of '*'): it is one when it reads as one.
            bool block_text = false;
            if (ctl_.squeeze_state == SQUEEZE_OFF || (!layout_.has_offset && !layout_.has_end)) {
                mismatch why;
                try {
                    block_text = matcher_.match_any(p, view, read, why);
                } catch (const need_more&) {
                    input_.read_more(keep_from());
                    continue;
                }
            }
            if (!block_text) {
                star(cur_, p[1] == '\n' ? 2 : 3);
                continue;
            }
        }
        try {
            if (layout_.has_end) {
                mismatch why;
                int64_t end_offset = -1;
                const char* after = nullptr;
                if (matcher_.match_end(p, view, end_offset, after, why)) {
                    // Blank lines after it are not data.
                    while (after < view.end && (*after == '\n' || *after == '\r' || *after == ' ' || *after == '\t'))
                        ++after;
                    const int64_t after_pos = input_.pos(after);
                    input_.ensure(after_pos, 1);
                    view = input_.view();
                    p = input_.ptr(cur_);
                    if (input_.ptr(after_pos) >= view.end && view.eof) {
                        // A last block can read like an end line too ("%c"
                        // of a digit): the end line is taken where its
                        // offset fits, or where no block fits. A block of no
                        // text (units that print nothing for 0) is none:
                        // after a block, the end offset is what is wrong.
                        const bool fits = star_ || (pending_ ? end_offset > pending_addr_ &&
                                                                   end_offset <= pending_addr_ + bs_
                                                             : end_offset == next_addr_);
                        mismatch ignored;
                        if (fits || bs_ <= 0 || !matcher_.match_any(p, view, read, ignored) ||
                            (pending_ && read.end == p)) {
                            end_line(end_offset, cur_);
                            sink_->finish();
                            return;
                        }
                    }
                }
            }
            if (bs_ <= 0) {
                mismatch why;
                why.at = p;
                why.expected = _("the end-of-data line");
                fail(why);
            }
            mismatch why;
            if (!matcher_.match_any(p, view, read, why)) {
                // The block before it is good, and written, when it is whole.
                if (pending_ && pend_.present_below >= bs_) {
                    const int64_t at = input_.pos(why.at);
                    flush_pending_whole();
                    why.at = input_.ptr(at);
                }
                fail(why);
            }
            if (read.end == p) {
                // Every block takes some text, or the text would never end.
                why = mismatch{};
                why.at = p;
                why.message = _("no text of a block here");
                fail(why);
            }
            const int64_t pos = cur_;
            cur_ = input_.pos(read.end);
            block(read, pos);
        } catch (const need_more&) {
            input_.read_more(keep_from());
        }
    }
    end_at_eof();
    sink_->finish();
}

}  // namespace

int reverse_dump(dump_ctl& ctl, const std::optional<std::string>& into, char* const* files, int count) {
    reverser r(ctl, into, files, count);
    r.run();
    return ctl.exit_status;
}
