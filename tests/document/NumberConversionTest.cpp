#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DocumentComparison.h"
#include "NumberConversion.h"
#include "NumberText.h"
#include "QStringPrinter.h"

namespace vlt {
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
        EXPECT_TRUE(sameNumber(read, c.value))
            << "\"" << c.text.toStdString() << "\" read as " << formatNumber(read).toStdString()
            << (std::signbit(read) ? " (negative)" : "") << ", expected " << formatNumber(c.value).toStdString();
    }
}

TEST(NumberConversion, ReadsDecimalLiterals)
{
    expectConversions({
        {"42", 42},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"2.5e-3", 0.0025},
        {"0.010", 0.01},
        {"00012", 12},
        {"5.", 5},
        {".5", 0.5},
        {"-.5", -0.5},
        {"+.5e1", 5},
        {"+7", 7},
        {"-4.75", -4.75},
        {"-0", -0.0},
        {"0.1", 0.1},
        // nearest double, ties to even
        {"9007199254740993", 9007199254740992.0},
        {"9007199254740995", 9007199254740996.0},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"5e-324", std::numeric_limits<double>::denorm_min()},
        // beyond the range: infinity or zero, keeping the sign
        {"1e400", INF},
        {"-1e400", -INF},
        {"1e-400", 0.0},
        {"-1e-400", -0.0},
        {"1e99999999999999999999999", INF},
        {"1" + QString(400, u'0'), INF},
        {"0." + QString(400, u'0') + "1", 0.0},
        {"0." + QString(1000, u'0') + "1e1001", 1},
        {"1" + QString(1000, u'0') + "e-1000", 1},
    });
}

TEST(NumberConversion, ReadsInfinityAndEmptyText)
{
    expectConversions({
        {"", 0},
        {"Infinity", INF},
        {"+Infinity", INF},
        {"-Infinity", -INF},
    });
}

TEST(NumberConversion, IgnoresSurroundingUnicodeWhiteSpace)
{
    expectConversions({
        {"  ", 0},
        {"\t\n\r\v\f", 0},
        {" 42 ", 42},
        {"\t-1.5\r", -1.5},
        {QString::fromUtf16(u"\u00A042\u3000"), 42},
        {QString::fromUtf16(u"\uFEFF7"), 7},
        {QString::fromUtf16(u"\u2028 1 \u2029"), 1},
        {QString::fromUtf16(u"\u205F3\u1680"), 3},
        {QString::fromUtf16(u"\u20008\u200A\u202F"), 8},
        {QString::fromUtf16(u"\u00A0Infinity\u00A0"), INF},
        {QString::fromUtf16(u"\uFEFF"), 0},
    });
}

TEST(NumberConversion, ReadsUnsignedHexOctalAndBinaryWholeNumbers)
{
    expectConversions({
        {"0x1F", 31},
        {"0XfF", 255},
        {"0o17", 15},
        {"0O7", 7},
        {"0b101", 5},
        {"0B1", 1},
        {"0x0000", 0},
        {" 0x10 ", 16},
        // beyond 53 bits: nearest double, ties to even
        {"0x20000000000001", 9007199254740992.0},
        {"0x20000000000003", 9007199254740996.0},
        {"0x20000000000001" + QString(10, u'0') + "1", std::ldexp(9007199254740994.0, 44)},
        {"0b1" + QString(1023, u'0'), std::ldexp(1.0, 1023)},
        {"0b1" + QString(1024, u'0'), INF},
        {"0x" + QString(300, u'F'), INF},
        {"0o" + QString(100000, u'7'), INF},
    });
}

TEST(NumberConversion, AnythingElseIsNotANumber)
{
    for (const char* text : {"12abc", "1,000", "null", "NaN", "inf", "infinity", "INFINITY",
                             "Infinity1", "- Infinity", "1e", "e5", ".", "-", "+", "--1", "+-1",
                             "1 2", "0.5.1", "1e5.5", "1_000", "0x", "0o", "0b", "0o8", "0b2",
                             "0xG", "-0x10", "+0x10", "0x1.8", "0x-1", "1e+", "\"1\""}) {
        EXPECT_TRUE(std::isnan(parseNumber(QString::fromUtf8(text)))) << "\"" << text << "\"";
    }
    // digits from outside ASCII are not digits here
    EXPECT_TRUE(std::isnan(parseNumber(QString::fromUtf16(u"\uFF11\uFF12"))));
    EXPECT_TRUE(std::isnan(parseNumber(QString::fromUtf16(u"1\u00B5"))));
}

}  // namespace
}  // namespace vlt
