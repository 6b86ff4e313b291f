// SPDX-License-Identifier: MIT
// Color specifiers "_L[unit,unit,...]" after a conversion. A unit is
// [!]name[:value][@offset[-end]]; the value is a number when it starts with
// 0 (0x.. hexadecimal, else octal) and a text otherwise.
#include "dump/format/color_spec.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

#include "lib/alloc.h"
#include "lib/colors.h"
#include "lib/messages.h"

namespace {

[[noreturn]] void bad_conversion(const std::string& name) {
    errx(EXIT_FAILURE, _("bad conversion character %%%s"), name.c_str());
}

[[noreturn]] void bad_byte_count() { errx(EXIT_FAILURE, _("bad byte count for conversion character %s"), "_L"); }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class spec_parser {
public:
    spec_parser(const std::string& bracket, int32_t byte_count) : text_(bracket), n_(byte_count) {}

    // False when a color name is unknown: then the specifier colors nothing.
    bool parse(std::vector<color_rule>& rules) {
        while (pos_ < text_.size()) {
            if (!parse_unit(rules.emplace_back())) return false;
            if (pos_ == text_.size()) break;
            if (text_[pos_] != ',') bad_format();
            ++pos_;
        }
        return true;
    }

private:
    [[noreturn]] void bad_format() const { errx(EXIT_FAILURE, _("bad format {%s}"), text_.c_str()); }

    bool at(char c) const { return pos_ < text_.size() && text_[pos_] == c; }

    bool parse_unit(color_rule& rule) {
        rule.range = n_;
        if (at('!')) {
            rule.inverted = true;
            ++pos_;
        }
        size_t name_end = text_.find_first_of(":@,", pos_);
        if (name_end == std::string::npos) name_end = text_.size();
        rule.sequence = color_name_sequence(std::string_view(text_).substr(pos_, name_end - pos_));
        if (rule.sequence == nullptr) return false;
        pos_ = name_end;

        if (at(':')) {
            ++pos_;
            if (at('0'))
                rule.value = static_cast<int32_t>(read_number());
            else
                rule.string = read_string();
        }
        if (at('@')) {
            ++pos_;
            uint32_t first = read_decimal();
            rule.offset = first;
            if (at('-')) {
                ++pos_;
                int64_t range = int64_t{read_decimal()} - first + 1;
                // The range must fit the rule's signed 32-bit field.
                if (range < 0 || range > std::numeric_limits<int32_t>::max()) bad_byte_count();
                rule.range = static_cast<int32_t>(range);
            }
        }
        // A range wider than the value is tested in pieces of the value's
        // bytes; the string is compared with the last piece.
        if (rule.string && rule.string->size() != static_cast<size_t>(last_piece_length(rule.range, n_)))
            bad_byte_count();
        return true;
    }

    // 0x/0X and hexadecimal digits, else octal digits from the leading 0.
    uint32_t read_number() {
        unsigned base = 8;
        if (pos_ + 2 < text_.size() && (text_[pos_ + 1] == 'x' || text_[pos_ + 1] == 'X') &&
            hex_digit(text_[pos_ + 2]) >= 0) {
            base = 16;
            pos_ += 2;
        }
        uint64_t number = 0;
        while (pos_ < text_.size()) {
            int digit = hex_digit(text_[pos_]);
            if (digit < 0 || static_cast<unsigned>(digit) >= base) break;
            number = number * base + static_cast<unsigned>(digit);
            if (number > std::numeric_limits<uint32_t>::max()) bad_format();
            ++pos_;
        }
        return static_cast<uint32_t>(number);
    }

    // No digits count as 0.
    uint32_t read_decimal() {
        uint64_t number = 0;
        while (pos_ < text_.size() && is_digit(text_[pos_])) {
            number = number * 10 + static_cast<unsigned>(text_[pos_] - '0');
            if (number > std::numeric_limits<uint32_t>::max()) bad_format();
            ++pos_;
        }
        return static_cast<uint32_t>(number);
    }

    // Up to the next ',' or the end; the last '@' inside starts the offset
    // unless it is the final byte.
    std::string read_string() {
        size_t end = text_.find(',', pos_);
        if (end == std::string::npos) end = text_.size();
        size_t stop = end;
        if (end > pos_) {
            size_t at_sign = text_.rfind('@', end - 1);
            if (at_sign != std::string::npos && at_sign >= pos_ && at_sign != end - 1) stop = at_sign;
        }
        std::string value = dup_text(std::string_view(text_).substr(pos_, stop - pos_));
        pos_ = stop;
        return value;
    }

    const std::string& text_;
    int32_t n_;
    size_t pos_ = 0;
};

}  // namespace

size_t parse_color_spec(print_unit& unit, const std::string& text, size_t pos) {
    // The specifier runs to the last ']' of the unit's text.
    size_t close = text.rfind(']');
    if (close == std::string::npos || close < pos) bad_conversion("_L");
    if (!colors_wanted()) return close + 1;

    size_t open = text.find('[', pos);
    // A '[' only after the last ']' opens nothing.
    if (open == std::string::npos || open > close) bad_conversion(text.substr(close));

    std::string bracket = dup_text(std::string_view(text).substr(open + 1, close - open - 1));
    std::vector<color_rule> rules;
    if (spec_parser(bracket, unit.byte_count).parse(rules)) unit.colors = std::move(rules);
    return close + 1;
}
