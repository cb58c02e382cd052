/*
 * Checks that parseNumber reads a whole text as a double: decimal literals correctly rounded,
 * signed Infinity, empty or white-space-only text as zero, Unicode white space around the number
 * ignored, and unsigned 0x, 0o and 0b whole numbers. Every other text gives NaN. Each case goes
 * through expectConversions, which compares the reading with sameNumber and prints both values
 * through formatNumber when they differ.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DocumentComparison.h"
#include "NumberConversion.h"
#include "NumberText.h"
#include "QStringPrinter.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

using vlt::testing::sameNumber;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

struct ConversionCase {
    QString text;
    double value;
};

void expectConversions(std::initializer_list<ConversionCase> cases)
{
    for (const auto& c : cases) {
        const double read = parseNumber(c.text);
        // The sign is printed separately because formatNumber writes -0.0 as "0", so a zero of the
        // wrong sign would otherwise show the same text as the expected one.
        EXPECT_TRUE(sameNumber(read, c.value))
            << "\"" << c.text.toStdString() << "\" read as " << formatNumber(read).toStdString()
            << (std::signbit(read) ? " (negative)" : "") << ", expected " << formatNumber(c.value).toStdString();
    }
}

TEST(NumberConversion, ReadsDecimalLiterals)
{
    // The tie cases sit just above 2^53, where doubles are 2 apart. 9007199254740993 lies halfway
    // between ...992 and ...994 and goes to the even ...992. ...995 lies halfway between ...994
    // and ...996 and goes to ...996. The last two texts carry a thousand zeros that the exponent
    // cancels, so both must still read as exactly 1.
    expectConversions({
        {u"42"_s, 42},
        {u"1e3"_s, 1000},
        {u"1E+3"_s, 1000},
        {u"2.5e-3"_s, 0.0025},
        {u"0.010"_s, 0.01},
        {u"00012"_s, 12},
        {u"5."_s, 5},
        {u".5"_s, 0.5},
        {u"-.5"_s, -0.5},
        {u"+.5e1"_s, 5},
        {u"+7"_s, 7},
        {u"-4.75"_s, -4.75},
        {u"-0"_s, -0.0},
        {u"0.1"_s, 0.1},
        // nearest double, ties to even
        {u"9007199254740993"_s, 9007199254740992.0},
        {u"9007199254740995"_s, 9007199254740996.0},
        {u"1.7976931348623157e308"_s, std::numeric_limits<double>::max()},
        {u"5e-324"_s, std::numeric_limits<double>::denorm_min()},
        // beyond the range: infinity or zero, keeping the sign
        {u"1e400"_s, INF},
        {u"-1e400"_s, -INF},
        {u"1e-400"_s, 0.0},
        {u"-1e-400"_s, -0.0},
        {u"1e99999999999999999999999"_s, INF},
        {u"1"_s + QString(400, u'0'), INF},
        {u"0."_s + QString(400, u'0') + u"1"_s, 0.0},
        {u"0."_s + QString(1000, u'0') + u"1e1001"_s, 1},
        {u"1"_s + QString(1000, u'0') + u"e-1000"_s, 1},
    });
}

// Only the exact word Infinity, with an optional sign, is read as a word. Empty text reads as 0
// rather than NaN.
TEST(NumberConversion, ReadsInfinityAndEmptyText)
{
    expectConversions({
        {u""_s, 0},
        {u"Infinity"_s, INF},
        {u"+Infinity"_s, INF},
        {u"-Infinity"_s, -INF},
    });
}

// Text made only of white space, including the byte order mark U+FEFF, reads as 0, the same as
// empty text.
TEST(NumberConversion, IgnoresSurroundingUnicodeWhiteSpace)
{
    expectConversions({
        {u"  "_s, 0},
        {u"\t\n\r\v\f"_s, 0},
        {u" 42 "_s, 42},
        {u"\t-1.5\r"_s, -1.5},
        {QString::fromUtf16(u"\u00A042\u3000"), 42},
        {QString::fromUtf16(u"\uFEFF7"), 7},
        {QString::fromUtf16(u"\u2028 1 \u2029"), 1},
        {QString::fromUtf16(u"\u205F3\u1680"), 3},
        {QString::fromUtf16(u"\u20008\u200A\u202F"), 8},
        {QString::fromUtf16(u"\u00A0Infinity\u00A0"), INF},
        {QString::fromUtf16(u"\uFEFF"), 0},
    });
}

// The prefix letter may be either case. In the third rounding case the text is (2^53 + 1) * 16^11
// + 1. Its first part lies exactly halfway between two doubles 2^45 apart, and the trailing 1 tips
// it up to (2^53 + 2) * 2^44.
TEST(NumberConversion, ReadsUnsignedHexOctalAndBinaryWholeNumbers)
{
    expectConversions({
        {u"0x1F"_s, 31},
        {u"0XfF"_s, 255},
        {u"0o17"_s, 15},
        {u"0O7"_s, 7},
        {u"0b101"_s, 5},
        {u"0B1"_s, 1},
        {u"0x0000"_s, 0},
        {u" 0x10 "_s, 16},
        // beyond 53 bits: nearest double, ties to even
        {u"0x20000000000001"_s, 9007199254740992.0},
        {u"0x20000000000003"_s, 9007199254740996.0},
        {u"0x20000000000001"_s + QString(10, u'0') + u"1"_s, std::ldexp(9007199254740994.0, 44)},
        {u"0b1"_s + QString(1023, u'0'), std::ldexp(1.0, 1023)},
        {u"0b1"_s + QString(1024, u'0'), INF},
        {u"0x"_s + QString(300, u'F'), INF},
        {u"0o"_s + QString(100000, u'7'), INF},
    });
}

// Words are case-sensitive, and a prefixed number takes no sign, point or exponent. Separators
// such as commas, underscores or inner spaces make the whole text NaN.
TEST(NumberConversion, AnythingElseIsNotANumber)
{
    for (const char* text :
         {"12abc", "1,000", "null", "NaN", "inf",   "infinity", "INFINITY", "Infinity1", "- Infinity", "1e",   "e5",
          ".",     "-",     "+",    "--1", "+-1",   "1 2",      "0.5.1",    "1e5.5",     "1_000",      "0x",   "0o",
          "0b",    "0o8",   "0b2",  "0xG", "-0x10", "+0x10",    "0x1.8",    "0x-1",      "1e+",        "\"1\""}) {
        EXPECT_TRUE(std::isnan(parseNumber(QString::fromUtf8(text)))) << "\"" << text << "\"";
    }
    // digits from outside ASCII are not digits here
    EXPECT_TRUE(std::isnan(parseNumber(QString::fromUtf16(u"\uFF11\uFF12"))));
    // A trailing micro sign is neither white space nor a digit, so the whole text is refused.
    EXPECT_TRUE(std::isnan(parseNumber(QString::fromUtf16(u"1\u00B5"))));
}

}  // namespace
}  // namespace vlt
