// SPDX-License-Identifier: MIT
// The printf-free floating conversions against the C library, byte for
// byte: every flag, width and precision on the values where printing goes
// wrong, millions of random bit patterns, and the exactly rounded digits
// they are built from against an exact formatter.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "dump/render/fast/pieces/float_digits.h"
#include "dump/render/fast/pieces/float_format.h"
#include "tests/comma_locale.h"

namespace {

template <typename T>
T from_bits(uint64_t bits) {
    T v;
    if constexpr (sizeof(T) == 4) {
        uint32_t b = static_cast<uint32_t>(bits);
        std::memcpy(&v, &b, 4);
    } else {
        std::memcpy(&v, &bits, 8);
    }
    return v;
}

// Values where printing goes wrong: signs of zero and NaN, infinities,
// denormals, the ends of the range, halves that round to even, carries into
// a new digit, the switch between %f and %e forms of %g.
template <typename T>
std::vector<T> special_values() {
    using lim = std::numeric_limits<T>;
    std::vector<T> v = {T(0), -T(0), lim::infinity(), -lim::infinity(), lim::quiet_NaN(), -lim::quiet_NaN(),
                        lim::signaling_NaN(), lim::denorm_min(), -lim::denorm_min(), lim::min(),
                        std::nextafter(lim::min(), T(0)), lim::max(), -lim::max(), lim::epsilon(),
                        T(1), T(-1), T(0.5), T(1.5), T(2.5), T(-2.5), T(0.125), T(0.375), T(9.5), T(0.95), T(99.5),
                        T(999999.5), T(9.9999995), T(0.1), T(1) / T(3), T(2) / T(3), T(1e-4), T(9.99995e-5),
                        T(1e-5), T(123456789), T(1e15), T(1e16), T(1e17), T(16777216), T(4294967296.0)};
    if constexpr (sizeof(T) == 8)
        for (double d : {1e22, 1e23, 9007199254740993.0, 5e-324, 2.2250738585072009e-308, 1e300, 0.1 + 0.2,
                         1.7976931348623157e308, 4.9406564584124654e-324, 1e-310})
            v.push_back(d);
    v.push_back(from_bits<T>(sizeof(T) == 4 ? 0x7fc12345 : 0x7ff8000000012345));  // NaN with a payload
    v.push_back(from_bits<T>(sizeof(T) == 4 ? 0xffa00001 : 0xfff4000000000001));  // negative signaling NaN
    return v;
}

// Bit patterns, not only "nice" numbers: every exponent is as likely.
template <typename T>
std::vector<T> random_values(size_t n, uint64_t seed) {
    std::mt19937_64 rng(seed);
    std::vector<T> v;
    for (size_t i = 0; i < n; ++i) v.push_back(from_bits<T>(rng()));
    return v;
}

// Values at the edges of the digit arithmetic, with their neighbours:
// powers of ten (an exact product or a hair below one), values just below
// and at the halves where rounding to 1, 2, 6, 16 or 17 digits carries into
// a new digit and %g changes its form, exact ties (to even), the ends of the
// range and values whose 17 digits are all needed. Signs are the flags'
// business, tested on the special values.
template <typename T>
std::vector<T> hard_values() {
    std::vector<T> v;
    auto with_neighbours = [&v](T x) {
        v.push_back(x);
        v.push_back(std::nextafter(x, T(0)));
        v.push_back(std::nextafter(x, std::numeric_limits<T>::infinity()));
    };
    // The exponents of everyday values, and those at both ends of the range.
    const int top = std::numeric_limits<T>::max_exponent10;
    std::vector<int> exponents;
    for (int e = -8; e <= 24; ++e) exponents.push_back(e);
    for (int e = -top - 8; e <= -top + 2; ++e) exponents.push_back(e);
    for (int e = top - 3; e <= top; ++e) exponents.push_back(e);
    for (int e : exponents) {
        const std::string exponent = "e" + std::to_string(e);
        for (const char* digits : {"1", "9.5", "9.95", "9.99995", "9.9999995", "9.999999999999995",
                                   "9.9999999999999995", "5", "2.5", "1.25"}) {
            const T x = sizeof(T) == 4 ? std::strtof((digits + exponent).c_str(), nullptr)
                                       : static_cast<T>(std::strtod((digits + exponent).c_str(), nullptr));
            if (x != 0 && std::isfinite(x)) with_neighbours(x);
        }
    }
    // Exact ties at many digit counts: halves of integers, small binary fractions.
    for (double x : {0.5, 1.5, 2.5, 0.125, 0.375, 0.0625, 0.03125, 125.0, 135.0, 12345.0, 1234.5, 2.675, 8.5,
                     4503599627370496.5, 4503599627370497.5, 1000000000000000.5, 1000000000000001.5,
                     9007199254740991.0, 9007199254740992.0, 72057594037927945.0, 1152921504606846976.0})
        with_neighbours(static_cast<T>(x));
    for (double x : {1e23, 1e22, 0.1 + 0.2, 1.0 / 3, 2.0 / 3, 5e-324, 2.2250738585072009e-308, 2.2250738585072014e-308,
                     1.7976931348623157e308, 1e308, 8.98846567431158e307, 4.9406564584124654e-324, 9.88131291682493e-324,
                     123456789012345678.0, 0.30000000000000004, 5.551115123125783e-17})
        if (std::isfinite(static_cast<T>(x)) && static_cast<T>(x) != 0) with_neighbours(static_cast<T>(x));
    with_neighbours(std::numeric_limits<T>::max());
    with_neighbours(std::numeric_limits<T>::min());
    v.push_back(std::numeric_limits<T>::denorm_min());
    return v;
}

// The C library's output, its decimal point replaced by `point` when that
// is not the locale's own.
std::string c_library_float(const std::string& text, double v, const std::string& point) {
    char buf[1024];
    int n = std::snprintf(buf, sizeof buf, text.c_str(), v);
    const std::string_view printed(buf, static_cast<size_t>(n));
    const std::string_view own = std::localeconv()->decimal_point;
    const size_t at = printed.find(own);
    if (point == own || at == std::string_view::npos) return std::string(printed);
    return std::string(printed.substr(0, at)) + point + std::string(printed.substr(at + own.size()));
}

template <typename T>
std::string ours_float(const float_conv& conv, T v) {
    std::vector<char> buf(conv.max_length() + 32);
    char* end = format_float(buf.data(), conv, v);
    return std::string(buf.data(), end);
}

template <typename T>
void expect_floats_as_c_library(const std::string& text, const std::vector<T>& values, const std::string& point) {
    float_conv conv;
    ASSERT_TRUE(parse_float_conv(text, 0, point, conv)) << text;
    for (T v : values) {
        const std::string want = c_library_float(text, static_cast<double>(v), point);
        const std::string got = ours_float(conv, v);
        ASSERT_EQ(got, want) << "format " << text << ", " << sizeof(T) << "-byte value " << std::hexfloat << v
                             << ", point \"" << point << "\"";
        ASSERT_LE(got.size(), conv.max_length()) << text;
    }
}

const char float_convs[] = {'e', 'E', 'f', 'g', 'G'};

std::vector<std::string> float_precisions() {
    std::vector<std::string> p = {"", "."};
    for (int i = 0; i <= 20; ++i) p.push_back(std::string(".").append(std::to_string(i)));
    for (const char* large : {".24", ".40", ".64"}) p.push_back(large);
    return p;
}

// Every flag, width and precision on the special values and a sample of
// each width.
void expect_every_float_format_as_c_library(const std::string& point) {
    const char* flag_sets[] = {"", "-", "+", " ", "#", "0", "-0", "+ ", "#0", "-#", "+0", " 0", "#+", "-+ #0"};
    const char* widths[] = {"", "1", "14", "40"};
    std::vector<double> doubles = special_values<double>();
    std::vector<float> floats = special_values<float>();
    for (double d : random_values<double>(16, 1)) doubles.push_back(d);
    for (float f : random_values<float>(16, 2)) floats.push_back(f);
    for (const char* flags : flag_sets)
        for (const char* width : widths)
            for (const std::string& precision : float_precisions())
                for (char c : float_convs) {
                    const std::string text = std::string("%") + flags + width + precision + c;
                    expect_floats_as_c_library(text, doubles, point);
                    expect_floats_as_c_library(text, floats, point);
                }
}

// Every precision on a large random sample.
void expect_random_floats_as_c_library(const std::string& point) {
    const std::vector<double> doubles = random_values<double>(3000, 3);
    const std::vector<float> floats = random_values<float>(3000, 4);
    for (const std::string& precision : float_precisions())
        for (char c : float_convs)
            for (const char* flags : {"", "#"}) {
                const std::string text = std::string("%") + flags + precision + c;
                expect_floats_as_c_library(text, doubles, point);
                expect_floats_as_c_library(text, floats, point);
            }
}

}  // namespace

