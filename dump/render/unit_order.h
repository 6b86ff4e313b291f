// SPDX-License-Identifier: MIT
#pragma once
// Values of 2, 4 and 8 bytes in a chosen byte order. The reference walk
// reads each such value in that order. The fast renderers read every value
// in the host's order; for them each such unit is reversed in a copy of the
// blocks (a view), which they then render as they render the input.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "dump/format_model.h"

// Whether values in `order` read the bytes in reverse of the host's order.
constexpr bool reverses(byte_order order) {
    return (order == byte_order::big && std::endian::native == std::endian::little) ||
           (order == byte_order::little && std::endian::native == std::endian::big);
}

constexpr bool big_endian(byte_order order) {
    return order == byte_order::host ? std::endian::native == std::endian::big : order == byte_order::big;
}

// Whether the order forms the unit's value: integers and floating values of
// 2, 4 and 8 bytes. Every other unit, a one-byte one included, sees the
// bytes as they are.
inline bool ordered_unit(const print_unit& pu) {
    const bool number = pu.kind == PRINT_SIGNED || pu.kind == PRINT_UNSIGNED || pu.kind == PRINT_FLOAT;
    return number && (pu.byte_count == 2 || pu.byte_count == 4 || pu.byte_count == 8);
}

// The `count` (at most 8) bytes of a value as the host reads them: `bytes`
// itself, or reversed into `buf` when `order` reverses.
const unsigned char* host_order(const unsigned char* bytes, size_t count, byte_order order, unsigned char (&buf)[8]);

// Hexadecimal values whose every value prints as two digits a byte, read
// most significant byte first, print their bytes in the order they stand:
// "%04x" of the bytes 41 42 under the big order is "%02x" of 41, then of
// 42. The model with each such unit (without color rules, which compare
// the whole value) made into one unit a byte, which no renderer has to
// reverse and which agrees with units that see the bytes as they are;
// nullptr when no unit is such. Only complete blocks print the same: in
// the last, partial one a value that the data ends inside prints its bytes
// beyond the end as zeros, where a unit a byte would print blanks.
std::unique_ptr<dump_ctl> units_in_byte_order(const dump_ctl& ctl);

// The blocks of a layout as the fast renderers see them under the run's
// order: every ordered unit of every format string reversed in place.
// One copy serves all format strings only where they agree: where no two
// units that overlap differ, no unit that sees the bytes as they are reads
// a reversed one, and every color rule of a reversed unit tests in the view
// what it tests in the input. Otherwise there is no view (usable() false)
// and the reference walk prints the layout.
class unit_view {
public:
    explicit unit_view(const dump_ctl& ctl);

    // Something is reversed at all.
    bool needed() const { return needed_; }
    bool usable() const { return usable_; }
    // The view of `count` blocks, valid until the next call.
    const unsigned char* of(const unsigned char* blocks, size_t count);

private:
    struct run {
        size_t pos, size, count;  // `count` units of `size` bytes from `pos`
    };
    void check(const dump_ctl& ctl);

    size_t block_size_ = 0;
    bool needed_ = false;
    bool usable_ = false;
    bool whole_ = false;  // one run fills every block: the blocks reverse as one
    std::vector<run> runs_;
    std::vector<unsigned char> buffer_;
};
