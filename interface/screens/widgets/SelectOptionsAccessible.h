#pragma once

#include <QAccessibleWidget>

#include "AccessibleChildren.h"

class QAbstractItemView;

namespace vlt {

class SelectField;

// What screen readers are told of a select's list of options: a list, the select's one child
// (not the popup window's, which is none of the page's), of its options, each saying whether it
// is the select's choice; shown only while the list is open.
class SelectOptionsAccessible : public QAccessibleWidget {
public:
    explicit SelectOptionsAccessible(QAbstractItemView* list);

    QAccessibleInterface* parent() const override;
    // Named as its select is.
    QString text(QAccessible::Text t) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // Marks `list` as the list of options of `select`; the select calls it once.
    static void markOptionsList(QAbstractItemView* list, SelectField* select);
    // The select whose options `list` holds, if it is marked so.
    static SelectField* selectOf(const QAbstractItemView* list);

private:
    QAbstractItemView* list() const;

    AccessibleChildren options_;
};

}  // namespace vlt
