#pragma once

#include <QAccessibleWidget>

namespace vlt {

// What screen readers are told of a message that appears on its own (the message dialog, an
// error band): an alert, named by its text, announced when it shows or its text changes.
class AlertAccessible : public QAccessibleWidget {
public:
    explicit AlertAccessible(QWidget* widget);

    // The name: the widget's accessible name, else the plain text of a label.
    QString text(QAccessible::Text t) const override;

    // Makes `widget` an alert for screen readers.
    static void mark(QWidget* widget);
    // Tells screen readers that the alert appeared or now says something else.
    static void announce(QWidget* widget);
};

}  // namespace vlt
