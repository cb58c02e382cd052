/*
 * Thin entry points over PanelShadow. A widget's shadow is found again through PanelShadow::of,
 * which is how replacing and removing work, and the disabled-opacity choice is only stored as a
 * dynamic property.
 */
#include "ThemeEffects.h"

#include <QWidget>

#include "Palette.h"
#include "PanelShadow.h"

namespace vlt {

void applyFormShadow(QWidget* widget)
{
    applyDropShadow(widget, QPointF(2, 2), 4, palette::FORM_SHADOW, 6);
}

void applyDropShadow(QWidget* widget, QPointF offset, qreal blurRadius, const QColor& color, qreal cornerRadius)
{
    // Deleting first keeps one shadow per widget; with no shadow, of() gives nullptr and the
    // delete does nothing.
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

void keepOpacityWhenDisabled(QWidget* button, bool keep)
{
    button->setProperty(KEEP_OPACITY_WHEN_DISABLED_PROPERTY, keep);
}

}  // namespace vlt
