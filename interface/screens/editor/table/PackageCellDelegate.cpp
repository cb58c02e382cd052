/*
 * Paints each package-table cell by hand. A band comes first: primary when the row is selected,
 * blue when the row is under the pointer or is the focus row, otherwise white. Then, by column,
 * the cell gets the package image, the research icon, the remove icon faded by the fades, or the
 * display text cut to fit. Row state and fades are held by reference and read only while painting,
 * so their changes show only once the view repaints.
 */
#include "PackageCellDelegate.h"

#include <QPainter>
#include <QtMath>

#include "PackageCellGeometry.h"
#include "PackageColumns.h"
#include "PackageTableModel.h"
#include "Palette.h"
#include "RemoveButtonFades.h"
#include "Theme.h"

namespace vlt {

namespace {

// The position is in smaller text than the other cells.
QFont cellFont(const QModelIndex& index, const QFont& viewFont)
{
    QFont font = viewFont;
    if (index.column() == static_cast<int>(PackageColumn::Position))
        font.setPixelSize(qRound(QFontInfo(viewFont).pixelSize() * POSITION_TEXT_SCALE));
    return font;
}

QRect textRect(const QRect& cell)
{
    // Text keeps 4 px clear on each side, so a 100 px cell leaves 92 px for text.
    return cell.adjusted(4, 0, -4, 0);
}

}  // namespace

PackageCellDelegate::PackageCellDelegate(const Theme& theme, const PackageRowState& state,
                                         const RemoveButtonFades& removeFades, QObject* parent)
    : QStyledItemDelegate(parent), theme_(theme), state_(state), removeFades_(removeFades)
{
}

QSize PackageCellDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // Every row has the same height, and each column takes its width from the column table; the
    // style option is ignored.
    return QSize(columnInfo(index.column()).width, PACKAGE_ROW_HEIGHT);
}

void PackageCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The add row is drawn by its own button, so here it gets no band either.
    if (index.data(PackageTableModel::AddRowRole).toBool())
        return;
    const int row = index.row();
    const QRect cell = option.rect;
    const bool highlighted = row == state_.hoverRow || row == state_.focusRow;
    // Selected rows take the theme's primary colour, with light text, whatever the pointer does.
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->fillRect(cell, selected ? palette::PRIMARY : highlighted ? palette::HIGHLIGHT_BLUE : palette::WHITE_75);

    // Painting without a device falls back to a pixel ratio of 1.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    switch (static_cast<PackageColumn>(index.column())) {
    case PackageColumn::Image: {
        // Scaled for the screen's pixels, drawn into the 48 px square.
        const QPixmap image = theme_.packageImage(index.data(PackageTableModel::ImageKeyRole).toString(),
                                                  qCeil(PACKAGE_IMAGE_PX * ratio));
        if (!image.isNull())
            painter->drawPixmap(centredSquare(cell, PACKAGE_IMAGE_PX), image);
        return;
    }
    case PackageColumn::Research:
        if (index.data(PackageTableModel::HasResearchRole).toBool())
            painter->drawPixmap(researchMarkRect(cell), theme_.iconPixmap(u"science", PACKAGE_ICON_PX, false, ratio));
        return;
    case PackageColumn::Remove: {
        painter->save();
        // Save and restore keep the fade's opacity from reaching later painting.
        painter->setOpacity(removeFades_.opacity(row, state_.removeLit(row)));
        painter->drawPixmap(centredSquare(cell, PACKAGE_ICON_PX),
                            theme_.iconPixmap(u"delete", PACKAGE_ICON_PX, false, ratio));
        painter->restore();
        return;
    }
    default: break;
    }

    painter->save();
    painter->setFont(cellFont(index, option.font));
    painter->setPen(selected ? QColor(Qt::white) : palette::DARKER);
    painter->drawText(textRect(cell), Qt::AlignCenter | Qt::TextSingleLine, shownText(index, cell, option.font));
    painter->restore();
}

QString PackageCellDelegate::shownText(const QModelIndex& index, const QRect& cell, const QFont& font)
{
    // This uses the same font and text rectangle as paint, so the cut text matches what is drawn.
    return QFontMetrics(cellFont(index, font))
        .elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, textRect(cell).width());
}

}  // namespace vlt