TEST(FloatFormat, EveryFormatAsCLibrary) { expect_every_float_format_as_c_library("."); }

TEST(FloatFormat, RandomValuesAsCLibrary) { expect_random_floats_as_c_library("."); }

// A point of several bytes, as some locales have, stands where the C
// library puts its own, and counts as one character of the width.
TEST(FloatFormat, PointOfSeveralBytes) { expect_every_float_format_as_c_library("\xd9\xab"); }

class FloatFormatCommaLocale : public CommaLocale {};

TEST_F(FloatFormatCommaLocale, EveryFormatAsCLibrary) {
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    expect_every_float_format_as_c_library(",");
}

TEST_F(FloatFormatCommaLocale, RandomValuesAsCLibrary) {
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    expect_random_floats_as_c_library(",");
}

// Every precision and the flags that change the digits on the hard values.
TEST(FloatFormat, HardValuesAsCLibrary) {
    const std::vector<double> doubles = hard_values<double>();
    const std::vector<float> floats = hard_values<float>();
    for (const std::string& precision : float_precisions())
        for (char c : float_convs)
            for (const char* flags : {"", "#", "+", "-#030"}) {
                const std::string text = std::string("%") + flags + precision + c;
                expect_floats_as_c_library(text, doubles, ".");
                expect_floats_as_c_library(text, floats, ".");
            }
}

