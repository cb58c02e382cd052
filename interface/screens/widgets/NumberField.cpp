#include "NumberField.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "NumberConversion.h"
#include "NumberText.h"
#include "TextTrim.h"

namespace vlt {

namespace {

// A complete number: what a field may hold when the user is done.
const QRegularExpression& completeNumber()
{
    // Possessive runs: a long paste that fails at its end is refused in linear time.
    static const QRegularExpression pattern(QStringLiteral(R"(^[-+]?(?:\d++(?:\.\d*+)?|\.\d++)(?:[eE][-+]?\d++)?$)"));
    return pattern;
}

// The start of one: what a field may hold while the user is typing.
const QRegularExpression& partialNumber()
{
    static const QRegularExpression pattern(QStringLiteral(R"(^[-+]?\d*+(?:\.\d*+)?(?:[eE][-+]?\d*+)?$)"));
    return pattern;
}

// Room for the padding and the step arrows beside the digits.
constexpr int CHROME_WIDTH = 28;
// The digits a field asks room for when there is room.
constexpr int HINT_DIGITS = 10;

// How many decimals a step has (0.01: 2), so that stepping adds no binary noise.
int decimalsOf(double step)
{
    int decimals = 0;
    double scaled = step;
    while (decimals < 9 && std::abs(scaled - std::round(scaled)) > 1e-9 * std::max(1.0, std::abs(scaled))) {
        scaled *= 10;
        ++decimals;
    }
    return decimals;
}

}  // namespace

NumberField::NumberField(QWidget* parent) : QAbstractSpinBox(parent)
{
    // The text is the field's only state: nothing may rewrite it behind the user's back.
    setKeyboardTracking(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setAccelerated(false);
    setFocusPolicy(Qt::StrongFocus);
    lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    connect(lineEdit(), &QLineEdit::textEdited, this, &NumberField::edited);
}

void NumberField::setBounds(std::optional<double> minimum, std::optional<double> maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
    update();
}

void NumberField::setStep(double step)
{
    if (step > 0 && std::isfinite(step))
        step_ = step;
}

void NumberField::setPlaceholderText(const QString& text)
{
    lineEdit()->setPlaceholderText(text);
}

double NumberField::readNumberOrInfinity(QStringView text)
{
    const QStringView trimmed = trimmedView(text);
    if (!completeNumber().match(trimmed).hasMatch())
        return qQNaN();
    return parseNumber(trimmed);
}

std::optional<double> NumberField::readNumber(QStringView text)
{
    const double value = readNumberOrInfinity(text);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> NumberField::value() const
{
    return readNumber(lineEdit()->text());
}

double NumberField::number() const
{
    return readNumberOrInfinity(lineEdit()->text());
}

bool NumberField::isTooLarge() const
{
    return std::isinf(number());
}

QVariant NumberField::valueVariant() const
{
    const std::optional<double> current = value();
    return current ? QVariant(*current) : QVariant();
}

void NumberField::setValueVariant(const QVariant& value)
{
    bool read = false;
    const double number = value.toDouble(&read);
    if (!read || !std::isfinite(number))
        return;
    setValue(number);
    emit edited();
}

QVariant NumberField::minimumVariant() const
{
    return minimum_ ? QVariant(*minimum_) : QVariant();
}

QVariant NumberField::maximumVariant() const
{
    return maximum_ ? QVariant(*maximum_) : QVariant();
}

void NumberField::setValue(std::optional<double> value)
{
    if (value && !std::isfinite(*value))
        value.reset();
    if (this->value() == value && (value || lineEdit()->text().isEmpty()))
        return;
    lineEdit()->setText(value ? formatNumber(*value) : QString());
}

void NumberField::stepBy(int steps)
{
    if (steps == 0)
        return;
    const double current = value().value_or(0);
    const double base = minimum_.value_or(0);
    const double position = (current - base) / step_;
    const double nearest = std::round(position);
    const bool onStep = std::abs(position - nearest) < 1e-9;
    double from = nearest;
    if (!onStep)
        from = steps > 0 ? std::floor(position) : std::ceil(position);
    const double scale = std::pow(10.0, decimalsOf(step_));
    double target = std::round((base + (from + steps) * step_) * scale) / scale;
    if (maximum_)
        target = std::min(target, *maximum_);
    if (minimum_)
        target = std::max(target, *minimum_);
    if ((steps > 0 && target < current) || (steps < 0 && target > current))
        return;
    lineEdit()->setText(formatNumber(target));
    emit edited();
}

QAbstractSpinBox::StepEnabled NumberField::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    return StepUpEnabled | StepDownEnabled;
}

void NumberField::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QAbstractSpinBox::wheelEvent(event);
}

QValidator::State NumberField::validate(QString& input, int&) const
{
    // White space around the number is taken, as the file reader takes it.
    const QStringView trimmed = trimmedView(input);
    if (completeNumber().match(trimmed).hasMatch())
        return QValidator::Acceptable;
    if (partialNumber().match(trimmed).hasMatch())
        return QValidator::Intermediate;
    return QValidator::Invalid;
}

void NumberField::setLeastDigitsShown(int digits)
{
    leastDigits_ = std::max(0, digits);
    updateGeometry();
}

int NumberField::widthForDigits(int digits) const
{
    return fontMetrics().horizontalAdvance(QString(digits, u'0')) + CHROME_WIDTH;
}

QSize NumberField::sizeHint() const
{
    QSize hint = QAbstractSpinBox::sizeHint();
    hint.setWidth(std::max(hint.width(), widthForDigits(std::max(HINT_DIGITS, leastDigits_))));
    return hint;
}

QSize NumberField::minimumSizeHint() const
{
    QSize hint = QAbstractSpinBox::minimumSizeHint();
    hint.setWidth(std::max(hint.width(), widthForDigits(leastDigits_)));
    return hint;
}

}  // namespace vlt
