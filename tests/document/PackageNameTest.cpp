/*
 * Checks parsePackageName, which finds the leftmost "<digits> pin <part>" in a name and gives the
 * part, a type and a pin count. It gives nothing when no such place exists. The part is cut to ten
 * characters and becomes the type only when it exactly matches a known name such as DIP, PLCC or
 * PGA, case included. Otherwise the type is Custom. Pin counts are clamped between 2 and 9999.
 */
#include <gtest/gtest.h>

#include "PackageName.h"
#include "QStringPrinter.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

// GoogleTest finds this printer through the vlt namespace and uses it to show PackageNameParts in
// failure messages.
void PrintTo(const PackageNameParts& parts, std::ostream* out)
{
    *out << "{" << parts.packageName.toStdString() << ", " << parts.packageType.toStdString() << ", " << parts.numPins
         << "}";
}

namespace {

// The part ends at the first character outside its set: space, '|', '~', '`', '{' and U+00B5 all
// stop it. In "2.5 pin DIP" the digits begin at 5, the leftmost place where the pattern fits.
TEST(PackageName, SplitsNamesIntoPinsPartAndType)
{
    const struct {
        QString name;
        PackageNameParts parts;
    } cases[] = {
        {u"14 pin DIP"_s, {u"DIP"_s, u"DIP"_s, 14}},
        {u"24 pin PLCC"_s, {u"PLCC"_s, u"PLCC"_s, 24}},
        {u"1366 pin PGA"_s, {u"PGA"_s, u"PGA"_s, 1366}},
        {u"40 pin CHIPX"_s, {u"CHIPX"_s, u"Custom"_s, 40}},
        // the middle word in any case; the part keeps its own case
        {u"14 PIN dip"_s, {u"dip"_s, u"Custom"_s, 14}},
        {u"14 pIn Dip"_s, {u"Dip"_s, u"Custom"_s, 14}},
        // the part is cut to ten characters, and only then typed
        {u"20 pin ABCDEFGHIJKL"_s, {u"ABCDEFGHIJ"_s, u"Custom"_s, 20}},
        {u"20 pin DIPDIPDIPDIP"_s, {u"DIPDIPDIPD"_s, u"Custom"_s, 20}},
        {u"20 pin PGA_"_s, {u"PGA_"_s, u"Custom"_s, 20}},
        // pin counts are clamped, leading zeros ignored
        {u"1 pin DIP"_s, {u"DIP"_s, u"DIP"_s, 2}},
        {u"0 pin DIP"_s, {u"DIP"_s, u"DIP"_s, 2}},
        {u"12345 pin DIP"_s, {u"DIP"_s, u"DIP"_s, 9999}},
        {u"0014 pin DIP"_s, {u"DIP"_s, u"DIP"_s, 14}},
        {u"9999 pin DIP"_s, {u"DIP"_s, u"DIP"_s, 9999}},
        {u"10000 pin DIP"_s, {u"DIP"_s, u"DIP"_s, 9999}},
        {u"99999999999999999999999999999 pin DIP"_s, {u"DIP"_s, u"DIP"_s, 9999}},
        // text around the pattern is ignored
        {u"my 64 pin X-1 chip"_s, {u"X-1"_s, u"Custom"_s, 64}},
        {u"14 pin DIP|x"_s, {u"DIP"_s, u"DIP"_s, 14}},
        {u"14 pin DIP~x"_s, {u"DIP"_s, u"DIP"_s, 14}},
        {QString::fromUtf16(u"14 pin DIP\u00B5"), {u"DIP"_s, u"DIP"_s, 14}},
        // the whole name-part set, with its edges
        {u"14 pin A:B"_s, {u"A:B"_s, u"Custom"_s, 14}},
        {u"3 pin !\"#'<>[\\]"_s, {u"!\"#'<>[\\]"_s, u"Custom"_s, 3}},
        {u"3 pin _^@?;a`b"_s, {u"_^@?;a"_s, u"Custom"_s, 3}},
        {u"3 pin z{"_s, {u"z"_s, u"Custom"_s, 3}},
        // the leftmost place where the whole pattern fits
        {u"2.5 pin DIP"_s, {u"DIP"_s, u"DIP"_s, 5}},
        {u"7 pins 8 pin PGA"_s, {u"PGA"_s, u"PGA"_s, 8}},
        {u"5 pin A 6 pin B"_s, {u"A"_s, u"Custom"_s, 5}},
    };
    for (const auto& c : cases) {
        const auto parts = parsePackageName(c.name);
        ASSERT_TRUE(parts) << c.name.toStdString();
        EXPECT_EQ(*parts, c.parts) << c.name.toStdString();
    }
}

// Exactly one space must come before and after pin, and a tab does not count. The part needs at
// least one allowed character. Neither fullwidth digits nor a dotless i stand in for their ASCII
// forms.
TEST(PackageName, GivesNothingWithoutTheWholePattern)
{
    for (const QString& name :
         {u""_s, u"14 pin ~AB"_s, u"14 pin  AB"_s, u"14pin DIP"_s, u"14 pinDIP"_s, u"Quad-core"_s, u"pin DIP"_s,
          u" pin DIP"_s, u"14 pin "_s, u"14 pin"_s, u"14 pan DIP"_s, u"14\tpin DIP"_s,
          QString::fromUtf16(u"14 pin \u00B5DIP"), QString::fromUtf16(u"\uFF11\uFF14 pin DIP"), u"14 pin |DIP"_s,
          u"14 pin `DIP"_s, u"14 p\u0131n DIP"_s}) {
        EXPECT_FALSE(parsePackageName(name)) << name.toStdString();
    }
}

}  // namespace
}  // namespace vlt
