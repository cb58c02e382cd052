#pragma once

#include <QAccessibleInterface>

namespace vlt {

// An item a widget paints itself (a table cell, a title, a box of a drawing), for screen
// readers: no object of its own, no children, and a text the user cannot set through it.
class PaintedItemAccessible : public QAccessibleInterface {
public:
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
};

}  // namespace vlt
