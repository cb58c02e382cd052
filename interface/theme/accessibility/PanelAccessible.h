#pragma once

#include "MarkedWidgetAccessible.h"

namespace vlt {

// What screen readers are told of a part that holds others (a form's panel, the side menu, a
// footer; PanelAccessible::mark), in place of the window frame Qt makes of a QFrame: a panel.
// It never says it has the focus itself: a part that hands the focus on to one of its controls
// (its focus proxy) would otherwise say so together with the control.
class PanelAccessible : public MarkedWidgetAccessible<PanelAccessible, QWidget, QAccessible::Pane> {
public:
    using MarkedWidgetAccessible::MarkedWidgetAccessible;

    QAccessible::State state() const override;
};

}  // namespace vlt
