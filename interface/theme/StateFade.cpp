#include "StateFade.h"

#include <QPainter>
#include <QPropertyAnimation>

namespace vlt {

void StateFade::start(QWidget* button, int durationMs)
{
    if (!button->isVisible() || !button->window()->isVisible() || button->size().isEmpty() || durationMs <= 0)
        return;
    // The button together with what lies behind it, so the picture is opaque: laid over the new
    // look and fading out, it blends the old look into the new rather than adding to it. A fade
    // still running is part of the look being captured.
    QWidget* window = button->window();
    const QPixmap before =
        window == button ? button->grab() : window->grab(QRect(button->mapTo(window, QPoint(0, 0)), button->size()));
    for (StateFade* running : button->findChildren<StateFade*>(QString(), Qt::FindDirectChildrenOnly))
        delete running;
    new StateFade(button, before, durationMs);
}

StateFade::StateFade(QWidget* button, QPixmap before, int durationMs) : QWidget(button), before_(std::move(before))
{
    setObjectName(QStringLiteral("stateFade"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(button->rect());
    auto* fade = new QPropertyAnimation(this, "opacity", this);
    fade->setDuration(durationMs);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    connect(fade, &QPropertyAnimation::finished, this, &QObject::deleteLater);
    show();
    raise();
    fade->start();
}

void StateFade::setOpacity(qreal opacity)
{
    opacity_ = opacity;
    update();
}

void StateFade::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(opacity_);
    painter.drawPixmap(rect(), before_);
}

}  // namespace vlt