// A few million bit patterns through the conversions a layout most often
// has, and some that take other paths through the digits.
void expect_many_random_floats_as_c_library(const std::string& point, size_t n) {
    const std::vector<double> doubles = random_values<double>(n, 6);
    const std::vector<float> floats = random_values<float>(n, 7);
    for (const char* text : {"%14.6e", "%24.17g", "%.0e", "%#.9G", "%.3f"}) expect_floats_as_c_library(text, doubles, point);
    for (const char* text : {"%14.6e", "%.9g", "%#.0f"}) expect_floats_as_c_library(text, floats, point);
}

TEST(FloatFormat, MillionsOfRandomValuesAsCLibrary) { expect_many_random_floats_as_c_library(".", 600000); }

TEST_F(FloatFormatCommaLocale, HardValuesAsCLibrary) {
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    const std::vector<double> doubles = hard_values<double>();
    for (const char* text : {"%.0e", "%#.0e", "%.16e", "%.17g", "%#.3g", "%#.0f", "%.2f", "%g"})
        expect_floats_as_c_library(text, doubles, ",");
    expect_many_random_floats_as_c_library(",", 20000);
}

TEST(FloatFormat, ParseRefusesWhatItCannotFormat) {
    struct {
        const char* text;
        size_t pos;
        bool accepted;
    } cases[] = {
        {"%e", 0, true},
        {"ab%-+ #014.3G", 2, true},  // the literal before the conversion is the caller's
        {"%.e", 0, true},
        {"%64.64f", 0, true},
        {"%65f", 0, false},
        {"%.65e", 0, false},
        {"%99999999999999999999g", 0, false},
        {"%le", 0, false},
        {"%Le", 0, false},
        {"%F", 0, false},
        {"%a", 0, false},
        {"%e ", 0, false},
        {"%ee", 0, false},
        {"%*e", 0, false},
        {"%.*e", 0, false},
        {"%5.3.2e", 0, false},
        {"%", 0, false},
        {"", 0, false},
        {"x%e", 0, false},
        {"%e", 1, false},
        {"%e", 5, false},
    };
    for (const auto& c : cases) {
        float_conv conv;
        EXPECT_EQ(parse_float_conv(c.text, c.pos, ".", conv), c.accepted) << "\"" << c.text << "\" at " << c.pos;
    }
    float_conv conv;
    EXPECT_FALSE(parse_float_conv(std::string_view("%e\0", 3), 0, ".", conv));
}

