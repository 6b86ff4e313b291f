// SPDX-License-Identifier: MIT
#include "dump/reverse/field.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

#include "dump/render/print_value.h"
#include "lib/colors.h"

namespace {

// Works out what the printed text of each print unit other than plain text can look like, and
// converts between values, bytes and that text. The field table runs analyse() once per unit: it
// prints sample values, or all 256 bytes for character units, and notes lengths, possible bytes
// and whether the text identifies the value. Printing, packed lookup and the load and store of
// units then rely on these findings. Fields point at their print units and are indexed by those
// addresses, so the format specs must stay in place as long as the table is used.
bool host_is_big() {
    const uint16_t probe = 1;
    unsigned char b;
    std::memcpy(&b, &probe, 1);
    return b == 0;
}

// True only when an order was asked for that is the opposite of the host's.
bool swapped(byte_order order) {
    if (order == byte_order::host) return false;
    return (order == byte_order::big) != host_is_big();
}

// The name of the conversion as the user wrote it, from the rewritten text.
std::string conversion_name(const print_unit& pu, size_t pct, bool end) {
    std::string name = pu.text.substr(pct, pu.conv_pos - pct);
    switch (pu.kind) {
    case PRINT_ADDRESS: return name + (end ? "_A" : "_a") + pu.text.back();
    case PRINT_SIGNED:
    case PRINT_UNSIGNED: return name + pu.text.back();
    case PRINT_CHAR: return name + "c";
    case PRINT_CHAR_ESC: return name + "_c";
    case PRINT_CONTROL: return name + "_u";
    case PRINT_PRINTABLE: return name + "_p";
    case PRINT_STRING: return name + "s";
    default: return name + pu.text.back();
    }
}

void note_text(field_info& f, const std::string& text, bool first_sample) {
    // The first sample sets both lengths outright, whatever they held before. An empty text counts
    // as length 0 but adds no first byte.
    if (first_sample || text.size() < f.min_len) f.min_len = text.size();
    if (first_sample || text.size() > f.max_len) f.max_len = text.size();
    for (unsigned char c : text) f.bytes.set(c);
    if (!text.empty()) f.first.set(static_cast<unsigned char>(text[0]));
}

std::string print_double(const std::string& conv, double v) {
    char buf[512];
    int n = std::snprintf(buf, sizeof buf, conv.c_str(), v);
    // snprintf returns the length it wanted, so the copy is limited to the 511 characters the
    // buffer can hold.
    return n < 0 ? std::string() : std::string(buf, std::min<size_t>(static_cast<size_t>(n), sizeof buf - 1));
}

// Four times the 256 entries, so a probe soon meets a free slot. The size is tied to the shift in
// slot_of(), where 64 - 54 = 10 bits give 0 to 1023.
constexpr size_t packed_slots = 1024;

uint64_t pack(const char* p, size_t n) {
    // Shorter texts leave the rest of the key zero, so n may be at most 8 and equal texts give
    // equal keys.
    uint64_t key = 0;
    std::memcpy(&key, p, n);
    return key;
}

size_t slot_of(uint64_t key) { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 54); }

void pack_texts(field_info& f) {
    if (!f.fixed() || f.max_len == 0 || f.max_len > 8) return;
    f.packed_keys.assign(packed_slots, 0);
    f.packed_bytes.assign(packed_slots, 0);
    for (int b = 0; b < 256; ++b) {
        const uint64_t key = pack(f.texts[static_cast<size_t>(b)].data(), f.max_len);
        size_t s = slot_of(key);
        while (f.packed_bytes[s] != 0) s = (s + 1) % packed_slots;
        f.packed_keys[s] = key;
        // Stored one higher, because 0 marks a free slot: byte 0 is kept as 1 and byte 255 as 256.
        f.packed_bytes[s] = static_cast<int16_t>(b + 1);
    }
}

// A result of cap or more means that the text was cut off in buf.
size_t printf_to(const field_info& f, uint64_t value, char* buf, size_t cap) {
    const int n = f.is_signed ? std::snprintf(buf, cap, f.conv.c_str(), static_cast<long long>(value))
                              : std::snprintf(buf, cap, f.conv.c_str(), static_cast<unsigned long long>(value));
    return n < 0 ? 0 : static_cast<size_t>(n);
}

