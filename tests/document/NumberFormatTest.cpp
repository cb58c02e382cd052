/*
 * Checks the display and rounding helpers. groupThousands spaces digit runs in threes, roundHalfUp
 * and roundHalfUpToCents send halves towards positive infinity, and floorToCents rounds down to
 * the cent. The cent helpers work on the decimal a double reads as, not on its exact binary value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "NumberFormat.h"
#include "QStringPrinter.h"

namespace vlt {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

struct GroupCase {
    double value;
    const char* text;
};

// A run after the point is grouped from its own right end too, so 0.12345 becomes 0.12 345 and not
// 0.123 45. The 21-digit case shows that only the shortest digits are kept before grouping, with
// zeros padding the rest.
TEST(NumberFormat, GroupsEveryDigitRunInThreesFromItsRightEnd)
{
    const GroupCase cases[] = {
        {1234567, "1 234 567"},
        {999, "999"},
        {1000, "1 000"},
        {-5000, "-5 000"},
        {1234.5, "1 234.5"},
        {0.12345, "0.12 345"},
        {1234567.891, "1 234 567.891"},
        {0.000001234, "0.000 001 234"},
        {123456789012345678901.0, "123 456 789 012 345 680 000"},
        // both zeros are "0"
        {0, "0"},
        {-0.0, "0"},
        // exponent forms: mantissa digits and exponent digits are runs of their own
        {1e21, "1e+21"},
        {1.23456e21, "1.23 456e+21"},
        {-1e300, "-1e+300"},
        {1e-7, "1e-7"},
        {1.2345e-7, "1.2 345e-7"},
        // not numbers stay words
        {NaN, "NaN"},
        {INF, "Infinity"},
        {-INF, "-Infinity"},
    };
    for (const GroupCase& c : cases)
        EXPECT_EQ(groupThousands(c.value), QString::fromLatin1(c.text)) << c.text;
}

struct RoundCase {
    double value;
    double whole;  // roundHalfUp
    double cents;  // roundHalfUpToCents
};

// NaN never compares equal, so it is checked with isnan. EXPECT_EQ treats -0.0 and 0.0 as equal,
// so the sign of a zero is not checked here.
void expectSameNumber(double actual, double expected, double value, const char* what)
{
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << what << " of " << value;
    else
        EXPECT_EQ(actual, expected) << what << " of " << value;
}

// Half up means towards positive infinity, so -2.5 goes to -2 and -12.345 to -12.34.
// 0.49999999999999994 must round to 0. Adding 0.5 and flooring would not give that, because the
// sum rounds up to 1.0 in double.
TEST(NumberFormat, RoundsHalvesTowardsPositiveInfinity)
{
    const RoundCase cases[] = {
        {1234567.4, 1234567, 1234567.4},
        {2.5, 3, 2.5},
        {-2.5, -2, -2.5},
        {-2.6, -3, -2.6},
        {0.49999999999999994, 0, 0.5},
        {4503599627370495.5, 4503599627370496, 4503599627370495.5},
        // cents round the decimal the value reads as, not the double just below it
        {12.345, 12, 12.35},
        {1.005, 1, 1.01},
        {-12.345, -12, -12.34},
        {-12.346, -12, -12.35},
        {0.12345, 0, 0.12},
        {0.125, 0, 0.13},
        {0.005, 0, 0.01},
        {0.004, 0, 0},
        {19.999, 20, 20},
        {1234567.891, 1234568, 1234567.89},
        {-0.0, -0.0, -0.0},
        // exponent forms: already whole, or far below a cent
        {1e21, 1e21, 1e21},
        {1e-7, 0, 0},
        {-1e-7, -0.0, -0.0},
        {NaN, NaN, NaN},
        {INF, INF, INF},
        {-INF, -INF, -INF},
    };
    for (const RoundCase& c : cases) {
        expectSameNumber(roundHalfUp(c.value), c.whole, c.value, "whole");
        expectSameNumber(roundHalfUpToCents(c.value), c.cents, c.value, "cents");
    }
}

// Cutting down goes towards negative infinity by the decimal reading, so -0.011 becomes -0.02 and
// -1e-7 becomes -0.01. 0.29 stays 0.29 although its double is slightly less.
TEST(NumberFormat, CutsDownToCentsAsTheDecimalReads)
{
    const struct {
        double value;
        double cents;
    } cases[] = {
        {0.29, 0.29},  // the double stored lies just below 0.29
        {0.285, 0.28},   {-0.011, -0.02}, {-0.01, -0.01},
        {19.999, 19.99}, {-19.991, -20},  {4503599627370495.5, 4503599627370495.5},
        {-0.0, -0.0},    {1e21, 1e21},    {1e-7, 0},
        {-1e-7, -0.01},  {NaN, NaN},      {-INF, -INF},
    };
    for (const auto& c : cases)
        expectSameNumber(floorToCents(c.value), c.cents, c.value, "cents down");
}

}  // namespace
}  // namespace vlt
