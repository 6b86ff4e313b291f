// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lib/size_arg.h"
#include "tests/comma_locale.h"
#include "tests/regex_escape.h"

namespace {

// The whole line on standard error for a refused text.
std::string failure_line(const char* text, int code) {
    // The quoted text goes through regex_escape because rows such as "+" and "1.5.5K" contain
    // characters a regular expression would interpret. The system's own error text is appended, so
    // the expectation follows the errno value instead of fixed wording.
    return "^[^:]+: " + regex_escape(std::string("failed to parse length: '") + text + "': " + std::strerror(code)) +
           "\n$";
}

struct value_case {
    const char* text;
    uint64_t value;
};

// A suffix alone or with iB counts in powers of 1024, one with B or b in powers of 1000; a leading
// 0 or 0x selects octal or hexadecimal. Fraction results are those of integer steps per digit:
// 1.25K is 1024 + 1024 / 5 + 1024 / 20 = 1024 + 204 + 51 = 1279, not 1280. The largest K row is
// 2^64 - 1024.
TEST(SizeArg, Values) {
    const value_case cases[] = {
        {"0", 0},
        {"16", 16},
        {"010", 8},
        {"0x10", 16},
        {" 12", 12},
        {"\t\n12", 12},
        {"+12", 12},
        {"18446744073709551615", UINT64_MAX},
        {"0xffffffffffffffff", UINT64_MAX},
        // one unit below 2^64
        {"18014398509481983K", 18446744073709550592u},
        {"16383P", 18445618173802708992u},
        {"18446744073709551KB", 18446744073709551000u},
        {"1K", 1024},
        {"1k", 1024},
        {"1KiB", 1024},
        {"1kib", 1024},
        {"1KB", 1000},
        {"1Kb", 1000},
        {"2M", 2097152},
        {"1GB", 1000000000},
        {"3T", 3298534883328},
        {"1PB", 1000000000000000},
        {"0x10K", 16384},
        {"15E", 17293822569102704640u},
        {"0Z", 0},
        {"0YiB", 0},
        {"1.5K", 1536},
        {"1.50K", 1536},
        {"1.25K", 1279},
        {"1.3K", 1365},
        {"1.05K", 1075},
        {"1.1K", 1126},
        {"1.10K", 1126},
        {"1.0K", 1024},
        {"1.00K", 1024},
        {"1.K", 1024},
        {"0.5M", 524288},
        {"1.5KB", 1500},
        {"1.5MiB", 1572864},
        {"15.5E", 17870283321406128128u},
        // Zeros past the precision of the place divisor drop the digits.
        {"1.0000000000000000000000000000005K", 1024},
        // Units beyond 64 bits: a fraction of them is computed exactly.
        {"0.000001Z", 1180591620717411},
        {"0.000001YB", 1000000000000000000},
    };
    for (const auto& c : cases) EXPECT_EQ(size_arg_parse(c.text, "failed to parse length"), c.value) << c.text;
}

struct error_case {
    const char* text;
    // The errno value whose text ends the message: EINVAL for a malformed number, ERANGE for one
    // too large.
    int code;
};

// A fraction needs a unit after it, so 1.5 and even 1.0 are refused, and a lone B or iB is no
// unit. The range ends exactly below 2^64: 18014398509481984K is 2^54 * 2^10.
TEST(SizeArgDeathTest, Refused) {
    const error_case cases[] = {
        {"", EINVAL},
        {" ", EINVAL},
        {"+", EINVAL},
        {"-1", EINVAL},
        {" -1", EINVAL},
        {"x", EINVAL},
        {"0x", EINVAL},
        {"1X", EINVAL},
        {"1B", EINVAL},
        {"1iB", EINVAL},
        {"1KIB", EINVAL},
        {"1K B", EINVAL},
        {"1KiBx", EINVAL},
        {"1KK", EINVAL},
        {"1.5", EINVAL},
        {"1.5.5K", EINVAL},
        {"1,5K", EINVAL},
        {"1.", EINVAL},
        {"1.0", EINVAL},
        {"1.00", EINVAL},
        {"16E", ERANGE},
        {"1Z", ERANGE},
        {"18446744073709551616", ERANGE},
        {"0x10000000000000000", ERANGE},
        // 2^64 itself in units
        {"18014398509481984K", ERANGE},
        {"16384P", ERANGE},
        {"18446744073709552KB", ERANGE},
        {"99999999999999999999K", ERANGE},
        {"0.5Y", ERANGE},
        // The fraction's additions pass 2^64-1.
        {"15.99E", ERANGE},
        // Fraction digits that do not fit in 64 bits.
        {"1.99999999999999999999K", ERANGE},
    };
    // A refused text ends the process, so each row gets its own child.
    for (const auto& c : cases)
        EXPECT_EXIT(size_arg_parse(c.text, "failed to parse length"), ::testing::ExitedWithCode(1),
                    failure_line(c.text, c.code))
            << c.text;
}

// The decimal point is the locale's.
class SizeArgCommaLocale : public CommaLocale {};

// With the comma as decimal point the roles swap: 1,5K is read as a fraction and 1.5K is refused,
// the reverse of the tests above. 1,25KB is 1000 + 200 + 50.
TEST_F(SizeArgCommaLocale, CommaIsTheDecimalPoint) {
    EXPECT_EQ(size_arg_parse("1,5K", "failed to parse length"), 1536u);
    EXPECT_EQ(size_arg_parse("1,25KB", "failed to parse length"), 1250u);
    EXPECT_EXIT(size_arg_parse("1.5K", "failed to parse length"), ::testing::ExitedWithCode(1),
                failure_line("1.5K", EINVAL));
}

}  // namespace
