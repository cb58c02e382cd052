/*
 * Tests NumberField: the static readers that turn text into a number, typing and pasting into the
 * field, screen reader access, showing values in text and stepping by keys, wheel and stepBy.
 * Reading accepts only a whole number, with white space allowed around it. A number too large for
 * a double reads as an infinity, and no number reads as NaN. Typed text is kept as entered, even
 * outside the bounds. Only steps move a value onto the grid that starts at the minimum.
 */
#include "NumberField.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <limits>

#include "FormTestKit.h"

namespace vlt {
namespace {

using test::retype;

// Partial forms, hexadecimal, trailing junk and overflow such as "1e999" all read as no number.
TEST(NumberFieldTest, ReadsCompleteNumbersOnly)
{
    const struct {
        QString text;
        std::optional<double> value;
    } cases[] = {
        {QString(), std::nullopt},
        {QStringLiteral("-"), std::nullopt},
        {QStringLiteral("1e"), std::nullopt},
        {QStringLiteral("."), std::nullopt},
        {QStringLiteral("1e999"), std::nullopt},
        {QStringLiteral("0x10"), std::nullopt},
        {QStringLiteral("1.5"), 1.5},
        {QStringLiteral("-0.25"), -0.25},
        {QStringLiteral("1e3"), 1000},
        {QStringLiteral(".5"), 0.5},
        {QStringLiteral("7."), 7},
        {QString(30000, u'1') + u'x', std::nullopt},
        {QStringLiteral("1.5e-7"), 1.5e-7},
        // White space around the number is ignored, as the file reader ignores it; inside, not.
        {QStringLiteral(" 12 "), 12},
        {QStringLiteral("\t-3.5\u00a0"), -3.5},
        {QStringLiteral("1 2"), std::nullopt},
        {QStringLiteral("  "), std::nullopt},
    };
    // The text is printed with each failure so the failing row can be found.
    for (const auto& c : cases)
        EXPECT_EQ(NumberField::readNumber(c.text), c.value) << c.text.toStdString();
}

TEST(NumberFieldTest, TellsANumberTooLargeForADoubleFromNoNumber)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(NumberField::readNumberOrInfinity(QStringLiteral("1e400")), inf);
    EXPECT_EQ(NumberField::readNumberOrInfinity(QStringLiteral(" -1e400 ")), -inf);
    // 1e308 still fits in a double, so it reads as itself.
    EXPECT_EQ(NumberField::readNumberOrInfinity(QStringLiteral("1e308")), 1e308);
    for (const QString& none : {QString(), QStringLiteral("-"), QStringLiteral("1e"), QStringLiteral("x")})
        EXPECT_TRUE(std::isnan(NumberField::readNumberOrInfinity(none))) << none.toStdString();

    NumberField field;
    QTest::keyClicks(&field, QStringLiteral("1e400"));
    // value() gives nothing for a number this large, while number() reports it as +infinity.
    EXPECT_EQ(field.value(), std::nullopt);
    EXPECT_TRUE(field.isTooLarge());
    EXPECT_EQ(field.number(), inf);
    retype(&field, QStringLiteral("1e"));
    EXPECT_FALSE(field.isTooLarge());
    // "1e" is incomplete, not too large, so number() gives NaN.
    EXPECT_TRUE(std::isnan(field.number()));
}

TEST(NumberFieldTest, TakesSpacesTypedOrPastedAroundTheNumber)
{
    NumberField field;
    QTest::keyClicks(&field, QStringLiteral(" 7 "));
    // The spaces stay in the text, and the value is still 7.
    EXPECT_EQ(field.text(), QStringLiteral(" 7 "));
    EXPECT_EQ(field.value(), 7);
    // A space between digits would make two numbers: the second digit is refused.
    QTest::keyClick(&field, Qt::Key_2);
    EXPECT_EQ(field.text(), QStringLiteral(" 7 "));

    // Text set on the inner line edit, here a paste, is read the same way as typed text.
    field.findChild<QLineEdit*>()->clear();
    field.findChild<QLineEdit*>()->insert(QStringLiteral("  1250.5\t"));  // a paste
    EXPECT_EQ(field.value(), 1250.5);
}

TEST(NumberFieldTest, ScreenReadersReadAndSetTheNumber)
{
    NumberField field;
    field.setBounds(0, 1000);
    field.setStep(0.01);
    field.setValue(12.5);
    QSignalSpy edited(&field, &NumberField::edited);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&field);
    ASSERT_NE(iface, nullptr);
    QAccessibleValueInterface* value = iface->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toDouble(), 12.5);
    EXPECT_EQ(value->minimumValue().toDouble(), 0);
    EXPECT_EQ(value->maximumValue().toDouble(), 1000);
    EXPECT_EQ(value->minimumStepSize().toDouble(), 0.01);

    // Set from the screen reader, as if typed.
    value->setCurrentValue(3.25);
    EXPECT_EQ(field.text(), QStringLiteral("3.25"));
    // A value set by the screen reader emits edited once.
    EXPECT_EQ(edited.count(), 1);

    // An empty field and an unbounded one have no value to tell.
    NumberField open;
    QAccessibleValueInterface* none = QAccessible::queryAccessibleInterface(&open)->valueInterface();
    EXPECT_FALSE(none->currentValue().isValid());
    // An empty field has no current value, and an unbounded one has no maximum.
    EXPECT_FALSE(none->maximumValue().isValid());
}

