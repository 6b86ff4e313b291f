// SPDX-License-Identifier: MIT
#pragma once
// Layouts whose every piece prints the same number of bytes for every
// block (literal text, one-byte values of one width such as "%03o " or
// "%3_c ", values and offsets in a fixed number of plain digits, integers
// whose width covers their longest value such as "%6d" of two bytes): a
// block's output is a template of the literal text with each value written
// at its fixed place, by table lookup, as digits or over a background of
// blanks and zeros.
#include <cstdint>
#include <memory>

#include "dump/format_model.h"

class fixed_line {
public:
    // nullptr when the layout does not fit; offsets from `address` on are
    // printed with the digits they need there (see valid_for).
    static std::unique_ptr<fixed_line> build(dump_ctl& ctl, int64_t address);
    ~fixed_line();

    bool valid_for(int64_t address) const { return address <= last_address_; }
    size_t length() const;
    // Room to reserve for `count` blocks.
    size_t room(size_t count) const;
    // Writes `count` consecutive blocks, the first at `address`; returns the end.
    char* render(const unsigned char* blocks, size_t count, int64_t address, char* out) const;

    struct plan;

private:
    explicit fixed_line(std::unique_ptr<plan> p, int64_t last_address);
    std::unique_ptr<plan> plan_;
    int64_t last_address_;
};