field_info analyse(dump_ctl& ctl, const print_unit& pu, bool end) {
    field_info f;
    f.unit = &pu;
    f.kind = pu.kind;
    f.byte_count = pu.byte_count;
    // The search runs backwards from the conversion, so text printed in front of it stays out of
    // conv.
    const size_t pct = pu.text.rfind('%', pu.conv_pos);
    f.conv = pu.text.substr(pct);
    f.name = conversion_name(pu, pct, end);
    f.colored = !pu.colors.empty() && colors_on();
    bool has_precision = false;
    {
        size_t i = pct + 1;
        for (; i < pu.conv_pos && std::strchr("#-+ 0", pu.text[i]); ++i)
            if (pu.text[i] == '-') f.left = true;
        for (; i < pu.conv_pos && pu.text[i] >= '0' && pu.text[i] <= '9'; ++i)
            f.width = std::min(f.width * 10 + (pu.text[i] - '0'), 1 << 30);
        has_precision = i < pu.conv_pos && pu.text[i] == '.';
    }
    const char letter = pu.text.back();
    switch (pu.kind) {
    case PRINT_SIGNED:
    case PRINT_UNSIGNED:
    case PRINT_ADDRESS: {
        f.cls = pu.kind == PRINT_ADDRESS ? field_class::address : field_class::number;
        f.lossless = true;
        f.is_signed = pu.kind == PRINT_SIGNED || pu.kind == PRINT_ADDRESS;
        f.radix = letter == 'o' ? 8 : (letter == 'x' || letter == 'X') ? 16 : 10;
        f.hex = f.radix == 16;
        // Conversions that cannot be parsed leave quick unset, and print_to() then uses snprintf.
        if (int_conv c; parse_int_conv(f.conv, 0, c)) f.quick = c;
        bool first_sample = true;
        auto sample = [&](uint64_t v) {
            note_text(f, f.print(v), first_sample);
            first_sample = false;
        };
        if (f.cls == field_class::address) {
            for (uint64_t v = 0; v < 256; ++v) sample(v);
            sample(uint64_t{1} << 32);
            sample(static_cast<uint64_t>(std::numeric_limits<int64_t>::max()));
        } else {
            const int bits = 8 * pu.byte_count;
            // A shift by 64 is undefined, so eight-byte units get their full mask separately.
            const uint64_t mask = bits >= 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1;
            for (uint64_t v = 0; v < 256; ++v) {
                uint64_t value = v & mask;
                // One-byte signed values are widened as the dump prints them: 0x80 becomes -128.
                // In wider units 128 is still positive.
                if (f.is_signed && bits == 8 && (v & 0x80)) value |= ~mask;
                sample(value);
            }
            if (f.is_signed) {
                // The extremes show the longest texts: for two bytes these are 32767, -32768 and
                // -1.
                sample(mask >> 1);
                sample(~(mask >> 1));
                sample(~uint64_t{0});
            } else {
                sample(mask);
            }
        }
        break;
    }
    case PRINT_CHAR:
    case PRINT_CHAR_ESC:
    case PRINT_CONTROL:
    case PRINT_PRINTABLE: {
        f.cls = pu.kind == PRINT_PRINTABLE ? field_class::lossy : field_class::chars;
        print_unit plain = pu;
        plain.colors.clear();
        f.texts = print_each_byte(ctl, plain, std::numeric_limits<size_t>::max());
        for (int b = 0; b < 256; ++b) note_text(f, f.texts[b], b == 0);
        if (f.cls == field_class::chars) {
            // emplace keeps the first of two equal texts, so fewer than 256 entries means that
            // some bytes cannot be told apart.
            for (int b = 0; b < 256; ++b) f.lookup.emplace(f.texts[b], b);
            const bool distinct = f.lookup.size() == 256;
            if (pu.kind == PRINT_CHAR) f.lossless = distinct && pu.colors.empty();
            else f.lossless = distinct && !has_precision;
            // Only texts that identify their byte are packed, so no key occurs twice in that
            // table.
            if (!f.lossless) f.cls = field_class::lossy;
            else pack_texts(f);
        }
        break;
    }
    case PRINT_FLOAT: {
        f.cls = field_class::lossy;
        // Both signs, zero, NaN, infinity and very large and small magnitudes are tried, so that
        // varying lengths show up.
        const double samples[] = {0.0, 1.0, -1.0, 0.5, 123.456, -1e300, 1e-300, -4.9e-324, 1e308,
                                  std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity(),
                                  3.4e38, -1.17e-38};
        bool first_sample = true;
        for (double v : samples) {
            note_text(f, print_double(f.conv, pu.byte_count == 4 ? static_cast<double>(static_cast<float>(v)) : v),
                      first_sample);
            first_sample = false;
        }
        break;
    }
    default:  // %s: any byte but NUL, as long as the precision allows
        f.cls = field_class::lossy;
        f.bytes.set();
        f.first.set();
        f.min_len = 0;
        f.max_len = std::numeric_limits<size_t>::max();
        break;
    }
    return f;
}

}  // namespace

