#pragma once

#include <QStyledItemDelegate>

#include "PackageRowState.h"

namespace vlt {

class RemoveButtonFades;
class Theme;

// Paints the cells of package rows: the row's band (highlighted under the pointer or the
// keyboard), the position in smaller text, the package image, centred texts, the research
// mark and the remove button. The add row is a real button and gets nothing here.
class PackageCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    PackageCellDelegate(const Theme& theme, const PackageRowState& state, const RemoveButtonFades& removeFades,
                        QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // A text cell's text as it is drawn in `cell` with the view's `font`: cut with "…" when too
    // long for the cell.
    static QString shownText(const QModelIndex& index, const QRect& cell, const QFont& font);

private:
    const Theme& theme_;
    const PackageRowState& state_;
    const RemoveButtonFades& removeFades_;
};

}  // namespace vlt
