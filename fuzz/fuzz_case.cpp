// SPDX-License-Identifier: MIT
#include "fuzz/fuzz_case.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "dump/cli/layouts.h"
#include "dump/format/parse.h"
#include "dump/format/rewrite.h"
#include "fuzz/edge_colors.h"
#include "lib/color_ctl.h"
#include "lib/output.h"

namespace {

// The copy gives strtoll the terminating NUL that a string_view lacks. Base 0 reads "0x10" as 16
// and "010" as 8; text without digits gives 0, and a number out of range stops at the nearest
// int64_t limit.
int64_t number(std::string_view text) {
    std::string s(text);
    return std::strtoll(s.c_str(), nullptr, 0);
}

// Unknown tokens, the empty one included, are ignored, and a repeated setting takes its last
// value. Numbers are forced into range instead of refused: a negative skip becomes 0, a length
// below -1 becomes -1, and files stays within 1 to 3, as the run harness holds three input files.
void apply_setting(fuzz_case& c, std::string_view token) {
    if (token == "v") c.no_squeezing = true;
    else if (token == "L") c.colors = true;
    else if (token == "t") c.terminal = true;
    else if (token == "big") c.order = byte_order::big;
    else if (token == "little") c.order = byte_order::little;
    else if (token.starts_with("s=")) c.skip = std::max<int64_t>(0, number(token.substr(2)));
    else if (token.starts_with("n=")) c.length = std::max<int64_t>(-1, number(token.substr(2)));
    else if (token.starts_with("at=")) c.at = static_cast<uint64_t>(number(token.substr(3)));
    else if (token.starts_with("files=")) c.files = static_cast<int>(std::clamp<int64_t>(number(token.substr(6)), 1, 3));
    else if (token.starts_with("e=")) c.edge_colors = c.colors = true, c.edge_seed = static_cast<uint64_t>(number(token.substr(2)));
}

struct layout_option {
    const char* option;
    layout_id layout;
};
constexpr layout_option layout_options[] = {
    {"-b", LAYOUT_ONE_BYTE_OCTAL}, {"-c", LAYOUT_ONE_BYTE_CHAR},     {"-C", LAYOUT_CANONICAL},
    {"-d", LAYOUT_TWO_BYTES_DECIMAL}, {"-o", LAYOUT_TWO_BYTES_OCTAL}, {"-x", LAYOUT_TWO_BYTES_HEX},
};

}  // namespace

fuzz_case parse_fuzz_case(const uint8_t* bytes, size_t size) {
    fuzz_case c;
    std::string_view in(reinterpret_cast<const char*>(bytes), size);
    // Takes one line off the front of the input. A newline at the very end yields no further empty
    // line, but an empty line in the middle counts as a line.
    auto next_line = [&in](std::string_view& line) {
        if (in.empty()) return false;
        size_t nl = in.find('\n');
        line = in.substr(0, nl);
        in = nl == std::string_view::npos ? std::string_view() : in.substr(nl + 1);
        return true;
    };
    std::string_view line;
    if (!next_line(line)) return c;
    for (size_t pos = 0; pos < line.size();) {
        // Without another space find gives npos, which min turns into the line's end. Two spaces
        // in a row give an empty token.
        size_t end = std::min(line.find(' ', pos), line.size());
        apply_setting(c, line.substr(pos, end - pos));
        pos = end + 1;
    }
    while (next_line(line)) {
        // The input already starts behind this line, so the rest is the data unchanged, newlines
        // included. Without a "--" line the data stays empty.
        if (line == "--") {
            c.data = std::string(in);
            break;
        }
        // A format string is a C string: what follows a NUL is not seen.
        if (c.formats.size() < 4) c.formats.emplace_back(line.substr(0, line.find('\0')));
    }
    return c;
}

// Replaces the whole list, so it can be called again once the real offset and block count are
// known.
void place_edge_colors(fuzz_case& c, int64_t first, size_t blocks) {
    if (c.edge_colors) c.formats = edge_colors_layout(c.edge_seed, first, blocks);
}