TEST(NumberFieldTest, KeepsTypedValuesBeyondTheBoundsAndRefusesLetters)
{
    NumberField field;
    field.setBounds(0, 1000);
    field.setStep(0.01);
    QSignalSpy edited(&field, &NumberField::edited);

    QTest::keyClicks(&field, QStringLiteral("5000.50"));
    EXPECT_EQ(field.text(), QStringLiteral("5000.50"));
    EXPECT_EQ(field.value(), 5000.5);
    // One edit per typed character: "5000.50" has 7. The value stays above the maximum of 1000.
    EXPECT_EQ(edited.count(), 7);

    retype(&field, QStringLiteral("-3x"));
    // Letters are refused as they are typed, and the rest of the text is kept.
    EXPECT_EQ(field.text(), QStringLiteral("-3"));
    retype(&field, QStringLiteral("1.2.3e4e5"));
    // The second '.' and the second 'e' are refused, so "1.2.3e4e5" becomes "1.23e45".
    EXPECT_EQ(field.text(), QStringLiteral("1.23e45"));

    // Leaving the field or pressing Enter does not clamp or reformat either.
    retype(&field, QStringLiteral("-3.0"));
    QTest::keyClick(&field, Qt::Key_Return);
    field.clearFocus();
    EXPECT_EQ(field.text(), QStringLiteral("-3.0"));
}

TEST(NumberFieldTest, ShowsValuesInShortestFormAndLeavesMatchingTextAlone)
{
    NumberField field;
    field.setValue(2500.0);
    EXPECT_EQ(field.text(), QStringLiteral("2500"));
    field.setValue(0.1 + 0.2);
    // The text is the shortest one that reads back to the same double, so 0.1 + 0.2 shows all 17
    // digits.
    EXPECT_EQ(field.text(), QStringLiteral("0.30000000000000004"));
    field.setValue(std::numeric_limits<double>::quiet_NaN());
    // NaN is shown as an empty field with no value.
    EXPECT_EQ(field.text(), QString());
    EXPECT_EQ(field.value(), std::nullopt);

    retype(&field, QStringLiteral("1.50"));
    field.setValue(1.5);
    // A value equal to what the text already reads leaves the text, "1.50", unchanged.
    EXPECT_EQ(field.text(), QStringLiteral("1.50"));
    field.setValue(std::nullopt);
    EXPECT_EQ(field.text(), QString());
}

TEST(NumberFieldTest, StepsWithinTheBoundsOnTheStepGrid)
{
    const struct {
        QString text;
        std::optional<double> minimum;
        std::optional<double> maximum;
        double step;
        int steps;
        QString expected;
    } cases[] = {
        {QString(), 2, 9999, 1, 1, QStringLiteral("2")},  // empty counts as 0, then the minimum
        {QString(), 0, 1000, 0.01, 1, QStringLiteral("0.01")},
        {QStringLiteral("0.1"), 0, 1000, 0.01, 2, QStringLiteral("0.12")},    // no binary noise
        {QStringLiteral("1.005"), 0, 1000, 0.01, 1, QStringLiteral("1.01")},  // between steps: the next one up
        {QStringLiteral("1.005"), 0, 1000, 0.01, -1, QStringLiteral("1")},
        {QStringLiteral("9999"), 2, 9999, 1, 1, QStringLiteral("9999")},
        {QStringLiteral("20000"), 2, 9999, 1, 1, QStringLiteral("20000")},  // not moved further away
        {QStringLiteral("20000"), 2, 9999, 1, -1, QStringLiteral("9999")},
        {QStringLiteral("150"), 200, 1e12, 1, 1, QStringLiteral("200")},
        {QStringLiteral("-5"), std::nullopt, std::nullopt, 0.01, -10, QStringLiteral("-5.1")},
        {QStringLiteral("2.5"), 2, 9999, 1, 1, QStringLiteral("3")},  // the grid starts at the minimum
    };
    for (const auto& c : cases) {
        NumberField field;
        field.setBounds(c.minimum, c.maximum);
        field.setStep(c.step);
        // Sets the text directly so each row starts from exact text, not from a formatted value.
        field.findChild<QLineEdit*>()->setText(c.text);
        // Empty text counts as 0 and a value below the minimum jumps to it. "1.005" lies between
        // steps and goes to 1.01 up or 1 down, and 20000 above the maximum stays on an up step but
        // drops to 9999 on a down step.
        field.stepBy(c.steps);
        EXPECT_EQ(field.text(), c.expected) << c.text.toStdString() << " by " << c.steps;
    }
}

TEST(NumberFieldTest, ArrowKeysAndWheelStepAndReportAnEdit)
{
    NumberField field;
    field.setBounds(0, 100);
    field.setStep(1);
    field.setValue(5.0);
    QSignalSpy edited(&field, &NumberField::edited);

    QTest::keyClick(&field, Qt::Key_Up);
    EXPECT_EQ(field.text(), QStringLiteral("6"));
    QTest::keyClick(&field, Qt::Key_Down);
    QTest::keyClick(&field, Qt::Key_Down);
    EXPECT_EQ(field.text(), QStringLiteral("4"));

    auto wheelUp = [&field] {
        // One notch up: an angle delta of 120.
        QWheelEvent wheel(QPointF(5, 5), field.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&field, &wheel);
        return wheel.isAccepted();
    };
    // A wheel turned over a field the user is not in scrolls the page instead.
    EXPECT_FALSE(wheelUp());
    EXPECT_EQ(field.text(), QStringLiteral("4"));

    field.show();
    field.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&field));
    field.setFocus();
    wheelUp();
    EXPECT_EQ(field.text(), QStringLiteral("5"));
    // The up key, two down keys and the one wheel step that counted each emit edited, four in all.
    EXPECT_EQ(edited.count(), 4);
}

}  // namespace
}  // namespace vlt
