// Inputs shaped to make careless scanners slow or crash. The tests check the
// results; a scanner that went quadratic would run into the test's time limit.
#include <gtest/gtest.h>

#include <cmath>

#include "ModFileReader.h"
#include "NumberConversion.h"
#include "PackageName.h"
#include "QStringPrinter.h"
#include "RecordDefaults.h"

namespace vlt {
namespace {

std::optional<ModDocument> read(const QString& text) { return parseModFile(splitAtLineFeeds(text)); }

TEST(HostileInput, HeadersFullOfBracketsAreScannedOnce)
{
    const QString fields = "[A: 1][B: 2][C: 3][D: 4][E: 5]";
    const auto opened = read(QString(10000, u'[') + fields + "\n--\nPackages{");
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->meta.toolVersion, "5");

    QString labels;
    for (int i = 0; i < 100000; ++i)
        labels += "[ab";
    EXPECT_FALSE(read(labels + "\n--\nPackages{"));

    QString unclosed;
    for (int i = 0; i < 100000; ++i)
        unclosed += "[a: xy";
    EXPECT_FALSE(read(unclosed + "\n--\nPackages{"));
    EXPECT_FALSE(read("[A: " + QString(1000000, u'x') + "\n--\nPackages{"));
}

TEST(HostileInput, LongRowsAndManyRowsAreRead)
{
    const QString pipes(1000000, u'|');
    const QString digits(1000000, u'9');
    QString rows;
    for (int i = 0; i < 100000; ++i)
        rows += "X;\n";
    const auto doc = read("[A: 1][B: 2][C: 3][D: 4][E: 5]\n--\nPackages{\n" + pipes + "\nN|" + digits + "|0x" + digits
                          + ";\n" + rows + "}");
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->packages.size(), 3 + 100000);

    PackageRecord allEmpty{"", 0, 0, 0, 0, 0, 0, 0, 0, "", ""};
    EXPECT_EQ(doc->packages[0], allEmpty);
    EXPECT_EQ(doc->packages[1].name, "N");
    EXPECT_EQ(doc->packages[1].cost, std::numeric_limits<double>::infinity());
    EXPECT_EQ(doc->packages[1].time, std::numeric_limits<double>::infinity());
    EXPECT_EQ(doc->packages[2].name, "X");
    EXPECT_EQ(doc->packages.back(), readerPackageDefaults());
}

TEST(HostileInput, LongNumbersAndNamesAreRead)
{
    EXPECT_EQ(parseNumber("0." + QString(1000000, u'0') + "1e1000001"), 1);
    EXPECT_TRUE(std::isnan(parseNumber(QString(1000000, u'1') + "x")));
    EXPECT_EQ(parseNumber("0b" + QString(1000000, u'1')), std::numeric_limits<double>::infinity());

    EXPECT_FALSE(parsePackageName(QString(100000, u'7')));
    EXPECT_FALSE(parsePackageName(QString(100000, u'7') + " pin"));
    const auto parts = parsePackageName(QString(100000, u'7') + " pin " + QString(100000, u'A'));
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->numPins, 9999);
    EXPECT_EQ(parts->packageName, "AAAAAAAAAA");
    QString pins;
    for (int i = 0; i < 50000; ++i)
        pins += "1 pin ~";
    EXPECT_FALSE(parsePackageName(pins));
}

}  // namespace
}  // namespace vlt
