#pragma once

#include "MarkedWidgetAccessible.h"

namespace vlt {

// What screen readers are told of a message that appears on its own (the message dialog, an
// error band; AlertAccessible::mark): an alert, named by its text, announced when it shows or
// its text changes.
class AlertAccessible : public MarkedWidgetAccessible<AlertAccessible, QWidget, QAccessible::AlertMessage> {
public:
    using MarkedWidgetAccessible::MarkedWidgetAccessible;

    // Tells screen readers that the alert appeared or now says something else.
    static void announce(QWidget* widget);

private:
    // The plain text of a label.
    std::optional<QString> shownName() const override;
};

}  // namespace vlt
