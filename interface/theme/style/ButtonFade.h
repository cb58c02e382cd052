#pragma once

#include <QList>
#include <QPixmap>
#include <QVariantAnimation>

#include "ButtonLook.h"

class QAbstractButton;
class QPushButton;

namespace vlt {

// A button's change from one look to another, run by the style: its value goes from 0 (the old
// look) to 1 (the new) and each step repaints the button. A change of mind on the way turns the
// fade round from where it stands. Parented to the button; it deletes itself when done.
class ButtonFade : public QVariantAnimation {
    Q_OBJECT
public:
    ButtonFade(QAbstractButton* button, ButtonLook from, ButtonLook to, int durationMs);

    QAbstractButton* button() const;
    ButtonLook from() const { return from_; }
    ButtonLook to() const { return to_; }
    // How far the fade has come, from 0 to 1.
    qreal progress() const;

    // Heads for `look` from where the fade stands now.
    void retarget(ButtonLook look);

    // `button` drawn by its style in `look`: made once per look while the button's size, text,
    // icon and font stay as they are, so a frame of the fade only mixes two pictures.
    const QPixmap& picture(QPushButton* button, const ButtonLook& look);

private:
    void runFrom(qreal progress);

    struct Picture {
        ButtonLook look;
        QPixmap pixmap;
    };

    ButtonLook from_;
    ButtonLook to_;
    QList<Picture> pictures_;
    QString picturedAs_;  // what the pictures were made of
};

}  // namespace vlt
