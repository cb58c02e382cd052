#pragma once

#include <QAbstractSpinBox>
#include <optional>

namespace vlt {

// A number field that keeps what the user types. Its bounds and step steer only the step
// buttons, the arrow and page keys and the wheel; a typed value outside them stays as typed.
// Only the characters of a decimal number can be typed; the field holds a value while its
// text reads as a finite number and none while it is empty or still incomplete ("-", "1e").
class NumberField : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit NumberField(QWidget* parent = nullptr);

    void setBounds(std::optional<double> minimum, std::optional<double> maximum);
    void setStep(double step);
    std::optional<double> minimum() const { return minimum_; }
    std::optional<double> maximum() const { return maximum_; }
    double step() const { return step_; }

    void setPlaceholderText(const QString& text);

    // The number the text reads as, or none.
    std::optional<double> value() const;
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

    // The number a field text reads as: a decimal with an optional sign, fraction and exponent.
    static std::optional<double> readNumber(QStringView text);

signals:
    // The user changed the text, by typing or by stepping.
    void edited();

protected:
    StepEnabled stepEnabled() const override;
    // The wheel steps only a field the user is in; elsewhere it scrolls what holds the field.
    void wheelEvent(QWheelEvent* event) override;

private:
    std::optional<double> minimum_;
    std::optional<double> maximum_;
    double step_ = 1;
};

}  // namespace vlt
