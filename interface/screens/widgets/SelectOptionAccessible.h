#pragma once

#include <QModelIndex>

#include "OwnedPaintedItemAccessible.h"

class QAbstractItemView;

namespace vlt {

class SelectField;

// One option of a select, for screen readers: its text, whether it is the select's choice
// (selected), and a press that chooses it. It shows only while the list is open.
class SelectOptionAccessible : public OwnedPaintedItemAccessible<SelectOptionAccessible, QAbstractItemView> {
public:
    SelectOptionAccessible(QAbstractItemView* list, int row);

    QAbstractItemView* list() const { return owner(); }
    int row() const { return row_; }
    // The select whose list it is, while it is one.
    SelectField* select() const;
    // Where the option stands in the list's model.
    QModelIndex index() const;

private:
    int row_;
};

}  // namespace vlt