void reset_process_state(bool colors) {
    std_out().reset();
    color_ctl.has_colors = colors;
    color_ctl.disabled = false;
}

std::unique_ptr<dump_ctl> build_model(const fuzz_case& c) {
    auto ctl = std::make_unique<dump_ctl>();
    // Only an entry equal to an option as a whole is a canned layout; anything else goes to the
    // format parser.
    for (const std::string& f : c.formats) {
        const layout_option* canned = std::find_if(std::begin(layout_options), std::end(layout_options),
                                                   [&f](const layout_option& o) { return f == o.option; });
        if (canned != std::end(layout_options))
            add_layout(*ctl, canned->layout);
        else
            add_format(*ctl, f.c_str());
    }
    if (ctl->format_specs.empty()) add_layout(*ctl, LAYOUT_DEFAULT);
    // Only switches squeezing off; otherwise the model keeps the state it has.
    if (c.no_squeezing) ctl->squeeze_state = SQUEEZE_OFF;
    ctl->skip_offset = c.skip;
    ctl->length_limit = c.length;
    ctl->unit_order = c.order;
    size_formats(*ctl);
    rewrite_formats(*ctl);
    return ctl;
}

// Adds up all format strings, since each prints the same block. For example, a print unit with the
// text "%08x", 4 bytes and no colors counts 4 + 8 + 4 + 64 = 80; in a unit of 4 iterations that
// makes 320.
size_t block_output_bound(const dump_ctl& ctl) {
    size_t total = 0;
    for (const format_spec& fmt : ctl.format_specs)
        for (const format_unit& unit : fmt.units) {
            size_t once = 0;
            for (const print_unit& pu : unit.print_units) {
                // The largest number in the text bounds its width and
                // precision; the bytes of a string bound what %s prints.
                size_t widest = 0;
                for (size_t i = 0; i < pu.text.size();) {
                    if (pu.text[i] < '0' || pu.text[i] > '9') {
                        ++i;
                        continue;
                    }
                    size_t n = 0;
                    // The cap at 2^40 keeps a long row of digits from wrapping round to a small
                    // number, and is still far above the limits the harnesses compare with.
                    for (; i < pu.text.size() && pu.text[i] >= '0' && pu.text[i] <= '9'; ++i)
                        n = std::min<size_t>(n * 10 + static_cast<size_t>(pu.text[i] - '0'), size_t{1} << 40);
                    widest = std::max(widest, n);
                }
                once += pu.text.size() + widest + static_cast<size_t>(pu.byte_count) + 64 + 16 * pu.colors.size();
            }
            // A unit with no iterations still counts once.
            total += once * static_cast<size_t>(std::max(unit.iterations, 1));
        }
    return total;
}

void report_difference(const char* what, const std::string& reference, const std::string& fast) {
    // If one output is the beginning of the other, this ends at the shorter one's length.
    size_t at = 0;
    while (at < reference.size() && at < fast.size() && reference[at] == fast[at]) ++at;
    // Both excerpts start at the same byte, so they can be compared by eye: a difference at 100
    // shows bytes 20 to 219.
    const size_t from = at > 80 ? at - 80 : 0;
    std::fprintf(stderr, "%s: outputs differ at byte %zu (reference %zu bytes, fast %zu bytes)\n", what, at,
                 reference.size(), fast.size());
    auto show = [from](const char* name, const std::string& s) {
        std::fprintf(stderr, "%s: ", name);
        for (size_t i = from; i < s.size() && i < from + 200; ++i) {
            // Unsigned, so that a byte such as 0xff prints as \xff and is not sign-extended.
            unsigned char ch = static_cast<unsigned char>(s[i]);
            if (ch >= 0x20 && ch < 0x7f) std::fputc(ch, stderr);
            else std::fprintf(stderr, "\\x%02x", ch);
        }
        std::fputc('\n', stderr);
    };
    show("reference", reference);
    show("fast     ", fast);
    std::abort();
}
