// SPDX-License-Identifier: MIT
#pragma once
// What a print unit's text can look like, worked out once per unit from the
// printer itself: the lengths and bytes of its texts, whether every value
// has its own text (lossless), and how to turn a text back into bytes.
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dump/format_model.h"
#include "dump/render/fast/pieces/int_format.h"

enum class field_class : uint8_t {
    number,   // %d %i %o %u %x %X
    address,  // %_a, %_A
    chars,    // %c %_c %_u: one byte, read back through the table of its 256 texts
    lossy,    // %_p %s and the floating conversions: columns only
};

struct field_info {
    const print_unit* unit = nullptr;
    field_class cls = field_class::lossy;
    uint32_t kind = 0;
    int32_t byte_count = 0;
    bool lossless = false;
    bool is_signed = false;
    bool hex = false;         // hexadecimal digits, read in either case
    bool left = false;        // '-': padding after the value
    int radix = 10;
    int width = 0;
    std::string conv;         // the printf conversion, from its '%'
    std::string name;         // the conversion as written, for messages: %02x, %_ax
    size_t min_len = 0, max_len = 0;
    std::bitset<256> bytes;   // bytes its texts contain
    std::bitset<256> first;   // bytes its texts start with
    bool colored = false;     // color escapes may stand around its text
    // chars: the 256 texts and the byte of each
    std::vector<std::string> texts;
    std::unordered_map<std::string, int> lookup;
    // chars whose texts all have one length of at most 8 bytes: the texts
    // packed into words, in an open-addressed table of byte + 1 (0: free).
    std::vector<uint64_t> packed_keys;
    std::vector<int16_t> packed_bytes;
    // The byte of the text of max_len bytes at p, or -1.
    int find_packed(const char* p) const;

    // Integer texts written by the forward dump's own integer writer where
    // it takes the conversion, else by printf.
    std::optional<int_conv> quick;

    bool fixed() const { return min_len == max_len; }
    // The text of an integer value (numbers, addresses).
    std::string print(uint64_t value) const;
    // The same into buf; returns the length of the whole text, which was
    // written only when it is less than cap.
    size_t print_to(uint64_t value, char* buf, size_t cap) const;
};

// Analyses every print unit of the model (colors as the run decided).
class field_table {
public:
    explicit field_table(dump_ctl& ctl);
    const field_info& of(const print_unit* unit) const { return fields_.at(index_.at(unit)); }
    size_t index(const print_unit* unit) const { return index_.at(unit); }
    const field_info& at(size_t i) const { return fields_[i]; }

private:
    std::vector<field_info> fields_;
    std::unordered_map<const print_unit*, size_t> index_;
};

// The value of the 1, 2, 4 or 8 bytes in the unit's byte order, widened as
// the printer widens it; and the bytes of a value.
uint64_t load_unit(const unsigned char* bytes, int count, bool is_signed, byte_order order);
void store_unit(uint64_t value, unsigned char* bytes, int count, byte_order order);
