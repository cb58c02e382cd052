/*
 * Checks the built-in research catalogue against fixed figures: how many entries each tab and
 * category holds, that names are unique, and column sums that change if any number is mistyped.
 * Entries in the package categories must parse back into their own pin count and type.
 * isBaseGameCpuName must match only exact names.
 */
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <cmath>

#include "PackageName.h"
#include "QStringPrinter.h"
#include "ResearchCatalogue.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(ResearchCatalogue, HasTheGamesEntriesPerTabAndCategory)
{
    QHash<QString, int> perTab;
    QHash<QString, int> perCategory;
    QSet<QString> names;
    for (const CatalogueEntry& e : BASE_RESEARCH) {
        ++perTab[e.tab.toString()];
        ++perCategory[e.tab.toString() + u"/"_s + e.category.toString()];
        names.insert(e.name.toString());
    }
    EXPECT_EQ(BASE_RESEARCH.size(), 101u);
    EXPECT_EQ(names.size(), 101) << "names are unique";
    EXPECT_EQ(perTab, (QHash<QString, int>{{u"CPU"_s, 86}, {u"Tech"_s, 15}}));
    // The CPU categories add up to 1 + 8 + 35 + 14 + 23 + 5 = 86 and the Tech ones to 14 + 1 = 15,
    // which are the tab counts above.
    EXPECT_EQ(perCategory, (QHash<QString, int>{{u"CPU/CPU"_s, 1},
                                                {u"CPU/DIP"_s, 8},
                                                {u"CPU/Clock"_s, 35},
                                                {u"CPU/PLCC"_s, 14},
                                                {u"CPU/PGA"_s, 23},
                                                {u"CPU/Core"_s, 5},
                                                {u"Tech/Tech"_s, 14},
                                                {u"Tech/Core Tech"_s, 1}}));
}

TEST(ResearchCatalogue, NumbersAddUpToTheGamesTable)
{
    // Column sums catch a mistyped figure anywhere in the table.
    double cost = 0, resPoints = 0, xp = 0, year = 0;
    long long tenthsOfX = 0;
    QStringList raised;
    for (const CatalogueEntry& e : BASE_RESEARCH) {
        cost += e.cost;
        resPoints += e.resPoints;
        xp += e.xp;
        year += e.year;
        // Each x must carry at most one decimal, so summing x * 10 as whole numbers gives an exact
        // total with no rounding drift; 25888 tenths is 2588.8.
        EXPECT_EQ(std::round(e.x * 10) / 10, e.x) << e.name.toString().toStdString();
        tenthsOfX += std::llround(e.x * 10);
        if (e.y != 0)
            raised << e.name.toString() + u" "_s + QString::number(e.y);
    }
    EXPECT_EQ(cost, 19026500);
    EXPECT_EQ(resPoints, 47925);
    EXPECT_EQ(xp, 73768);
    EXPECT_EQ(year, 200759);
    EXPECT_EQ(tenthsOfX, 25888);
    // Only these two entries have a nonzero y, each written as its name followed by the value.
    EXPECT_EQ(raised, (QStringList{u"CPU Development 2"_s, u"Multi-core enhancement 2"_s}));

    EXPECT_EQ(BASE_RESEARCH.front().name, u"CPU Development");
    // Checks that a non-ASCII character in the table comes through as written.
    EXPECT_EQ(BASE_RESEARCH[6].name, QString::fromUtf16(u"10 \u00B5m process"));
    EXPECT_EQ(BASE_RESEARCH.back().name, u"Multi-core enhancement");
}

TEST(ResearchCatalogue, PackageEntriesParseToTheirOwnCategory)
{
    int packageEntries = 0;
    for (const CatalogueEntry& e : BASE_RESEARCH) {
        if (e.category != u"DIP" && e.category != u"PLCC" && e.category != u"PGA")
            continue;
        ++packageEntries;
        const auto parts = parsePackageName(e.name);
        ASSERT_TRUE(parts) << e.name.toString().toStdString();
        EXPECT_EQ(parts->packageType, e.category.toString());
        // Rebuilding "<pins> pin <name>" from the parts must give the entry's name back exactly,
        // so no spacing or digit may be lost in parsing.
        EXPECT_EQ(QString::number(parts->numPins) + u" pin "_s + parts->packageName, e.name.toString());
    }
    // 45 in all: the DIP, PLCC and PGA counts from the first test.
    EXPECT_EQ(packageEntries, 8 + 14 + 23);
}

TEST(ResearchCatalogue, KnowsTheBaseGameCpuNames)
{
    for (const char16_t* name :
         {u"14 pin DIP", u"1366 pin PGA", u"CPU Development", u"Quad-core", u"3GHz max clock speed"})
        EXPECT_TRUE(isBaseGameCpuName(name)) << QString::fromUtf16(name).toStdString();
    // Not every catalogue entry counts: "10 µm process" and "Multi-core enhancement" are in the
    // table yet rejected. A well-formed "40 pin DIP" is rejected too, and case and a trailing
    // space matter.
    for (const char16_t* name :
         {u"40 pin DIP", u"14 pin dip", u"14 pin DIP ", u"10 \u00B5m process", u"Multi-core enhancement", u""})
        EXPECT_FALSE(isBaseGameCpuName(name)) << QString::fromUtf16(name).toStdString();
}

}  // namespace
}  // namespace vlt
