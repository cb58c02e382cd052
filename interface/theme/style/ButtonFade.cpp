/*
 * A 0-to-1 animation parented to the button, with every step repainting it. The style reads
 * progress(), from() and to() to mix two pixmaps cached by picture(). retarget() reruns the same
 * animation from a computed point instead of making a new one.
 */
#include "ButtonFade.h"

#include <QPushButton>
#include <cmath>

namespace vlt {

ButtonFade::ButtonFade(QAbstractButton* button, ButtonLook from, ButtonLook to, int durationMs)
    : QVariantAnimation(button), from_(from), to_(to)
{
    setObjectName(QStringLiteral("buttonFade"));
    setDuration(durationMs);
    setStartValue(0.0);
    setEndValue(1.0);
    connect(this, &QVariantAnimation::valueChanged, button, qOverload<>(&QWidget::update));
    connect(this, &QVariantAnimation::finished, this, [this] {
        // The button draws its new look itself again.
        this->button()->update();
        // deleteLater rather than delete, because finished is emitted from inside the animation
        // itself.
        deleteLater();
    });
    runFrom(0);
}

QAbstractButton* ButtonFade::button() const
{
    return static_cast<QAbstractButton*>(parent());
}

qreal ButtonFade::progress() const
{
    // Once stopped, the fade counts as showing the new look entirely.
    return state() == Running ? currentValue().toReal() : 1.0;
}

void ButtonFade::retarget(ButtonLook look)
{
    if (look == to_)
        return;
    const qreal progressNow = progress();
    if (look == from_) {
        // Back the way it came.
        std::swap(from_, to_);
        // Reversing at 0.3 resumes the swapped fade at 0.7, so the blend the button shows stays
        // the same.
        runFrom(1.0 - progressNow);
        return;
    }
    // Onwards from whichever look it shows the more.
    if (progressNow >= 0.5)
        from_ = to_;
    to_ = look;
    runFrom(0);
}

const QPixmap& ButtonFade::picture(QPushButton* button, const ButtonLook& look)
{
    const QString madeOf = QStringLiteral("%1x%2@%3|%4|%5|")
                               .arg(button->width())
                               .arg(button->height())
                               .arg(button->devicePixelRatioF())
                               .arg(button->icon().cacheKey())
                               .arg(button->font().key()) +
                           button->text();
    // Any change of size, pixel ratio, icon, font or text drops every cached look, since each
    // pixmap depends on all of them.
    if (madeOf != picturedAs_) {
        pictures_.clear();
        picturedAs_ = madeOf;
    }
    for (const Picture& made : std::as_const(pictures_)) {
        if (made.look == look)
            return made.pixmap;
    }
    pictures_.append({look, pushButtonPicture(button, look)});
    return pictures_.constLast().pixmap;
}

void ButtonFade::runFrom(qreal progress)
{
    stop();
    start();
    // start() begins at time 0, so the seek must come after it. With a 200 ms duration, progress
    // 0.7 seeks to 140 ms.
    setCurrentTime(static_cast<int>(std::lround(progress * duration())));
    button()->update();
}

}  // namespace vlt
