#pragma once

#include <QColor>
#include <QPointF>

class QWidget;

namespace vlt {

// Effects the style sheet cannot express. The theme applies them itself to widgets with the
// matching named style; screens call these only for their own looks (bands, side menus).
// A widget casts one shadow at a time: a later call replaces the earlier shadow. The shadow is
// drawn beneath the widget, not as an effect on it, so it reaches outside the widget's
// rectangle and no effect of the widget or its children competes with it.

// The `form` panel's shadow: 2 px right and down, 4 px blur, #00000046.
void applyFormShadow(QWidget* widget);

// Any drop shadow of a box with the given corner radius (e.g. the editor's header band:
// #00000040). The shadow is drawn only outside the box, never under a translucent fill.
void applyDropShadow(QWidget* widget, QPointF offset, qreal blurRadius, const QColor& color, qreal cornerRadius = 0);

// Whether the widget casts a shadow, and taking it away.
bool hasShadow(const QWidget* widget);
void removeShadow(QWidget* widget);

// The property that keepOpacityWhenDisabled sets and the theme reads.
inline constexpr char KEEP_OPACITY_WHEN_DISABLED_PROPERTY[] = "keepOpacityWhenDisabled";

// Keeps a disabled button at full opacity (the home menu's buttons). By default the style draws
// every disabled button at 55 % (ButtonLook).
void keepOpacityWhenDisabled(QWidget* button, bool keep = true);

}  // namespace vlt
