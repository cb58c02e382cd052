/*
 * Attaches visual effects to widgets. Panel shadows are PanelShadow objects, and a widget keeps at
 * most one. Opacity goes through a QGraphicsOpacityEffect that may animate. setWidgetOpacity()
 * reuses one named QPropertyAnimation child of the effect, so repeated calls retarget a single
 * animation rather than stacking new ones. keepOpacityWhenDisabled() only sets a property, which
 * the event filter reads.
 */
#include "ThemeEffects.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QWidget>

#include "Palette.h"
#include "PanelShadow.h"

namespace vlt {

namespace {
constexpr char OPACITY_ANIMATION_NAME[] = "vltOpacityAnimation";
}  // namespace

void applyFormShadow(QWidget* widget)
{
    applyDropShadow(widget, QPointF(2, 2), 4, palette::FORM_SHADOW, 6);
}

void applyDropShadow(QWidget* widget, QPointF offset, qreal blurRadius, const QColor& color, qreal cornerRadius)
{
    // Any previous shadow is deleted first, so a widget never carries two.
    removeShadow(widget);
    new PanelShadow(widget, offset, blurRadius, color, cornerRadius);
}

bool hasShadow(const QWidget* widget)
{
    return PanelShadow::of(widget) != nullptr;
}

void removeShadow(QWidget* widget)
{
    delete PanelShadow::of(widget);
}

void setWidgetOpacity(QWidget* widget, qreal opacity, int durationMs)
{
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    if (!effect) {
        // At full opacity with no effect yet, nothing is created. A different kind of effect
        // already on the widget is replaced by the opacity effect.
        if (qFuzzyCompare(opacity, 1.0) && !widget->graphicsEffect())
            return;
        effect = new QGraphicsOpacityEffect(widget);
        effect->setOpacity(1.0);
        widget->setGraphicsEffect(effect);
    }
    auto* animation = effect->findChild<QPropertyAnimation*>(QLatin1String(OPACITY_ANIMATION_NAME));
    if (durationMs <= 0) {
        if (animation)
            animation->stop();
        effect->setOpacity(opacity);
        return;
    }
    if (!animation) {
        animation = new QPropertyAnimation(effect, "opacity", effect);
        animation->setObjectName(QLatin1String(OPACITY_ANIMATION_NAME));
    }
    // A fade already running to the same target keeps going instead of restarting.
    if (animation->state() == QAbstractAnimation::Running && qFuzzyCompare(animation->endValue().toReal(), opacity))
        return;
    animation->stop();
    animation->setDuration(durationMs);
    // Starting from the current opacity lets a reversed fade continue smoothly from wherever the
    // last one had reached.
    animation->setStartValue(effect->opacity());
    animation->setEndValue(opacity);
    animation->start();
}

qreal widgetOpacity(const QWidget* widget)
{
    const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(widget->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

void keepOpacityWhenDisabled(QWidget* button, bool keep)
{
    button->setProperty(KEEP_OPACITY_WHEN_DISABLED_PROPERTY, keep);
}

}  // namespace vlt
