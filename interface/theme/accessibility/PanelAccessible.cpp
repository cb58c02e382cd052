#include "PanelAccessible.h"

#include "AccessibleMark.h"

namespace vlt {

namespace {

constexpr char PANEL_PROPERTY[] = "accessiblePanel";

QAccessibleInterface* panelInterface(const QString&, QObject* object)
{
    if (object && object->isWidgetType() && object->property(PANEL_PROPERTY).toBool())
        return new PanelAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

PanelAccessible::PanelAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Pane) {}

QAccessible::State PanelAccessible::state() const
{
    // Qt counts the focus of a focus proxy as this widget's own.
    QAccessible::State state = QAccessibleWidget::state();
    if (widget()->focusProxy()) {
        state.focused = false;
        state.focusable = false;
    }
    return state;
}

void PanelAccessible::mark(QWidget* widget)
{
    markAccessible<PanelAccessible>(widget, PANEL_PROPERTY, &panelInterface);
}

}  // namespace vlt
