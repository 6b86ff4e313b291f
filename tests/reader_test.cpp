// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <string>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "dump/format_model.h"
#include "dump/input/reader.h"
#include "lib/output.h"
#include "temp_dir.h"

namespace {

// Checks which blocks a block_reader yields, at which addresses, and what it prints and leaves in
// the dump_ctl. Most tests build a dump_ctl with ctl_with, let run() drain the reader into a
// run_result and compare that with values worked out by hand. With no file arguments the reader
// takes standard input, which stdin_from swaps for a pipe or file while it lives. Squeezed blocks
// are not returned but show as "*" lines in the captured output. The batch interface is held
// against block by block reading through reader_events.
struct block_seen {
    int64_t address;
    std::string bytes;
    bool operator==(const block_seen&) const = default;
};

// Lets gtest print blocks in readable form when a comparison fails. The bytes go out in full, zero
// fill included.
std::ostream& operator<<(std::ostream& os, const block_seen& b) {
    return os << "{" << b.address << ", \"" << b.bytes << "\"}";
}

// Owns copies of all it holds, so it stays valid after the reader is gone. The last three fields
// are copied from the dump_ctl once reading has ended.
struct run_result {
    std::vector<block_seen> blocks;
    std::string out;  // what the reader printed (the "*" lines)
    std::string err;
    int64_t cur_address = 0;
    int64_t end_address = 0;
    int exit_status = 0;
};

// Stops at end of file or at an error. On a pipe it waits as long as a write end is open.
std::string read_all(int fd) {
    std::string s;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) s.append(buf, static_cast<size_t>(n));
    return s;
}

// Runs the reader to its end over the given file arguments, with standard
// output and standard error captured.
run_result run(dump_ctl& ctl, const std::vector<std::string>& files) {
    std::vector<char*> argv;
    // The pointers lead into the strings of `files`, which must outlive the reader. An empty list
    // gives a count of 0, and with it standard input.
    for (const std::string& f : files) argv.push_back(const_cast<char*>(f.c_str()));
    run_result r;

    // Standard error is caught at its descriptor by gtest, while standard output goes through the
    // writer's own capture, so the two can be compared apart.
    testing::internal::CaptureStderr();
    r.out = std_out().capture([&] {
        block_reader reader(ctl, argv.data(), static_cast<int>(argv.size()));
        // cur_address is the offset of the block just returned, so it is noted before the next
        // call moves it. The bytes are copied at full block size, as a short last block comes zero
        // filled.
        while (const unsigned char* b = reader.read_block())
            r.blocks.push_back({ctl.cur_address, std::string(reinterpret_cast<const char*>(b),
                                                             static_cast<size_t>(ctl.block_size))});
    });
    r.err = testing::internal::GetCapturedStderr();

    // Read after the call that returned null, which moves cur_address past the last block: 20
    // bytes in blocks of 16 end at 32, though the last block was at 16.
    r.cur_address = ctl.cur_address;
    r.end_address = ctl.end_address;
    r.exit_status = ctl.exit_status;
    return r;
}

// Standard input replaced by fd for the lifetime of the object.
struct stdin_from {
    int saved;
    // Takes over fd and closes it once it is copied to descriptor 0. The old standard input is
    // saved in the initializer, before dup2 replaces it.
    explicit stdin_from(int fd) : saved(dup(STDIN_FILENO)) {
        dup2(fd, STDIN_FILENO);
        close(fd);
    }
    ~stdin_from() {
        // Also closes the replacement. For a pipe that was its last read end, unless the caller
        // kept another.
        dup2(saved, STDIN_FILENO);
        close(saved);
    }
};

// A pipe already holding data (small enough for the pipe buffer), its write
// end closed; returns the read end.
int pipe_with(const std::string& data) {
    int p[2];
    if (pipe(p) != 0) std::abort();
    if (write(p[1], data.data(), data.size()) != static_cast<ssize_t>(data.size())) std::abort();
    // With the write end open, a reader that had used up the data would wait for more and never
    // see the end.
    close(p[1]);
    return p[0];
}

// The reader's messages begin with this name, so the expected texts hold whatever the test binary
// is called.
std::string prog() { return program_invocation_short_name; }

// NUL bytes, as the reader fills with, not the digit '0'.
std::string zeros(size_t n) { return std::string(n, '\0'); }

