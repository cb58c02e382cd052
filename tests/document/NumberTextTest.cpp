/*
 * Checks formatNumber. The fixed cases pin down its layout: plain digits from 1e-6 up to below
 * 1e21, exponent form outside that range, NaN and Infinity as words, and no minus on zero. The
 * random test reads each text back with std::from_chars and requires the same double. It then
 * compares the digits with the shortest ones that std::to_chars gives.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "NumberText.h"
#include "QStringPrinter.h"

namespace vlt {
namespace {

struct NumberTextCase {
    double value;
    const char* text;
};

TEST(NumberText, WritesTheShortestDecimalLaidOutByItsExponent)
{
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double INF = std::numeric_limits<double>::infinity();
    const NumberTextCase cases[] = {
        // whole numbers: digits and zeros, no point, no exponent, up to 21 digits
        {0, "0"},
        {-0.0, "0"},
        {7, "7"},
        {1000, "1000"},
        {5000, "5000"},
        {9007199254740992, "9007199254740992"},
        {1e20, "100000000000000000000"},
        {123456789012345678901.0, "123456789012345680000"},
        {999999999999999900000.0, "999999999999999900000"},
        // from 1e21 on: exponent form
        {1e21, "1e+21"},
        {1.5e21, "1.5e+21"},
        {1e300, "1e+300"},
        // point inside the digits
        {4.75, "4.75"},
        {1.5, "1.5"},
        {12.5, "12.5"},
        {123.456, "123.456"},
        {0.1 + 0.2, "0.30000000000000004"},
        // below one, down to 1e-6 with leading zeros
        {0.25, "0.25"},
        {0.01, "0.01"},
        {0.000001, "0.000001"},
        {0.0000015, "0.0000015"},
        {0.0000012345, "0.0000012345"},
        // from 1e-7 down: exponent form
        {1e-7, "1e-7"},
        {1.5e-7, "1.5e-7"},
        {9.99e-7, "9.99e-7"},
        // negatives are the magnitude's text after "-"
        {-4.75, "-4.75"},
        {-1000, "-1000"},
        {-0.000001, "-0.000001"},
        {-1e21, "-1e+21"},
        {-1.5e-7, "-1.5e-7"},
        // extremes
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::lowest(), "-1.7976931348623157e+308"},
        {std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {NaN, "NaN"},
        {-NaN, "NaN"},
        {INF, "Infinity"},
        {-INF, "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value), QString::fromUtf8(c.text)) << "for " << c.text;
}

// The significant digits of a number text, without sign, point, exponent or
// zeros at either end.
std::string significantDigits(std::string text)
{
    // The exponent is cut first so its digits do not join the mantissa's.
    if (const auto e = text.find('e'); e != std::string::npos)
        text.resize(e);
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            digits += c;
    }
    // For "0.0000015" the digits are 00000015, trimmed here to "15", the same as "1.5e-6" gives. A
    // text of only zeros gives an empty string.
    const auto first = digits.find_first_not_of('0');
    const auto last = digits.find_last_not_of('0');
    return first == std::string::npos ? "" : digits.substr(first, last - first + 1);
}

TEST(NumberText, ReadsBackAndHasTheShortestRoundTripDigits)
{
    // A fixed seed keeps the random values the same on each run.
    std::mt19937_64 random(1216);
    std::vector<double> values;
    for (int i = 0; i < 20000; ++i) {
        // decimals as people type them, whole numbers, and any double at all
        const double decimal = static_cast<double>(random() % 100000000) / std::pow(10.0, random() % 12);
        // Shifting by 0 to 63 bits gives whole numbers of every width, many too wide for a double
        // to hold exactly.
        const double whole = static_cast<double>(random() >> (random() % 64));
        // Any bit pattern, so negatives, subnormals, NaN and infinities all come up. The
        // non-finite ones are skipped below.
        const double any = std::bit_cast<double>(random());
        for (const double v : {decimal, whole, any}) {
            values.push_back(v);
            values.push_back(std::nextafter(v, 0.0));
            values.push_back(std::nextafter(v, std::numeric_limits<double>::infinity()));
        }
    }
    for (const double edge : {9007199254740992.0, 9007199254740993.0, 1e-6, 0.1 + 0.2, 5e-324, 1e21, 1e-7})
        values.insert(values.end(), {edge, std::nextafter(edge, 0.0), std::nextafter(edge, 1e300)});

    for (const double v : values) {
        if (!std::isfinite(v))
            continue;
        const std::string text = formatNumber(v).toStdString();
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(back, v) << text;

        char shortest[64];
        // With scientific format and no precision, to_chars writes the shortest digits that read
        // back as v. Equal significant digits therefore show that formatNumber is shortest too.
        const auto end = std::to_chars(shortest, shortest + sizeof shortest, v, std::chars_format::scientific);
        ASSERT_EQ(significantDigits(text), significantDigits(std::string(shortest, end.ptr))) << text;
    }
}

}  // namespace
}  // namespace vlt
