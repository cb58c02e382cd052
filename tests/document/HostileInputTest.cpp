// Inputs shaped to make careless scanners slow or crash. The tests check the
// results; a scanner that went quadratic would run into the test's time limit.
#include <gtest/gtest.h>

#include <cmath>

#include "ModFileReader.h"
#include "NumberConversion.h"
#include "PackageName.h"
#include "PieceReading.h"
#include "QStringPrinter.h"
#include "RecordDefaults.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

// Every test here reads its text through testing::readInPieces.
std::optional<ModDocument> read(const QString& text)
{
    return testing::readInPieces(text);
}

// Ten thousand '[' before the fields still give a header whose fifth field, the tool version, is
// "5". A hundred thousand labels with no colon, a hundred thousand unclosed fields, and one field
// of a million characters with no closing bracket must all be refused within the time limit.
TEST(HostileInput, HeadersFullOfBracketsAreScannedOnce)
{
    const QString fields = u"[A: 1][B: 2][C: 3][D: 4][E: 5]"_s;
    const auto opened = read(QString(10000, u'[') + fields + u"\n--\nPackages{"_s);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->meta.toolVersion, u"5"_s);

    QString labels;
    for (int i = 0; i < 100000; ++i)
        labels += u"[ab"_s;
    EXPECT_FALSE(read(labels + u"\n--\nPackages{"_s));

    QString unclosed;
    for (int i = 0; i < 100000; ++i)
        unclosed += u"[a: xy"_s;
    EXPECT_FALSE(read(unclosed + u"\n--\nPackages{"_s));
    EXPECT_FALSE(read(u"[A: "_s + QString(1000000, u'x') + u"\n--\nPackages{"_s));
}

TEST(HostileInput, LongRowsAndManyRowsAreRead)
{
    // A row of a million pipes reads as a package with every field empty or zero. A million 9s
    // overflow to infinity, both as a decimal cost and after "0x" as a time. Each short "X;" row
    // takes the reader's defaults.
    const QString pipes(1000000, u'|');
    const QString digits(1000000, u'9');
    QString rows;
    for (int i = 0; i < 100000; ++i)
        rows += u"X;\n"_s;
    const auto doc = read(u"[A: 1][B: 2][C: 3][D: 4][E: 5]\n--\nPackages{\n"_s + pipes + u"\nN|"_s + digits + u"|0x"_s +
                          digits + u";\n"_s + rows + u"}"_s);
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->packages.size(), 3 + 100000);

    PackageRecord allEmpty{u""_s, 0, 0, 0, 0, 0, 0, 0, 0, u""_s, u""_s};
    EXPECT_EQ(doc->packages[0], allEmpty);
    EXPECT_EQ(doc->packages[1].name, u"N"_s);
    EXPECT_EQ(doc->packages[1].cost, std::numeric_limits<double>::infinity());
    EXPECT_EQ(doc->packages[1].time, std::numeric_limits<double>::infinity());
    EXPECT_EQ(doc->packages[2].name, u"X"_s);
    EXPECT_EQ(doc->packages.back(), readerPackageDefaults());
}

TEST(HostileInput, LongNumbersAndNamesAreRead)
{
    // A million zeros then a 1 gives 10^-1000001, and the exponent 1000001 brings it back to
    // exactly 1, so the digit count and the exponent have to be combined rather than each
    // overflowing on its own.
    EXPECT_EQ(parseNumber(u"0."_s + QString(1000000, u'0') + u"1e1000001"_s), 1);
    // A million digits followed by a letter are no number and give NaN, not a huge value.
    EXPECT_TRUE(std::isnan(parseNumber(QString(1000000, u'1') + u"x"_s)));
    EXPECT_EQ(parseNumber(u"0b"_s + QString(1000000, u'1')), std::numeric_limits<double>::infinity());

    // A pin count of a hundred thousand digits, alone or with " pin " and no part name, is
    // refused. With a part name it reads as 9999 pins and a ten-letter name, and fifty thousand
    // repeats of "1 pin ~" are refused.
    EXPECT_FALSE(parsePackageName(QString(100000, u'7')));
    EXPECT_FALSE(parsePackageName(QString(100000, u'7') + u" pin"_s));
    const auto parts = parsePackageName(QString(100000, u'7') + u" pin "_s + QString(100000, u'A'));
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->numPins, 9999);
    EXPECT_EQ(parts->packageName, u"AAAAAAAAAA"_s);
    QString pins;
    for (int i = 0; i < 50000; ++i)
        pins += u"1 pin ~"_s;
    EXPECT_FALSE(parsePackageName(pins));
}

}  // namespace
}  // namespace vlt