class Reader : public testing::Test {
protected:
    std::string file(const std::string& name, const std::string& content) {
        std::string path = dir_.path(name);
        // Opening with "wb" empties an existing file, so a test may use the same name again for
        // each case.
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(content.data(), 1, content.size(), f);
        std::fclose(f);
        return path;
    }
    std::string path(const std::string& name) { return dir_.path(name); }

    // A limit of -1 means none, while 0 means that nothing is read. The squeeze state keeps its
    // default unless the test sets it.
    dump_ctl ctl_with(int64_t block_size, int64_t skip = 0, int64_t limit = -1) {
        dump_ctl ctl;
        ctl.block_size = block_size;
        ctl.skip_offset = skip;
        ctl.length_limit = limit;
        return ctl;
    }

    temp_dir dir_{"reader_test"};
};

TEST_F(Reader, BlocksSpanFilesAndTheLastIsZeroFilled) {
    auto a = file("a", "0123456789");
    auto b = file("b", "abcdef");
    auto c = file("c", "ghij");
    dump_ctl ctl = ctl_with(16);
    run_result r = run(ctl, {a, b, c});
    // a and b hold 10 + 6 bytes and fill the first block together. The 4 bytes of c begin the
    // second, and 12 NULs complete it.
    std::vector<block_seen> want = {{0, "0123456789abcdef"}, {16, "ghij" + zeros(12)}};
    EXPECT_EQ(r.blocks, want);
    EXPECT_EQ(r.end_address, 20);
    EXPECT_EQ(r.cur_address, 32);  // last block's offset plus the block size
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.exit_status, 0);
}

TEST_F(Reader, InputEndingOnABlockBoundaryLeavesEndAddressZero) {
    auto a = file("a", "0123456789abcdef");
    dump_ctl ctl = ctl_with(8);
    run_result r = run(ctl, {a});
    std::vector<block_seen> want = {{0, "01234567"}, {8, "89abcdef"}};
    EXPECT_EQ(r.blocks, want);
    // end_address is set just when the last block is partial. A 0 therefore says nothing about how
    // long the input was.
    EXPECT_EQ(r.end_address, 0);
    EXPECT_EQ(r.cur_address, 16);
}

