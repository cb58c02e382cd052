/*
 * Table-driven checks of the pure rules that turn a research entry's name, category, year, image
 * and grid position into what its box shows: label text, image, label font size, a two-line text
 * split, placement and tooltip. Each test lists inputs beside expected outputs and loops over
 * them. The functions hold no state, so cases are independent and their order does not matter. The
 * position cases pin the grid arithmetic that the tree tests rely on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ResearchBoxRules.h"

namespace vlt {
namespace {

using Kind = ResearchBoxImage::Kind;

// One row drives three functions: the label comes from name and category, and the pixel size is
// computed from that expected label rather than from the name.
TEST(ResearchBoxRulesTest, LabelImageAndLabelSizeFollowNameCategoryAndYear)
{
    // An empty img stands for an entry without its own package image, which sends the image choice
    // to the name rule.
    struct Case {
        QString img, name, category;
        double year;
        QString label;
        // A default-constructed image means the box shows no picture, as for clock speeds and an
        // unmatched "Custom" entry.
        ResearchBoxImage image;
        // Going by the rows, labels of up to seven characters get 16, eight to eleven get 14, and
        // the fourteen-character label gets 11.
        int labelPx;
    };
    // DIP64 showing DIP56 and PLCC96 showing PLCC64 show the label keeping the real pin count
    // while the image falls back to a smaller package's picture.
    const Case cases[] = {
        {{},
         QStringLiteral("14 pin DIP"),
         QStringLiteral("DIP"),
         1964,
         QStringLiteral("DIP14"),
         {Kind::Package, QStringLiteral("DIP14")},
         16},
        {{},
         QStringLiteral("64 pin DIP"),
         QStringLiteral("DIP"),
         1975,
         QStringLiteral("DIP64"),
         {Kind::Package, QStringLiteral("DIP56")},
         16},
        {{},
         QStringLiteral("96 pin PLCC"),
         QStringLiteral("PLCC"),
         1979,
         QStringLiteral("PLCC96"),
         {Kind::Package, QStringLiteral("PLCC64")},
         16},
        {{},
         QStringLiteral("24 pin PLCC"),
         QStringLiteral("PLCC"),
         1973,
         QStringLiteral("PLCC24"),
         {Kind::Package, QStringLiteral("PLCC24")},
         16},
        // The PGA steps: above 112, 282 and 754 pins.
        {{},
         QStringLiteral("112 pin PGA"),
         QStringLiteral("PGA"),
         1982,
         QStringLiteral("PGA112"),
         {Kind::Package, QStringLiteral("PGA")},
         16},
        {{},
         QStringLiteral("136 pin PGA"),
         QStringLiteral("PGA"),
         1982,
         QStringLiteral("PGA136"),
         {Kind::Package, QStringLiteral("PGAGold")},
         16},
        {{},
         QStringLiteral("283 pin PGA"),
         QStringLiteral("PGA"),
         1990,
         QStringLiteral("PGA283"),
         {Kind::Package, QStringLiteral("PGANew")},
         16},
        {{},
         QStringLiteral("870 pin PGA"),
         QStringLiteral("PGA"),
         2001,
         QStringLiteral("PGA870"),
         {Kind::Package, QStringLiteral("PGAModern")},
         16},
        {{},
         QStringLiteral("12 pin SOCKET"),
         QStringLiteral("Custom"),
         2001,
         QStringLiteral("SOCKET12"),
         {Kind::Package, QStringLiteral("LGA")},
         14},
        // Clock entries show their speed as text.
        {{}, QStringLiteral("1.5MHz max clock speed"), QStringLiteral("Clock"), 1972, QStringLiteral("1.5MHz"), {}, 16},
        {{}, QStringLiteral("Overclocked"), QStringLiteral("Clock"), 1972, QStringLiteral("Overclocked"), {}, 14},
        {{},
         QStringLiteral("CPU Development"),
         QStringLiteral("CPU"),
         1968,
         QStringLiteral("CPU"),
         {Kind::Research, QStringLiteral("cpu")},
         16},
        {{},
         QStringLiteral("Quad-core"),
         QStringLiteral("Core"),
         2005,
         QStringLiteral("Core"),
         {Kind::Research, QStringLiteral("cpu_quad")},
         16},
        {{},
         QStringLiteral("Experimental dual-core"),
         QStringLiteral("Core"),
         2004,
         QStringLiteral("Core"),
         {Kind::Research, QStringLiteral("cpu_dual")},
         16},
        {{}, QStringLiteral("Mystery"), QStringLiteral("Custom"), 2004, QStringLiteral("Custom"), {}, 16},
        // The mod's own entries show their package's image whatever the name says.
        {QStringLiteral("PGAGold"),
         QStringLiteral("14 pin MYCHIP"),
         QStringLiteral("Custom"),
         1990,
         QStringLiteral("MYCHIP14"),
         {Kind::Package, QStringLiteral("PGAGold")},
         14},
        {QStringLiteral("DIP18"),
         QStringLiteral("9999 pin ABCDEFGHIJ"),
         QStringLiteral("DIP"),
         1990,
         QStringLiteral("ABCDEFGHIJ9999"),
         {Kind::Package, QStringLiteral("DIP18")},
         11},
        {QStringLiteral("NoSuchImage"),
         QStringLiteral("Mystery"),
         QStringLiteral("Clock"),
         1990,
         QStringLiteral("Mystery"),
         {Kind::Package, QStringLiteral("NoSuchImage")},
         16},
    };
    // SCOPED_TRACE names the failing row, since every row hits the same three expectations.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(researchBoxLabel(c.name, c.category), c.label);
        EXPECT_EQ(researchBoxImage(c.img, c.name, c.category, c.year), c.image);
        EXPECT_EQ(researchLabelPixelSize(c.label), c.labelPx);
    }
}

// Labels of three characters or fewer put everything on the second line and leave the bold line
// empty.
TEST(ResearchBoxRulesTest, TextLabelPutsItsLastThreeCharactersOnTheSecondLine)
{
    const struct {
        QString label, bold, tail;
    } cases[] = {
        {QStringLiteral("1.5MHz"), QStringLiteral("1.5"), QStringLiteral("MHz")},
        {QStringLiteral("200kHz"), QStringLiteral("200"), QStringLiteral("kHz")},
        {QStringLiteral("Custom"), QStringLiteral("Cus"), QStringLiteral("tom")},
        {QStringLiteral("GHz"), QString(), QStringLiteral("GHz")},
        {QStringLiteral("Hz"), QString(), QStringLiteral("Hz")},
    };
    for (const auto& c : cases) {
        const ResearchTextLabel lines = splitResearchTextLabel(c.label);
        EXPECT_EQ(lines.bold, c.bold) << c.label.toStdString();
        EXPECT_EQ(lines.tail, c.tail) << c.label.toStdString();
    }
}

// From the rows, the left edge is 24 + (x - 1) * 102 and the top is 24 + row * 102; for x 110 and
// y 19 that gives 24 + 109 * 102 = 11142 and row 18, 24 + 18 * 102 = 1860.
TEST(ResearchBoxRulesTest, PositionFromRowAndColumnWithCategoryDefaults)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The row is checked beside the corner because the tree stores it on each box.
    struct Case {
        double x, y;
        QString category;
        QPointF topLeft;
        // A positive y gives row y - 1; zero, a negative y or NaN falls back to the category's
        // row: DIP 0, Clock 1, PLCC 2, Core and Custom 3.
        double row;
    };
    const Case cases[] = {
        {1, 1, QStringLiteral("Custom"), {24, 24}, 0},
        {1, 0, QStringLiteral("DIP"), {24, 24}, 0},
        {1, 0, QStringLiteral("Clock"), {24, 126}, 1},
        {1, 0, QStringLiteral("PLCC"), {24, 228}, 2},
        {1, 0, QStringLiteral("Core"), {24, 330}, 3},
        {1, 0, QStringLiteral("Custom"), {24, 330}, 3},
        {1, -2, QStringLiteral("PLCC"), {24, 228}, 2},
        {1, nan, QStringLiteral("Clock"), {24, 126}, 1},
        // A positive y wins over the category: "CPU Development" stands in the second row.
        {1, 2, QStringLiteral("CPU"), {24, 126}, 1},
        {110, 19, QStringLiteral("DIP"), {11142, 1860}, 18},
        // Fractional positions stay fractional, also before the grid's first position.
        {2.2, 0, QStringLiteral("DIP"), {146.4, 24}, 0},
        {0.5, 0.5, QStringLiteral("DIP"), {-27, -27}, -0.5},
    };
    // The row goes through researchBoxRow first so the category default is applied before placing
    // the box.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y << " " << c.category.toStdString());
        const double row = researchBoxRow(c.y, c.category);
        const QPointF topLeft = researchBoxPosition(row, researchBoxColumn(c.x));
        // EXPECT_NEAR absorbs rounding in fractional columns such as 2.2, where 1.2 * 102 is not
        // exact in binary.
        EXPECT_NEAR(topLeft.x(), c.topLeft.x(), 1e-9);
        EXPECT_NEAR(topLeft.y(), c.topLeft.y(), 1e-9);
        EXPECT_EQ(row, c.row);
    }
    // The height stays 88 either way; a 120.5-wide label widens the box to 124.5.
    EXPECT_EQ(researchBoxSize(0), QSizeF(88, 88));
    EXPECT_EQ(researchBoxSize(120.5), QSizeF(124.5, 88));
}

// The name goes in unchanged, so markup and Qt's "%2" placeholders must not be expanded or
// escaped.
TEST(ResearchBoxRulesTest, TooltipListsTheStoredNumbersInShortestForm)
{
    // The second call shows numbers written in the shortest form that reads back exactly: 0.1 +
    // 0.2 keeps all its digits, 1e21 switches to exponent form and a NaN year prints as "NaN".
    EXPECT_EQ(researchTooltipText(u"14 pin DIP", 5000, 20, 2.2, 0, 0, 1964),
              QStringLiteral("14 pin DIP\nCost: $5000\nResearch needed: 20\nX 2.2, Y 0\nMin. 0 xp, Y1964"));
    // No grouping, no trailing zeros; a name is taken as it is, placeholders included.
    EXPECT_EQ(researchTooltipText(u"%2 pin <b>X</b>", 1234567.5, 0.1 + 0.2, -1, 2.5, 1e21,
                                  std::numeric_limits<double>::quiet_NaN()),
              QStringLiteral("%2 pin <b>X</b>\nCost: $1234567.5\nResearch needed: 0.30000000000000004\n"
                             "X -1, Y 2.5\nMin. 1e+21 xp, YNaN"));
}

}  // namespace
}  // namespace vlt