// The significand and exponent of d against std::to_chars of a rounded to
// `count` digits.
template <typename T>
void expect_digits_as_exact_formatter(T a, int count, const float_decimal& d) {
    char want[64];
    char* end = std::to_chars(want, want + sizeof want, a, std::chars_format::scientific, count - 1).ptr;
    std::string digits(want, static_cast<size_t>(std::find(want, end, 'e') - want));
    std::erase(digits, '.');
    const int exponent = std::stoi(std::string(std::find(want, end, 'e') + 1, end));
    ASSERT_EQ(std::to_string(d.significand), digits) << std::hexfloat << a << ", " << count << " digits";
    ASSERT_EQ(d.exponent, exponent) << std::hexfloat << a << ", " << count << " digits";
}

// The digits of floats, widened, against std::to_chars of the float, exact
// too: runs of consecutive values where ties, carries and the scales
// change, denormals and the largest values, and random ones.
TEST(FloatDigits, SinglesSameAsExactFormatter) {
    std::vector<uint32_t> patterns;
    for (float start : {1.0f, 0.5f, 99.5f, 9999999.0f, 8388608.0f, 16777216.0f, 1e-5f, 1e10f, 1e-30f, 1e38f})
        for (uint32_t i = 0, bits = std::bit_cast<uint32_t>(start) - 2048; i < 4096; ++i) patterns.push_back(bits + i);
    for (uint32_t i = 1; i < 4096; ++i) patterns.push_back(i);  // denormals
    for (uint32_t i = 0; i < 4096; ++i) patterns.push_back(0x7f7fffff - i);  // up to the largest
    std::mt19937 rng(5);
    for (int i = 0; i < 40000; ++i) patterns.push_back(rng() & 0x7fffffff);
    for (uint32_t bits : patterns) {
        const float a = std::bit_cast<float>(bits);
        if (!std::isfinite(a) || a == 0) continue;
        for (int count = 1; count <= max_float_digits; ++count) {
            float_decimal d;
            if (!round_double(a, count, d)) continue;
            ASSERT_NO_FATAL_FAILURE(expect_digits_as_exact_formatter(a, count, d));
        }
    }
}

// The digits of doubles against std::to_chars, exact too: wherever the
// product decides, the same digits; and it decides for all but a few random
// values (else every value would take the slow exact path unseen).
TEST(FloatDigits, DoublesSameAsExactFormatter) {
    std::vector<double> values = hard_values<double>();
    const size_t hard = values.size();
    for (double d : random_values<double>(100000, 8)) values.push_back(d);
    size_t undecided = 0, tried = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        const double a = std::fabs(values[i]);
        if (!std::isfinite(a) || a == 0) continue;
        for (int count = 1; count <= max_float_digits; ++count) {
            float_decimal d;
            ++tried;
            if (!round_double(a, count, d)) {
                if (i >= hard) ++undecided;
                continue;
            }
            ASSERT_NO_FATAL_FAILURE(expect_digits_as_exact_formatter(a, count, d));
        }
        for (int precision : {0, 1, 6, 17}) {
            uint64_t n = 0;
            if (!round_fixed(a, precision, n)) continue;
            char want[400];
            char* end = std::to_chars(want, want + sizeof want, a, std::chars_format::fixed, precision).ptr;
            std::string digits(want, end);
            std::erase(digits, '.');
            ASSERT_EQ(std::to_string(n), digits.substr(std::min(digits.find_first_not_of('0'), digits.size() - 1)))
                << std::hexfloat << a << ", %." << precision << "f";
        }
    }
    EXPECT_LT(undecided, tried / 10000) << "random values left to the exact path";
}
