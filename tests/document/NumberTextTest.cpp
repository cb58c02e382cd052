#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

TEST(NumberText, AppendsAfterExistingText)
{
    QString text = QStringLiteral("x|");
    appendNumber(text, 2.5);
    appendNumber(text, -1e-9);
    EXPECT_EQ(text, QStringLiteral("x|2.5-1e-9"));
}

}  // namespace
}  // namespace vlt