size_t field_info::print_to(uint64_t value, char* buf, size_t cap) const {
    // The direct formatter is not told the size of the buffer, so it is used only with 32 bytes to
    // spare; snprintf takes the other cases and keeps within cap.
    if (quick && cap >= static_cast<size_t>(quick->max_length()) + 32)
        return static_cast<size_t>(format_int(buf, *quick, value) - buf);
    return printf_to(*this, value, buf, cap);
}

// Needs max_len readable bytes at p and a table filled by pack_texts(). Gives the byte value, or
// -1 when no byte prints that way.
int field_info::find_packed(const char* p) const {
    const uint64_t key = pack(p, max_len);
    for (size_t s = slot_of(key);; s = (s + 1) % packed_slots) {
        // Entries are never removed, so a free slot proves that the key is not further along.
        if (packed_bytes[s] == 0) return -1;
        if (packed_keys[s] == key) return packed_bytes[s] - 1;
    }
}

std::string field_info::print(uint64_t value) const {
    char buf[640];
    int n = is_signed ? std::snprintf(buf, sizeof buf, conv.c_str(), static_cast<long long>(value))
                      : std::snprintf(buf, sizeof buf, conv.c_str(), static_cast<unsigned long long>(value));
    if (n < 0) return {};
    if (static_cast<size_t>(n) < sizeof buf) return std::string(buf, static_cast<size_t>(n));
    // One more byte is needed for the terminating NUL, which is taken off again below.
    std::string big(static_cast<size_t>(n) + 1, '\0');
    if (is_signed) std::snprintf(big.data(), big.size(), conv.c_str(), static_cast<long long>(value));
    else std::snprintf(big.data(), big.size(), conv.c_str(), static_cast<unsigned long long>(value));
    big.pop_back();
    return big;
}

uint64_t load_unit(const unsigned char* bytes, int count, bool is_signed, byte_order order) {
    uint64_t v = 0;
    const bool swap = swapped(order);
    // The order of the data itself: a little-endian host with swapping reads big-endian units.
    const bool big = host_is_big() != swap;
    for (int i = 0; i < count; ++i) {
        // Bytes are taken from the most significant down: 34 12 in little-endian order gives 0x12
        // and then 0x1234.
        const unsigned char b = bytes[big ? i : count - 1 - i];
        v = (v << 8) | b;
    }
    // Copies the sign bit upwards, so a single byte 0x80 becomes -128. Eight bytes fill the value
    // already, and a shift by 64 would be undefined.
    if (is_signed && count < 8 && (v >> (8 * count - 1)) & 1) v |= ~uint64_t{0} << (8 * count);
    return v;
}

// The inverse of load_unit(). Bits above count bytes are dropped without notice, so the caller
// must know that the value fits.
void store_unit(uint64_t value, unsigned char* bytes, int count, byte_order order) {
    const bool big = host_is_big() != swapped(order);
    for (int i = 0; i < count; ++i) {
        const unsigned char b = static_cast<unsigned char>(value >> (8 * i));
        bytes[big ? count - 1 - i : i] = b;
    }
}

field_table::field_table(dump_ctl& ctl) {
    for (format_spec& fmt : ctl.format_specs)
        for (format_unit& unit : fmt.units)
            for (print_unit& pu : unit.print_units) {
                if (pu.kind == PRINT_TEXT) continue;
                // The size before the push is the index the new field will get, so these two lines
                // must keep their order.
                index_.emplace(&pu, fields_.size());
                fields_.push_back(analyse(ctl, pu, &unit == ctl.end_unit));
            }
}
