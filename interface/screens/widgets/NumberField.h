#pragma once

#include <QAbstractSpinBox>
#include <QVariant>
#include <optional>

namespace vlt {

// A number field that keeps what the user types. Its bounds and step steer only the step
// buttons, the arrow and page keys and the wheel; a typed value outside them stays as typed.
// Only the characters of a decimal number can be typed, with white space around them (a
// pasted " 12 " reads as 12); the field holds a value while its text reads as a finite number
// and none while it is empty, still incomplete ("-", "1e") or beyond a double ("1e400").
// Screen readers read and set its number through the properties below.
class NumberField : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(QVariant value READ valueVariant WRITE setValueVariant)
    Q_PROPERTY(QVariant minimum READ minimumVariant)
    Q_PROPERTY(QVariant maximum READ maximumVariant)
    Q_PROPERTY(double stepSize READ step)
public:
    explicit NumberField(QWidget* parent = nullptr);

    void setBounds(std::optional<double> minimum, std::optional<double> maximum);
    void setStep(double step);
    std::optional<double> minimum() const { return minimum_; }
    std::optional<double> maximum() const { return maximum_; }
    double step() const { return step_; }

    void setPlaceholderText(const QString& text);

    // The field is never so narrow that fewer digits than this show whole.
    void setLeastDigitsShown(int digits);

    // The number the text reads as, or none.
    std::optional<double> value() const;
    // The number as the form keeps it: the value, an infinity of its sign for a number too
    // large for a double, NaN for none.
    double number() const;
    // The text is a complete number, but one too large for a double.
    bool isTooLarge() const;
    // Shows `value` in its shortest decimal form, or an empty field for none or a value that is
    // not finite. Text that already reads as the same number is left as the user typed it.
    // Emits nothing.
    void setValue(std::optional<double> value);

    // One or more steps up (positive) or down, from 0 when the field holds no value. A value
    // between two steps moves to the next one in that direction; the result stays within the
    // bounds, and a value already beyond a bound is not moved further away from it.
    void stepBy(int steps) override;

    QValidator::State validate(QString& input, int& pos) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The number a field text reads as: a decimal with an optional sign, fraction and exponent,
    // white space around it ignored; none when it is not finite.
    static std::optional<double> readNumber(QStringView text);
    // The same, with an infinity for a decimal too large for a double and NaN for no number.
    static double readNumberOrInfinity(QStringView text);

signals:
    // The user changed the text, by typing or by stepping.
    void edited();

protected:
    StepEnabled stepEnabled() const override;
    // The wheel steps only a field the user is in; elsewhere it scrolls what holds the field.
    void wheelEvent(QWheelEvent* event) override;

private:
    int widthForDigits(int digits) const;
    QVariant valueVariant() const;
    void setValueVariant(const QVariant& value);
    QVariant minimumVariant() const;
    QVariant maximumVariant() const;

    std::optional<double> minimum_;
    std::optional<double> maximum_;
    double step_ = 1;
    int leastDigits_ = 5;
};

}  // namespace vlt
