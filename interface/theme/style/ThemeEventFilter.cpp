#include "ThemeEventFilter.h"

#include <QAbstractButton>
#include <QDynamicPropertyChangeEvent>
#include <QEvent>
#include <QFontInfo>

#include "StyleClass.h"
#include "ThemeEffects.h"
#include "ThemeMetrics.h"
#include "ThemeScope.h"
#include "WidgetLooks.h"

namespace vlt {

namespace {

using namespace widget_looks;

constexpr int MENU_BUTTON_PADDING = 8;

int textPixelSize(const QWidget* widget)
{
    return QFontInfo(widget->font()).pixelSize();
}

void fitIconToFont(QWidget* widget)
{
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (!button || !button->property(ICON_FOLLOWS_FONT_PROPERTY).toBool())
        return;
    const int px = textPixelSize(button);
    if (button->iconSize() != QSize(px, px))
        button->setIconSize(QSize(px, px));
}

// A round menu button is a circle around its icon: icon plus padding on each side.
void fitMenuButton(QWidget* widget)
{
    if (!hasStyleClass(widget, styles::BUTTON_MENU) || hasStyleClass(widget, styles::BUTTON_MENU_RECT))
        return;
    const int side = textPixelSize(widget) + 2 * MENU_BUTTON_PADDING;
    if (widget->minimumSize() != QSize(side, side) || widget->maximumSize() != QSize(side, side))
        widget->setFixedSize(side, side);
}

// The events the look follows; all others pass untouched.
bool concernsTheLook(QEvent::Type type)
{
    switch (type) {
    case QEvent::Polish:
    case QEvent::FontChange:
    case QEvent::EnabledChange:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::DynamicPropertyChange: return true;
    default: return false;
    }
}

}  // namespace

bool ThemeEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!concernsTheLook(event->type()) || !isThemed(widget))
        return false;
    switch (event->type()) {
    case QEvent::Polish:
        // The style has applied the other looks (widget_looks) as it polished the widget.
        if (fontUsed_)
            fontUsed_(widget->font());
        fitIconToFont(widget);
        fitMenuButton(widget);
        break;
    case QEvent::FontChange:
        if (fontUsed_)
            fontUsed_(widget->font());
        fitIconToFont(widget);
        fitMenuButton(widget);
        break;
    case QEvent::EnabledChange: applyCursor(widget); break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (isField(widget))
            updateFocusGlow(widget, event->type() == QEvent::FocusIn || widget->property(FORCE_FOCUS_PROPERTY).toBool(),
                            true);
        break;
    case QEvent::DynamicPropertyChange: {
        const QByteArray name = static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName();
        const bool ours = name == FORCE_HOVER_PROPERTY || name == FORCE_FOCUS_PROPERTY ||
                          name == STYLE_CLASS_PROPERTY || name == KEEP_OPACITY_WHEN_DISABLED_PROPERTY;
        // Before its first polish a widget takes every look then.
        if (ours && widget->testAttribute(Qt::WA_WState_Polished)) {
            repolish(widget);  // the style's polish applies the looks again
            fitIconToFont(widget);
            fitMenuButton(widget);
            widget->update();  // the style's drawing reads them as it paints
        }
        break;
    }
    default: break;
    }
    return false;
}

}  // namespace vlt