// Addresses count from the start of all files joined. A skip of 15 takes the 10 bytes of a and 5
// of b, so "fghij" shows at 15, the end is at 20 and cur_address at 15 + 8 = 23. A skip of 100
// finds only 20 bytes and stops at 20. The limit counts from the end of the skip: skip 6 and limit
// 6 end at 12.
TEST_F(Reader, SkipAndLength) {
    auto a = file("a", "0123456789");
    auto b = file("b", "abcdefghij");
    auto empty = file("empty", "");
    struct {
        const char* what;
        std::vector<std::string> files;
        int64_t skip, limit;
        std::vector<block_seen> blocks;
        int64_t cur, end;
    } cases[] = {
        {"skip inside the first file", {a, b}, 4, -1, {{4, "456789ab"}, {12, "cdefghij"}}, 20, 0},
        {"skip passes over a short file", {a, b}, 15, -1, {{15, "fghij" + zeros(3)}}, 23, 20},
        {"skip equal to the first file", {a, b}, 10, -1, {{10, "abcdefgh"}, {18, "ij" + zeros(6)}}, 26, 20},
        {"skip past all files", {a, empty, b}, 100, -1, {}, 20, 0},
        {"limit across files", {a, b}, 0, 13, {{0, "01234567"}, {8, "89abc" + zeros(3)}}, 16, 13},
        {"skipped bytes do not count", {a, b}, 6, 6, {{6, "6789ab" + zeros(2)}}, 14, 12},
        {"limit of one block", {a, b}, 0, 8, {{0, "01234567"}}, 8, 0},
        {"empty input", {empty}, 0, -1, {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dump_ctl ctl = ctl_with(8, c.skip, c.limit);
        run_result r = run(ctl, c.files);
        EXPECT_EQ(r.blocks, c.blocks);
        EXPECT_EQ(r.cur_address, c.cur);
        EXPECT_EQ(r.end_address, c.end);
        EXPECT_EQ(r.err, "");
    }
}

TEST_F(Reader, SkipPastFourGibibytesInASparseFile) {
    std::string big = path("big");
    int fd = open(big.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    // Five GiB does not fit in 32 bits, so an offset cut short anywhere on the way would show
    // other bytes or addresses. Writing just the last two bytes leaves a hole before them, which
    // reads as zeros.
    const int64_t size = int64_t{5} << 30;
    ASSERT_EQ(pwrite(fd, "xy", 2, size - 2), 2);
    close(fd);
    dump_ctl ctl = ctl_with(4, size - 6);
    run_result r = run(ctl, {big});
    // The skip stops 6 bytes before the end: four bytes of the hole make a full block, then "xy"
    // is left for a partial one.
    std::vector<block_seen> want = {{size - 6, zeros(4)}, {size - 2, "xy" + zeros(2)}};
    EXPECT_EQ(r.blocks, want);
    EXPECT_EQ(r.end_address, size);
}

TEST_F(Reader, LimitReachedLeavesLaterFilesUnopened) {
    auto a = file("a", "0123456789");
    // The limit equals the size of a, so the missing file would give a message if the reader
    // opened it just to look for more.
    dump_ctl ctl = ctl_with(16, 0, 10);
    run_result r = run(ctl, {a, path("missing")});
    ASSERT_EQ(r.blocks.size(), 1u);
    EXPECT_EQ(r.end_address, 10);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.exit_status, 0);

    // With a limit of 0 not even the first file is opened, and the message that all arguments
    // failed does not appear either.
    dump_ctl zero = ctl_with(16, 0, 0);
    r = run(zero, {path("missing")});
    EXPECT_TRUE(r.blocks.empty());
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.exit_status, 0);
}

TEST_F(Reader, LimitConsumesNothingMoreFromASharedDescriptor) {
    // What follows the limit stays in the pipe for whoever reads it next.
    stdin_from in(pipe_with("0123456789abcdefghij"));
    // The first block takes 4 of the 6 bytes, so the second may ask the pipe for 2 only, not for a
    // full block or a full buffer.
    dump_ctl ctl = ctl_with(4, 0, 6);
    run_result r = run(ctl, {});
    std::vector<block_seen> want = {{0, "0123"}, {4, "45" + zeros(2)}};
    EXPECT_EQ(r.blocks, want);
    // Must come while `in` still stands in for standard input. The read ends because pipe_with
    // closed the write end.
    EXPECT_EQ(read_all(STDIN_FILENO), "6789abcdefghij");
}

TEST_F(Reader, StandardInput) {
    {
        stdin_from in(pipe_with("0123456789"));
        dump_ctl ctl = ctl_with(8);
        run_result r = run(ctl, {});
        std::vector<block_seen> want = {{0, "01234567"}, {8, "89" + zeros(6)}};
        EXPECT_EQ(r.blocks, want);
    }
    {
        // A regular file on standard input is positioned without a size
        // check: a skip past its end reads nothing but counts in full.
        stdin_from in(open(file("short", "0123").c_str(), O_RDONLY));
        dump_ctl ctl = ctl_with(8, 100);
        run_result r = run(ctl, {});
        EXPECT_TRUE(r.blocks.empty());
        // A named file counts only for the bytes it holds: in SkipAndLength a skip of 100 over 20
        // bytes ends at 20.
        EXPECT_EQ(r.cur_address, 100);
    }
    {
        // A read error on standard input names it, ends that input and
        // fails the run.
        stdin_from in(open(dir_.root().c_str(), O_RDONLY));
        // A directory can be opened for reading, so the failure comes from the first read and not
        // from open.
        dump_ctl ctl = ctl_with(8);
        run_result r = run(ctl, {});
        EXPECT_TRUE(r.blocks.empty());
        EXPECT_EQ(r.err, prog() + ": stdin: Is a directory\n");
        EXPECT_EQ(r.exit_status, 1);
    }
    {
        // A non-blocking standard input with nothing to give yet: a read
        // error like any other, not the end of the data.
        int p[2];
        ASSERT_EQ(pipe(p), 0);
        ASSERT_EQ(write(p[1], "0123", 4), 4);
        // The write end stays open until the run is over. Closed earlier, the empty pipe would
        // report its end instead of an error, and the case would test nothing.
        fcntl(p[0], F_SETFL, fcntl(p[0], F_GETFL) | O_NONBLOCK);
        stdin_from in(p[0]);
        dump_ctl ctl = ctl_with(8);
        run_result r = run(ctl, {});
        close(p[1]);
        // The bytes read before the error are not lost: they come out as a zero-filled last block.
        std::vector<block_seen> want = {{0, "0123" + zeros(4)}};
        EXPECT_EQ(r.blocks, want);
        EXPECT_EQ(r.err, prog() + ": stdin: Resource temporarily unavailable\n");
        EXPECT_EQ(r.exit_status, 1);
    }
}

TEST_F(Reader, DashIsAnOrdinaryFileName) {
    // Standard input holds other text, so a reader that took "-" for it would show "from" instead
    // of "dash".
    stdin_from in(pipe_with("from stdin"));
    // The bare name "-" has to resolve inside the test's directory, hence the change of directory.
    // It is left again after the run, so that later tests do not start from there.
    ASSERT_EQ(chdir(dir_.root().c_str()), 0);
    file("-", "dash");
    dump_ctl ctl = ctl_with(4);
    run_result r = run(ctl, {"-"});
    ASSERT_EQ(chdir("/"), 0);
    std::vector<block_seen> want = {{0, "dash"}};
    EXPECT_EQ(r.blocks, want);
}

// A file that fails leaves no gap: the bytes of a and b join into one block at 0. The exit status
// is 1 even when good files were shown. The closing line about all arguments is expected where
// none could be opened, while a directory counts as opened.
TEST_F(Reader, FilesThatCannotBeRead) {
    auto a = file("a", "0123");
    auto b = file("b", "4567");
    std::string missing = path("missing");
    mkdir(path("dir").c_str(), 0700);
    std::string dir = path("dir");
    struct {
        const char* what;
        std::vector<std::string> files;
        std::vector<block_seen> blocks;
        std::string err;
        int status;
    } cases[] = {
        {"missing among good ones", {a, missing, b}, {{0, "01234567"}},
         prog() + ": " + missing + ": No such file or directory\n", 1},
        {"all missing", {missing, missing}, {},
         prog() + ": " + missing + ": No such file or directory\n" + prog() + ": " + missing +
             ": No such file or directory\n" + prog() + ": all input file arguments failed\n",
         1},
        {"a directory opens but cannot be read", {a, dir, b}, {{0, "01234567"}},
         prog() + ": " + dir + ": Is a directory\n", 1},
        {"missing last", {a, b, missing}, {{0, "01234567"}},
         prog() + ": " + missing + ": No such file or directory\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dump_ctl ctl = ctl_with(8);
        run_result r = run(ctl, c.files);
        EXPECT_EQ(r.blocks, c.blocks);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.exit_status, c.status);
    }
}

// The reader takes input in chunks of 64 KiB: last blocks that end just
// before, at and just after such an edge, for block sizes that do and do
// not divide it, from a file and from a pipe (which hands over less at a
// time), after a skip or none.
TEST_F(Reader, LastBlocksAroundTheBufferEdges) {
    std::string data(3 * 65536 + 7, '\0');
    // The values run from 1 to 251, never 0, so zero fill cannot pass for data. The pattern
    // repeats every 251 bytes, which does not divide 65536, so a chunk lost or read twice shifts
    // what follows and shows.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7 % 251 + 1);
    const std::string f = file("data", data);
    const int64_t sizes[] = {3, 1000, 4096, 4097, 65535, 65536, 65537};
    const int64_t lengths[] = {65535, 65536, 65537, 131071, 131072, 131073, 196607};
    for (int64_t bs : sizes)
        for (int64_t length : lengths)
            for (int64_t skip : {0, 1, 4095}) {
                for (bool from_pipe : {false, true}) {
                    if (from_pipe && skip != 0) continue;  // a pipe cannot be positioned
                    SCOPED_TRACE("block " + std::to_string(bs) + ", length " + std::to_string(length) + ", skip " +
                                 std::to_string(skip) + (from_pipe ? ", pipe" : ", file"));
                    dump_ctl ctl = ctl_with(bs, from_pipe ? 0 : skip, length);
                    // With squeezing on, a repeated block would not be returned, and the count and
                    // addresses below would not hold.
                    ctl.squeeze_state = SQUEEZE_OFF;
                    run_result r;
                    // substr stops at the end of the data: skip 4095 with length 196607 leaves
                    // 196615 - 4095 = 192520 bytes.
                    const std::string shown = data.substr(static_cast<size_t>(from_pipe ? 0 : skip),
                                                          static_cast<size_t>(length));
                    if (from_pipe) {
                        // A writer that hands the data over in pieces.
                        int p[2];
                        ASSERT_EQ(pipe(p), 0);
                        // A pipe may hold less than the data, so writing it all before the reader
                        // starts could block for good. The thread uses p and `shown` by reference
                        // and is joined before they go.
                        std::thread writer([&] {
                            for (size_t at = 0; at < shown.size(); at += 30000)
                                if (write(p[1], shown.data() + at, std::min<size_t>(30000, shown.size() - at)) < 0)
                                    break;
                            close(p[1]);
                        });
                        {
                            // The inner scope closes the read end before the join, so a writer
                            // still waiting for room in the pipe is not left waiting.
                            stdin_from in(p[0]);
                            r = run(ctl, {});
                        }
                        writer.join();
                    } else {
                        r = run(ctl, {f});
                    }
                    const int64_t base = from_pipe ? 0 : skip;
                    const int64_t got = static_cast<int64_t>(shown.size());  // the file may end first
                    // Rounded up: 65537 bytes in blocks of 65536 make two blocks.
                    const size_t count = static_cast<size_t>((got + bs - 1) / bs);
                    ASSERT_EQ(r.blocks.size(), count);
                    std::string joined;
                    for (size_t k = 0; k < count; ++k) {
                        ASSERT_EQ(r.blocks[k].address, base + static_cast<int64_t>(k) * bs) << "block " << k;
                        joined += r.blocks[k].bytes;
                    }
                    // Joining the blocks checks that no byte is lost or doubled between them and
                    // that the fill comes at the very end. EXPECT_TRUE keeps the long strings out
                    // of a failure message.
                    EXPECT_TRUE(joined == shown + zeros(count * static_cast<size_t>(bs) - shown.size()));
                    EXPECT_EQ(r.end_address, got % bs ? base + got : 0);
                    EXPECT_EQ(r.err, "");
                }
            }
}

// Standard input may come already read partway, as after another reader of
// the same open file: a skip counts from the start of the file, and without
// one the display starts where the file stands, at offset 0.
TEST_F(Reader, StandardInputReadPartwayBefore) {
    const std::string f = file("data", "0123456789abcdef");
    for (int64_t skip : {0, 3, 12}) {
        SCOPED_TRACE("skip " + std::to_string(skip));
        int fd = open(f.c_str(), O_RDONLY);
        // Moves the file position to 5, as another reader would have left it.
        ASSERT_EQ(lseek(fd, 5, SEEK_SET), 5);
        stdin_from in(fd);
        dump_ctl ctl = ctl_with(8, skip);
        run_result r = run(ctl, {});
        // Skip 3 starts at the byte '3', not at 5 + 3 = 8: the skip replaces the position rather
        // than adding to it.
        const std::string rest = skip ? std::string("0123456789abcdef").substr(static_cast<size_t>(skip))
                                      : std::string("56789abcdef");
        std::vector<block_seen> want;
        // Cuts `rest` into the blocks expected. For skip 0 its 11 bytes give "56789abc" at 0 and
        // "def" with 5 NULs at 8.
        for (size_t at = 0; at < rest.size(); at += 8) {
            std::string b = rest.substr(at, 8);
            want.push_back({skip + static_cast<int64_t>(at), b + zeros(8 - b.size())});
        }
        EXPECT_EQ(r.blocks, want);
    }
}

TEST_F(Reader, BlockSizeZeroTakesUpEveryInputAndReadsNothing) {
    auto a = file("a", "0123456789");
    auto b = file("b", "abc");
    std::string missing = path("missing");
    // The file a covers 10 of the 12 bytes to skip, so the other 2 fall on b, past the missing
    // file. That file is still opened and reported.
    dump_ctl ctl = ctl_with(0, 12);
    run_result r = run(ctl, {a, missing, b});
    EXPECT_TRUE(r.blocks.empty());
    EXPECT_EQ(r.err, prog() + ": " + missing + ": No such file or directory\n");
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.cur_address, 12);  // the skip went on into b

    dump_ctl none = ctl_with(0);
    r = run(none, {missing});
    EXPECT_EQ(r.err, prog() + ": " + missing + ": No such file or directory\n" + prog() +
                         ": all input file arguments failed\n");
}

