/*
 * Checks readPlainDecimal, a quick reader that returns where it stopped, or nullptr when it
 * refuses a text. On fixed and random decimals its result is compared with the correctly rounded
 * value from std::from_chars and with parseNumber. The last test walks one row with two cursors in
 * step: one goes field by field as bytes with RowFieldCursor::next, the other uses nextNumber.
 * Each number must equal parseNumber of the same field.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <random>
#include <string>

#include "DocumentComparison.h"
#include "NumberConversion.h"
#include "PlainDecimal.h"
#include "QStringPrinter.h"
#include "RowFieldCursor.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

using vlt::testing::sameNumber;

// The correctly rounded reading of a decimal literal, from the standard library.
double nearestDouble(const std::string& text)
{
    // The minus is stripped before from_chars and put back afterwards, so "-0" and "-0.0" come
    // back as -0.0.
    const bool negative = !text.empty() && text[0] == '-';
    double value = 0;
    const char* first = text.data() + (negative ? 1 : 0);
    std::from_chars(first, text.data() + text.size(), value);
    return negative ? -value : value;
}

// The quick reading, when it takes the whole text, agrees bit for bit with the
// nearest double and with parseNumber; texts it refuses still read right.
void expectExactReading(const std::string& text)
{
    const QString wide = QString::fromStdString(text);
    const char16_t* begin = QStringView(wide).utf16();
    const char16_t* end = begin + wide.size();
    double quick = -1;
    const char16_t* stop = readPlainDecimal(begin, end, quick);
    // The quick value is checked only when the reading reached the end. After a refusal or an
    // earlier stop, parseNumber is still checked below.
    if (stop == end) {
        EXPECT_TRUE(sameNumber(quick, nearestDouble(text))) << text << " read quickly as " << quick;
    }
    EXPECT_TRUE(sameNumber(parseNumber(wide), nearestDouble(text))) << text;
}

TEST(PlainDecimalReading, MatchesTheNearestDoubleOnTrickyTexts)
{
    // Texts like 0.1, 2.675 and 1.005 have no exact double, and 9007199254740993 needs ties to
    // even. Exponent texts like 1e22 stop the quick reader at the e, so only parseNumber is
    // compared for them.
    for (const char* text : {"0",
                             "-0",
                             "-0.0",
                             "0.1",
                             "0.2",
                             "0.3",
                             "00.5",
                             "007",
                             "1.",
                             "-5.",
                             ".5",
                             "-.25",
                             "123456789012345",
                             "999999999999999",
                             "0.000000000000001",
                             "9.99999999999999",
                             "1234567.89012345",
                             "9007199254740993",
                             "9007199254740992",
                             "1234567890123456",
                             "0.1234567890123456",
                             "1e22",
                             "4.35",
                             "0.3333333333333333",
                             "2.675",
                             "1.005",
                             "8.589973e9",
                             "-7205759403792794"}) {
        expectExactReading(text);
    }
}

TEST(PlainDecimalReading, MatchesTheNearestDoubleOnManyRandomDecimals)
{
    // A fixed seed keeps every run on the same 200000 texts.
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 17);
        std::string text = random() % 4 == 0 ? "-" : "";
        // point runs from -1 to digits. Both -1 and digits place no point, and 0 gives a leading
        // point. With digits 3 and point 1 the text is like "4.27". A trailing point such as "5."
        // is never made.
        const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 2)) - 1;
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        expectExactReading(text);
        // Stopping at the first failing text keeps one fault from printing thousands of failures.
        if (::testing::Test::HasFailure())
            break;
    }
}

TEST(PlainDecimalReading, StopsAtTheFirstCharacterThatCannotContinue)
{
    struct Case {
        QString text;
        qsizetype stop;  // -1: refused
        double value;
    };
    // The quick reader takes no exponent, so "7e3" stops after the 7. It refuses leading space and
    // texts without digits. It also refuses long digit runs: both the sixteen-digit one and the
    // seventeen characters that are mostly leading zeros.
    const Case cases[] = {
        {u"12|3"_s, 2, 12},
        {u"-4.5;"_s, 4, -4.5},
        {u"7e3|"_s, 1, 7},
        {u"1.2.3"_s, 3, 1.2},
        {u" 1|"_s, -1, 0},
        {u"-|"_s, -1, 0},
        {u".|"_s, -1, 0},
        {u"|"_s, -1, 0},
        {u""_s, -1, 0},
        {u"1234567890123456|"_s, -1, 0},
        {u"00000000000000001|"_s, -1, 0},
    };
    for (const Case& c : cases) {
        const char16_t* begin = QStringView(c.text).utf16();
        double value = 0;
        const char16_t* stop = readPlainDecimal(begin, begin + c.text.size(), value);
        if (c.stop < 0) {
            EXPECT_EQ(stop, nullptr) << c.text.toStdString();
        } else {
            EXPECT_EQ(stop, begin + c.stop) << c.text.toStdString();
            EXPECT_TRUE(sameNumber(value, c.value)) << c.text.toStdString();
        }
    }
}

// Numeric fields read in one pass give what parseNumber gives for the same
// field, whichever way the quick reading ends.
TEST(RowFieldCursor, ReadsNumberFieldsAsParseNumberDoes)
{
    // Fields end at '|' or ';', so this row has fifteen. The ';' followed by '|' makes an empty
    // field, and "tail" has no separator after it. The no-break space takes two UTF-8 bytes inside
    // its field.
    const QByteArray row =
        QString::fromUtf16(u"12|-0|4.25;| 7 |1e3|0x1F|-|.|12abc|1234567890123456789|\u00A05|Infinity|00.5;-3.|tail")
            .toUtf8();
    RowFieldCursor asNumbers(row);
    RowFieldCursor asText(row);
    QByteArrayView field;
    int fields = 0;
    while (asText.next(field)) {
        double value = -99;
        // ASSERT ends the test at once, because after a missing number the two cursors would no
        // longer be in step.
        ASSERT_TRUE(asNumbers.nextNumber(value)) << field.toByteArray().toStdString();
        EXPECT_TRUE(sameNumber(value, parseNumber(field))) << field.toByteArray().toStdString();
        ++fields;
    }
    EXPECT_EQ(fields, 15);
    double value = -99;
    EXPECT_FALSE(asNumbers.nextNumber(value)) << "text after the last separator is no field";
    EXPECT_FALSE(asNumbers.nextNumber(value));

    // Without any separator there is no field, so even a valid whole number is not read.
    for (const char* unterminated : {"", "5", "-2.5", "1e3", " 8 "}) {
        RowFieldCursor cursor{QByteArrayView(unterminated)};
        EXPECT_FALSE(cursor.nextNumber(value)) << unterminated;
    }
}

}  // namespace
}  // namespace vlt
