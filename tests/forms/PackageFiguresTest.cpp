#include "PackageFigures.h"

#include <gtest/gtest.h>

namespace vlt {
namespace {

TEST(PackageFiguresTest, ClockReadoutTruncatesToTwoDecimalsPerUnit)
{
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
    EXPECT_EQ(statsTotal(1.111, 2.222, 3.338), 6.67);
    EXPECT_EQ(statsTotal(-0.001, 0, 0), -0.01);
    EXPECT_EQ(statsTotal(0.1, 0.2, 0), 0.3);

    EXPECT_EQ(scorePerCost(1, 8), 0.13);    // 12.5 hundredths up
    EXPECT_EQ(scorePerCost(-1, 8), -0.12);  // and a negative half up as well
    EXPECT_EQ(scorePerCost(9, 4.5), 2);
    EXPECT_EQ(scorePerCost(9, 0), std::nullopt);
    EXPECT_EQ(scorePerCost(0, -0.0), std::nullopt);
    EXPECT_EQ(scorePerCost(1e308, 1e-308), std::nullopt);
}

TEST(PackageFiguresTest, ComposesNameWithAPlaceholderForAMissingPinCount)
{
    EXPECT_EQ(composePackageName(14, QStringLiteral("DIP")), QStringLiteral("14 pin DIP"));
    EXPECT_EQ(composePackageName(2.5, QStringLiteral("DIP")), QStringLiteral("2.5 pin DIP"));
    EXPECT_EQ(composePackageName(std::nullopt, QStringLiteral("PGA")), QStringLiteral("? pin PGA"));
}

}  // namespace
}  // namespace vlt