// One "*" stands for a whole run of repeats, and addresses go on counting across it: in A A A B A
// the B is at 12. The opening zero block is shown, so what a block is compared with must not start
// out as zeros. "AA" after two A blocks differs from them once it is filled, and is shown.
TEST_F(Reader, Squeezing) {
    const std::string A = "AAAA", B = "BBBB", Z = zeros(4);
    struct {
        const char* what;
        std::string input;
        squeeze state;
        std::vector<block_seen> blocks;
        std::string out;
    } cases[] = {
        {"A A A B A", A + A + A + B + A, SQUEEZE_FIRST, {{0, A}, {12, B}, {16, A}}, "*\n"},
        {"two runs", A + A + B + B + B, SQUEEZE_FIRST, {{0, A}, {8, B}}, "*\n*\n"},
        {"partial block equal to the last is shown", A + A + "AA", SQUEEZE_FIRST,
         {{0, A}, {8, "AA" + zeros(2)}}, "*\n"},
        {"partial block is never compared", A + A + A, SQUEEZE_FIRST, {{0, A}}, "*\n"},
        {"first zero block is shown", Z + Z + A, SQUEEZE_FIRST, {{0, Z}, {8, A}}, "*\n"},
        {"-v shows every block", A + A + A, SQUEEZE_OFF, {{0, A}, {4, A}, {8, A}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto f = file("in", c.input);
        dump_ctl ctl = ctl_with(4);
        ctl.squeeze_state = c.state;
        run_result r = run(ctl, {f});
        EXPECT_EQ(r.blocks, c.blocks);
        EXPECT_EQ(r.out, c.out);
        // Rounds the input up to whole blocks of 4: 10 bytes end at 12, squeezed blocks included.
        EXPECT_EQ(r.cur_address, static_cast<int64_t>((c.input.size() + 3) / 4 * 4));
    }
}

TEST_F(Reader, SqueezingAcrossManyReads) {
    // Runs of equal blocks of an odd size and of varying lengths over
    // several megabytes, so that blocks and runs straddle every refill of
    // the reader's buffer at ever different points.
    const size_t bs = 7;
    std::string input;
    std::vector<block_seen> want;
    std::string stars;
    for (size_t run_no = 0; input.size() < (size_t{5} << 20); ++run_no) {
        std::string blk(bs, '\0');
        // Neighbouring runs differ by 31 in each byte modulo 256, so two runs never merge into a
        // longer one.
        for (size_t k = 0; k < bs; ++k) blk[k] = static_cast<char>((run_no * 31 + k) & 0xff);
        // Only the first block of a run is expected, at the offset where the run starts.
        want.push_back({static_cast<int64_t>(input.size()), blk});
        size_t length = 1 + run_no % 4;
        for (size_t i = 0; i < length; ++i) input += blk;
        // Run lengths go 1, 2, 3, 4 and round again. A run of one block prints no star, a longer
        // one a single star however many repeats it has.
        if (length > 1) stars += "*\n";
    }
    auto f = file("big", input);
    dump_ctl ctl = ctl_with(bs);
    run_result r = run(ctl, {f});
    EXPECT_TRUE(r.blocks == want);
    EXPECT_EQ(r.out, stars);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.cur_address, static_cast<int64_t>(input.size()));
}

// What the display is handed, as a list of rendered blocks ("@offset:bytes")
// and "*" lines: block by block through read_block, or in batches.
std::vector<std::string> reader_events(dump_ctl& ctl, const std::vector<std::string>& files, bool batches) {
    std::vector<char*> argv;
    for (const std::string& f : files) argv.push_back(const_cast<char*>(f.c_str()));
    block_reader reader(ctl, argv.data(), static_cast<int>(argv.size()));
    const size_t bs = static_cast<size_t>(ctl.block_size);
    std::vector<std::string> events;
    auto block = [&](const unsigned char* b, int64_t at) {
        // Appended piece by piece: g++ 12 at -O3 warns falsely (-Wrestrict)
        // about "literal" + std::string.
        std::string event = "@";
        event += std::to_string(at);
        event += ':';
        event.append(reinterpret_cast<const char*>(b), bs);
        events.push_back(std::move(event));
    };
    for (;;) {
        const unsigned char* b = nullptr;
        block_batch batch;
        bool more = false;
        // The capture surrounds a single call, so a star printed on the way to the next block is
        // listed before that block.
        std::string star = std_out().capture([&] {
            if (batches) more = reader.read_blocks(batch);
            else more = (b = reader.read_block()) != nullptr;
        });
        // Comes before the test for the end, because the last call can still print the star of a
        // run that closes the input.
        if (!star.empty()) events.push_back(star);
        if (!more) break;
        if (!batches) {
            block(b, ctl.cur_address);
            continue;
        }
        // After read_blocks cur_address is that of the batch's first block, and block k of the
        // batch lies k * bs further on.
        const int64_t base = ctl.cur_address;
        // Each entry of `shown` is a stretch of blocks to display, given by first index and count.
        // Blocks between two stretches were squeezed, so a star goes between them but not before
        // the first.
        for (size_t r = 0; r < batch.shown.size(); ++r) {
            if (r) events.push_back("*\n");
            for (size_t i = 0; i < batch.shown[r].count; ++i) {
                size_t k = batch.shown[r].first + i;
                block(batch.blocks + k * bs, base + static_cast<int64_t>(k * bs));
            }
        }
        // Squeezed blocks at the tail of the batch have no later stretch to put the star in front
        // of, so a flag reports them.
        if (batch.ends_squeezed) events.push_back("*\n");
        // Moves on to the last block of the batch, where read_block would have left cur_address:
        // four blocks of 4 from 0 give 12. The batch must hold at least one block, or count - 1
        // would wrap.
        ctl.cur_address = base + static_cast<int64_t>((batch.count - 1) * bs);
    }
    // Adds the final addresses to the list, so the two ways of reading must agree on them too.
    events.push_back("end " + std::to_string(ctl.cur_address) + " " + std::to_string(ctl.end_address));
    return events;
}

TEST_F(Reader, BatchesSqueezeTheBlocksReadBlockSqueezes) {
    // Runs of repeated blocks of every length, from a few patterns that
    // also recur apart, over several refills of the reader's buffer; split
    // over two files at an odd offset, ending in a partial block or not.
    std::mt19937 rng(11);
    const size_t sizes[] = {1, 2, 3, 4, 5, 7, 8, 15, 16, 17, 31, 32, 33, 64, 100};
    for (size_t bs : sizes) {
        std::vector<std::string> patterns;
        for (int p = 0; p < 4; ++p) {
            std::string blk(bs, '\0');
            // The first pattern is all zeros. The others use just the values 0 to 2, so small
            // blocks often coincide and larger ones differ in few bytes.
            for (char& c : blk) c = static_cast<char>(rng() % (p == 0 ? 1 : 3));
            patterns.push_back(blk);
        }
        std::string input;
        while (input.size() < 300000) {
            const std::string& blk = patterns[rng() % patterns.size()];
            // About one run in four may reach 300 blocks, while the others stay at 1 to 3.
            size_t repeats = rng() % 4 == 0 ? 1 + rng() % 300 : 1 + rng() % 3;
            for (size_t i = 0; i < repeats; ++i) input += blk;
            // A stray piece shorter than a block shifts the alignment of all that follows, so
            // later repeats compare at other offsets. Size 1 is handled apart, since rng() % 0 is
            // undefined.
            if (rng() % 16 == 0) input += std::string(bs > 1 ? 1 + rng() % (bs - 1) : 1, 'x');
        }
        for (bool partial : {false, true}) {
            // Cuts the input to whole blocks, then adds one byte for the partial ending. At block
            // size 1 that byte is a full block.
            std::string data = input.substr(0, input.size() / bs * bs) + (partial ? "y" : "");
            // The lowest bit makes the cut odd: 300000 / 3 | 1 is 100001. For every even block
            // size the first file thus ends inside a block.
            size_t cut = data.size() / 3 | 1;
            auto a = file("a", data.substr(0, cut)), b = file("b", data.substr(cut));
            for (squeeze state : {SQUEEZE_FIRST, SQUEEZE_OFF}) {
                SCOPED_TRACE("block size " + std::to_string(bs) + (partial ? ", partial end" : "") +
                             (state == SQUEEZE_OFF ? ", -v" : ""));
                // Two dump_ctl objects, as the reader changes the one it is given.
                dump_ctl by_block = ctl_with(static_cast<int64_t>(bs)), in_batches = ctl_with(static_cast<int64_t>(bs));
                by_block.squeeze_state = in_batches.squeeze_state = state;
                // Block by block reading sets the standard here; its own results are checked by
                // hand in the tests above.
                std::vector<std::string> want = reader_events(by_block, {a, b}, false);
                std::vector<std::string> got = reader_events(in_batches, {a, b}, true);
                ASSERT_EQ(got.size(), want.size());
                // Stops at the first event that differs, as those after it would mostly differ
                // too.
                for (size_t i = 0; i < want.size(); ++i) ASSERT_EQ(got[i], want[i]) << "event " << i;
            }
        }
    }
}

// A pipe cannot be positioned: its skipped bytes are read and dropped, and
// where it ends first the rest of the skip falls on the next input.
TEST_F(Reader, SkipOnAPipe) {
    // With "0123" in the pipe and a skip of 6, the pipe gives up 4 bytes and this file 2, so the
    // display starts at '6' with address 6. A skip of 10 over the pipe alone ends at 4, where a
    // regular file on standard input would count in full.
    const std::string rest = file("rest", "456789");
    struct {
        const char* what;
        std::string piped;
        std::vector<std::string> files;  // "/dev/stdin" is the pipe
        int64_t skip, limit;
        std::vector<block_seen> blocks;
        int64_t cur_address, end_address;  // as the reader leaves them at the end
    } cases[] = {
        {"inside standard input", "0123456789", {}, 3, -1, {{3, "3456"}, {7, std::string("789\0", 4)}}, 11, 10},
        {"with a length", "0123456789", {}, 2, 3, {{2, std::string("234\0", 4)}}, 6, 5},
        {"the whole pipe and more", "0123", {}, 10, -1, {}, 4, 0},
        {"the whole pipe, on into the next file", "0123", {"/dev/stdin", rest}, 6, -1, {{6, "6789"}}, 10, 0},
        {"a pipe that holds nothing", "", {"/dev/stdin", rest}, 1, -1, {{1, "5678"}, {5, std::string("9\0\0\0", 4)}}, 9, 6},
    };
    for (const auto& c : cases) {
        // Each case needs a new pipe, since the run before has drained its own.
        stdin_from in(pipe_with(c.piped));
        dump_ctl ctl = ctl_with(4, c.skip, c.limit);
        run_result r = run(ctl, c.files);
        EXPECT_EQ(r.blocks, c.blocks) << c.what;
        EXPECT_EQ(r.cur_address, c.cur_address) << c.what;
        EXPECT_EQ(r.end_address, c.end_address) << c.what;
        EXPECT_EQ(r.err, "") << c.what;
        EXPECT_EQ(r.exit_status, 0) << c.what;
    }
}

// With a skip to make and no file opened, the run ends on the message about stdin, not on the line
// about all arguments that FilesThatCannotBeRead expects. The reader exits the process itself
// here, hence the child.
TEST_F(Reader, SkipFailures) {
    std::string missing = path("missing");
    EXPECT_EXIT(
        {
            dump_ctl ctl = ctl_with(4, 2);
            char* files[] = {missing.data()};
            block_reader all_missing(ctl, files, 1);
            all_missing.read_block();
        },
        testing::ExitedWithCode(1),
        "^[^:]+: [^:]+/missing: No such file or directory\n[^:]+: stdin: Bad file descriptor\n$");
}

// The block size is 2^32, which would become 0 if cut to 32 bits. The full number in the message
// shows that it reached the allocation whole.
TEST_F(Reader, BlockLargerThanTheReaderHolds) {
    EXPECT_EXIT(
        {
            dump_ctl ctl = ctl_with(int64_t{1} << 32);
            block_reader reader(ctl, nullptr, 0);
            reader.read_block();
        },
        testing::ExitedWithCode(1), "^[^:]+: cannot allocate 4294967296 bytes: Cannot allocate memory\n$");
}

}  // namespace
