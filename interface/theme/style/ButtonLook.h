#pragma once

#include <QPixmap>
#include <optional>

class QAbstractButton;
class QPushButton;

namespace vlt {

// What a plain button of the theme shows in one state: whether it is drawn as under the pointer
// and as focused (the sheet's :hover and :focus), and the opacity the whole button is drawn at:
// 55 % when disabled (unless it keeps its opacity), 50 % for a `btn-hover-highlight` button
// neither pointed at nor focused, whole otherwise.
struct ButtonLook {
    bool hover = false;
    bool focus = false;
    qreal opacity = 1.0;

    friend bool operator==(const ButtonLook&, const ButtonLook&) = default;
};

// The look `button` has now. `hover` and `focus` stand in for the button's own flags while the
// event that changes them is on its way.
ButtonLook buttonLook(const QAbstractButton* button, std::optional<bool> hover = std::nullopt,
                      std::optional<bool> focus = std::nullopt);

// Whether the button's looks fade into each other: an enabled plain button of a named style, or
// one of the screens' own buttons, whose fill changes under the pointer or with focus, or a
// `btn-hover-highlight` one.
bool fadesBetweenLooks(const QAbstractButton* button);

// The push button drawn by its style as in `look` (pointer and focus), at full opacity, over
// nothing.
QPixmap pushButtonPicture(QPushButton* button, const ButtonLook& look);

}  // namespace vlt
