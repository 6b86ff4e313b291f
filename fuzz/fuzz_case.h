// SPDX-License-Identifier: MIT
// The input of the run and renderer harnesses, readable so that seeds can
// be written by hand:
//
//   v L t s=20 n=100 at=5 files=2 big e=7  settings, all optional (first line)
//   -C                                 a canned layout, as its option
//   "%_ad " 16/1 "%02x" "\n"           a format string (up to four lines)
//   --                                 the bytes follow
//   ...
//
// v: no squeezing; L: colors; t: standard output is a terminal; s, n: skip
// and length; at: the start offset of the renderer harness; files: the
// bytes are split over that many files; big, little: the byte order of
// values (--endian); e: the format strings are the layout of small blocks
// with color rules on block edges made from this seed (fuzz/edge_colors.h),
// in place of those given, with colors on.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dump/format_model.h"

struct fuzz_case {
    bool no_squeezing = false;
    bool colors = false;
    bool terminal = false;
    int64_t skip = 0;
    int64_t length = -1;
    uint64_t at = 0;
    int files = 1;
    byte_order order = byte_order::host;
    bool edge_colors = false;
    uint64_t edge_seed = 0;
    std::vector<std::string> formats;  // format strings, or "-C" and the like
    std::string data;
};

fuzz_case parse_fuzz_case(const uint8_t* bytes, size_t size);

// With `e=`, puts in the edge layout for `blocks` blocks from offset `first`.
void place_edge_colors(fuzz_case& c, int64_t first, size_t blocks);

// Sets the process-wide state an input may have changed: the output writer
// and the color decision.
void reset_process_state(bool colors);

// The complete model (sized and rewritten) of the case's format strings,
// the default layout when there are none, as a run builds it; squeezing,
// skip and length from the case. Throws fatal_end like the run would end.
std::unique_ptr<dump_ctl> build_model(const fuzz_case& c);

// An upper bound of what one block prints, so that inputs whose output
// would take longer than the fuzzer waits (huge widths repeated) are left
// out.
size_t block_output_bound(const dump_ctl& ctl);

// Fails the input (abort, so that libFuzzer saves it) with both outputs
// and where they part.
[[noreturn]] void report_difference(const char* what, const std::string& reference, const std::string& fast);
