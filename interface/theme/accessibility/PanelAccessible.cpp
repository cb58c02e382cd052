#include "PanelAccessible.h"

namespace vlt {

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

}  // namespace vlt
