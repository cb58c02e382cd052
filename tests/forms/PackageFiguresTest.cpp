/*
 * Tests the pure figure helpers the package form displays. clockReadout turns a kHz clock into an
 * MHz text, adds a GHz figure above 100000 kHz, and gives TOO MUCH from 1e12. statsTotal adds
 * three values and cuts the sum down to hundredths. scorePerCost rounds to hundredths with halves
 * going up, and gives no value when it cannot produce a finite score. composePackageName writes "N
 * pin TYPE", with ? when the count is missing.
 */
#include "PackageFigures.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>

namespace vlt {
namespace {

TEST(PackageFiguresTest, ClockReadoutTruncatesToTwoDecimalsPerUnit)
{
    // Each readout truncates instead of rounding. 5999 kHz is 5.999 MHz and shows as 5.99. At
    // 100001 kHz a GHz figure comes first, with 0.100001 cut to 0.1. From 100000000 kHz only the
    // GHz figure is left.
    const struct {
        double kHz;
        const char* readout;
    } cases[] = {
        {0, "0 MHz"},
        {200, "0.2 MHz"},
        {5000, "5 MHz"},
        {5999, "5.99 MHz"},
        {100000, "100 MHz"},
        {100001, "0.1 GHz 100 MHz"},
        {150000, "0.15 GHz 150 MHz"},
        {99999999, "99.99 GHz 99999.99 MHz"},
        {100000000, "100 GHz"},
        {999999999999, "999999.99 GHz"},
        {1000000000000, "TOO MUCH"},
        {5e15, "TOO MUCH"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clockReadout(c.kHz), QString::fromUtf8(c.readout)) << c.kHz;
}

TEST(PackageFiguresTest, TotalIsCutDownAndScorePerCostRoundsHalvesUp)
{
    // 1.111 + 2.222 + 3.338 = 6.671, which is cut down to 6.67. Cutting goes toward minus
    // infinity, so -0.001 becomes -0.01.
    EXPECT_EQ(statsTotal(1.111, 2.222, 3.338), 6.67);
    EXPECT_EQ(statsTotal(-0.001, 0, 0), -0.01);
    EXPECT_EQ(statsTotal(0.1, 0.2, 0), 0.3);

    EXPECT_EQ(scorePerCost(1, 8), 0.13);    // 12.5 hundredths up
    EXPECT_EQ(scorePerCost(-1, 8), -0.12);  // and a negative half up as well
    EXPECT_EQ(scorePerCost(9, 4.5), 2);
    // A zero cost of either sign gives no score, and so does a quotient that overflows to
    // infinity.
    EXPECT_EQ(scorePerCost(9, 0), std::nullopt);
    EXPECT_EQ(scorePerCost(0, -0.0), std::nullopt);
    EXPECT_EQ(scorePerCost(1e308, 1e-308), std::nullopt);
}

// The read-outs go by the decimals the numbers read as, not by the doubles just below them.
TEST(PackageFiguresTest, TotalAndScorePerCostGoByTheDecimalsTheNumbersReadAs)
{
    // Every two-decimal value from 0.00 to 10.00 in any one field totals to itself, and so
    // does its score per unit cost of 1.
    for (int hundredths = 0; hundredths <= 1000; ++hundredths) {
        // For 705 this builds "7.05". from_chars then yields the double nearest that decimal, just
        // as reading it from text would.
        const std::string text =
            std::to_string(hundredths / 100) + '.' + char('0' + hundredths % 100 / 10) + char('0' + hundredths % 10);
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        EXPECT_EQ(statsTotal(value, 0, 0), value) << text;
        EXPECT_EQ(statsTotal(0, 0, value), value) << text;
        EXPECT_EQ(scorePerCost(value, 1), value) << text;
    }
    // 0.285 and -0.011 show that the cut goes toward minus infinity on the decimal the value reads
    // as. -1e-9 still falls to -0.01, and 4.35 - 0.06 lands exactly on 4.29.
    const struct {
        double perf, stab, build;
        double total;
    } totals[] = {
        {0.29, 0, 0, 0.29},   {0.285, 0, 0, 0.28}, {-0.011, 0, 0, -0.02},    {-0.01, 0, 0, -0.01},
        {0.7, 0.1, 0, 0.8},   {0.1, 0.2, 0, 0.3},  {1.15, 1.15, 1.15, 3.45}, {4.35, 0, -0.06, 4.29},
        {-0.29, 0, 0, -0.29}, {0.009, 0, 0, 0},    {-1e-9, 0, 0, -0.01},     {1234567.899, 0, 0, 1234567.89},
    };
    for (const auto& c : totals)
        EXPECT_EQ(statsTotal(c.perf, c.stab, c.build), c.total) << c.perf << " " << c.stab << " " << c.build;

    EXPECT_EQ(scorePerCost(0.29, 2), 0.15);   // 0.145 up
    EXPECT_EQ(scorePerCost(1.005, 1), 1.01);  // the double below 1.005 is stored
    EXPECT_EQ(scorePerCost(0.7 + 0.1, 1), 0.8);
}

TEST(PackageFiguresTest, ComposesNameWithAPlaceholderForAMissingPinCount)
{
    EXPECT_EQ(composePackageName(14, QStringLiteral("DIP")), QStringLiteral("14 pin DIP"));
    EXPECT_EQ(composePackageName(2.5, QStringLiteral("DIP")), QStringLiteral("2.5 pin DIP"));
    EXPECT_EQ(composePackageName(std::nullopt, QStringLiteral("PGA")), QStringLiteral("? pin PGA"));
}

}  // namespace
}  // namespace vlt
