#include <gtest/gtest.h>

#include "PackageName.h"
#include "QStringPrinter.h"

namespace vlt {

void PrintTo(const PackageNameParts& parts, std::ostream* out)
{
    *out << "{" << parts.packageName.toStdString() << ", " << parts.packageType.toStdString() << ", "
         << parts.numPins << "}";
}

namespace {

TEST(PackageName, SplitsNamesIntoPinsPartAndType)
{
    const struct {
        QString name;
        PackageNameParts parts;
    } cases[] = {
        {"14 pin DIP", {"DIP", "DIP", 14}},
        {"24 pin PLCC", {"PLCC", "PLCC", 24}},
        {"1366 pin PGA", {"PGA", "PGA", 1366}},
        {"40 pin CHIPX", {"CHIPX", "Custom", 40}},
        // the middle word in any case; the part keeps its own case
        {"14 PIN dip", {"dip", "Custom", 14}},
        {"14 pIn Dip", {"Dip", "Custom", 14}},
        // the part is cut to ten characters, and only then typed
        {"20 pin ABCDEFGHIJKL", {"ABCDEFGHIJ", "Custom", 20}},
        {"20 pin DIPDIPDIPDIP", {"DIPDIPDIPD", "Custom", 20}},
        {"20 pin PGA_", {"PGA_", "Custom", 20}},
        // pin counts are clamped, leading zeros ignored
        {"1 pin DIP", {"DIP", "DIP", 2}},
        {"0 pin DIP", {"DIP", "DIP", 2}},
        {"12345 pin DIP", {"DIP", "DIP", 9999}},
        {"0014 pin DIP", {"DIP", "DIP", 14}},
        {"9999 pin DIP", {"DIP", "DIP", 9999}},
        {"10000 pin DIP", {"DIP", "DIP", 9999}},
        {"99999999999999999999999999999 pin DIP", {"DIP", "DIP", 9999}},
        // text around the pattern is ignored
        {"my 64 pin X-1 chip", {"X-1", "Custom", 64}},
        {"14 pin DIP|x", {"DIP", "DIP", 14}},
        {"14 pin DIP~x", {"DIP", "DIP", 14}},
        {QString::fromUtf16(u"14 pin DIP\u00B5"), {"DIP", "DIP", 14}},
        // the whole name-part set, with its edges
        {"14 pin A:B", {"A:B", "Custom", 14}},
        {"3 pin !\"#'<>[\\]", {"!\"#'<>[\\]", "Custom", 3}},
        {"3 pin _^@?;a`b", {"_^@?;a", "Custom", 3}},
        {"3 pin z{", {"z", "Custom", 3}},
        // the leftmost place where the whole pattern fits
        {"2.5 pin DIP", {"DIP", "DIP", 5}},
        {"7 pins 8 pin PGA", {"PGA", "PGA", 8}},
        {"5 pin A 6 pin B", {"A", "Custom", 5}},
    };
    for (const auto& c : cases) {
        const auto parts = parsePackageName(c.name);
        ASSERT_TRUE(parts) << c.name.toStdString();
        EXPECT_EQ(*parts, c.parts) << c.name.toStdString();
    }
}

TEST(PackageName, GivesNothingWithoutTheWholePattern)
{
    for (const QString& name : {QString(""), QString("14 pin ~AB"), QString("14 pin  AB"), QString("14pin DIP"),
                                QString("14 pinDIP"), QString("Quad-core"), QString("pin DIP"), QString(" pin DIP"),
                                QString("14 pin "), QString("14 pin"), QString("14 pan DIP"), QString("14\tpin DIP"),
                                QString::fromUtf16(u"14 pin \u00B5DIP"), QString::fromUtf16(u"\uFF11\uFF14 pin DIP"),
                                QString("14 pin |DIP"), QString("14 pin `DIP"), QString("14 p\u0131n DIP")}) {
        EXPECT_FALSE(parsePackageName(name)) << name.toStdString();
    }
}

}  // namespace
}  // namespace vlt
