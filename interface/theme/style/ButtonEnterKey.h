#pragma once

#include <QObject>

namespace vlt {

// Enter and Return press the focused push or tool button, as Space does, throughout the
// application. No button becomes a default: Enter typed in a field still goes to the field.
// Buttons that answer Enter on their own (default buttons of dialogs) keep doing so, and
// check boxes, radio buttons and Qt's own dialogs are left alone.
class ButtonEnterKey : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vlt
