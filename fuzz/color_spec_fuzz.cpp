// SPDX-License-Identifier: MIT
// The color-specifier parser and the evaluation of its rules. The input is
// a conversion letter and a byte count ("x1", "_p1", "s5", "_a0"), the
// specifier up to the line end, then bytes; the rules are parsed as for
// that unit and evaluated at every position of the bytes and at offsets
// near the largest ones, and for the end-of-data line. Never a crash.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "dump/format/color_spec.h"
#include "dump/render/color_match.h"
#include "fuzz/fuzz_case.h"
#include "lib/messages.h"

namespace {

struct unit_kind {
    const char* letters;
    uint32_t kind;
};
constexpr unit_kind kinds[] = {
    {"_a", PRINT_ADDRESS}, {"_c", PRINT_CHAR_ESC}, {"_p", PRINT_PRINTABLE}, {"_u", PRINT_CONTROL},
    {"c", PRINT_CHAR},     {"e", PRINT_FLOAT},     {"d", PRINT_SIGNED},     {"s", PRINT_STRING},
    {"x", PRINT_UNSIGNED},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    std::string_view in(reinterpret_cast<const char*>(bytes), size);
    print_unit unit;
    unit.kind = PRINT_UNSIGNED;
    for (const unit_kind& k : kinds)
        if (in.starts_with(k.letters)) {
            unit.kind = k.kind;
            in.remove_prefix(std::string_view(k.letters).size());
            break;
        }
    int32_t count = 0;
    while (!in.empty() && in[0] >= '0' && in[0] <= '9' && count < 1000) {
        count = count * 10 + (in[0] - '0');
        in.remove_prefix(1);
    }
    unit.byte_count = count;
    const size_t nl = in.find('\n');
    std::string spec(in.substr(0, nl));
    const std::string data(nl == std::string_view::npos ? std::string_view() : in.substr(nl + 1));
    if (!spec.starts_with("_L")) spec.insert(0, "_L");

    reset_process_state(true);
    try {
        parse_color_spec(unit, spec, 0);
    } catch (const fatal_end&) {
        return 0;
    }
    if (unit.colors.empty()) return 0;
    const auto* data_bytes = reinterpret_cast<const unsigned char*>(data.data());
    const size_t n = static_cast<size_t>(count);
    for (int64_t base : {int64_t{0}, (int64_t{1} << 32) - 8, INT64_MAX - static_cast<int64_t>(data.size() + n)}) {
        for (size_t i = 0; i + n <= data.size() && i < 512; ++i)
            color_rules_match(unit.kind, unit.colors, data_bytes + i, count, base + static_cast<int64_t>(i));
        color_rules_match(unit.kind, unit.colors, nullptr, count, base);
    }
    return 0;
}
