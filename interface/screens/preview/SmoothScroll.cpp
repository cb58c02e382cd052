#include "SmoothScroll.h"

#include <QAbstractScrollArea>
#include <QEasingCurve>
#include <QEvent>
#include <QScrollBar>
#include <QVariantAnimation>
#include <algorithm>
#include <utility>

namespace vlt {

SmoothScroll::SmoothScroll(QAbstractScrollArea* area)
    : QObject(area), horizontal_{area->horizontalScrollBar(), new QVariantAnimation(this)},
      vertical_{area->verticalScrollBar(), new QVariantAnimation(this)}
{
    connectBar(horizontal_);
    connectBar(vertical_);
}

void SmoothScroll::connectBar(Glide& glide)
{
    glide.animation->setDuration(DURATION_MS);
    glide.animation->setEasingCurve(QEasingCurve::OutCubic);
    QScrollBar* bar = glide.bar;
    connect(glide.animation, &QVariantAnimation::valueChanged, bar,
            [bar](const QVariant& value) { bar->setValue(value.toInt()); });
    connect(bar, &QAbstractSlider::actionTriggered, this, [this, &glide](int action) { onAction(glide, action); });
    // The range may shrink under a glide (the content got smaller): never aim past its end.
    connect(bar, &QAbstractSlider::rangeChanged, this, [&glide](int minimum, int maximum) {
        if (glide.animation->state() == QAbstractAnimation::Running)
            glide.animation->setEndValue(std::clamp(glide.animation->endValue().toInt(), minimum, maximum));
    });
    // Taking the thumb stops a glide under way.
    connect(bar, &QAbstractSlider::sliderPressed, glide.animation, &QAbstractAnimation::stop);
    bar->installEventFilter(this);
}

const SmoothScroll::Glide& SmoothScroll::glideOf(Qt::Orientation orientation) const
{
    return orientation == Qt::Horizontal ? horizontal_ : vertical_;
}

int SmoothScroll::destination(Qt::Orientation orientation) const
{
    const Glide& glide = glideOf(orientation);
    return glide.animation->state() == QAbstractAnimation::Running ? glide.animation->endValue().toInt()
                                                                   : glide.bar->value();
}

bool SmoothScroll::isGliding() const
{
    return horizontal_.animation->state() == QAbstractAnimation::Running ||
           vertical_.animation->state() == QAbstractAnimation::Running;
}

void SmoothScroll::finish()
{
    for (const Glide* glide : {&horizontal_, &vertical_}) {
        if (glide->animation->state() == QAbstractAnimation::Running)
            glide->animation->setCurrentTime(glide->animation->duration());
    }
}

void SmoothScroll::onAction(Glide& glide, int action)
{
    QScrollBar* bar = glide.bar;
    // The thumb under the pointer follows it without delay.
    if (action == QAbstractSlider::SliderNoAction || bar->isSliderDown())
        return;
    // The bar has worked out where the step goes but not moved yet: hold it where it is and
    // glide there instead.
    const int from = bar->value();
    const bool toEnd = action == QAbstractSlider::SliderToMinimum || action == QAbstractSlider::SliderToMaximum;
    const int step = bar->sliderPosition() - from;
    if (step == 0)
        return;
    const int target = std::clamp(toEnd ? bar->sliderPosition() : destination(bar->orientation()) + step,
                                  bar->minimum(), bar->maximum());
    bar->setSliderPosition(from);
    glide.animation->stop();
    wheelTaken_ = true;
    if (target == from)
        return;
    glide.animation->setStartValue(from);
    glide.animation->setEndValue(target);
    glide.animation->start();
}

bool SmoothScroll::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel || (watched != horizontal_.bar && watched != vertical_.bar))
        return false;
    // The bar works out the wheel's step as usual, which starts a glide. As the bar itself has
    // not moved, it would report the wheel as unused: it was used.
    wheelTaken_ = false;
    watched->event(event);
    if (std::exchange(wheelTaken_, false))
        event->accept();
    return true;
}

}  // namespace vlt
