/*
 * Lays out a package table view under an optional find field and relays their signals. The view
 * shows the rows of the shared model. The table forwards the view's row, remove and add signals,
 * turns header clicks into sort keys and passes find text on as findTextChanged. Every model
 * reset, insertion, removal or layout change goes through rowsChanged, which refreshes the view,
 * redoes the geometry in placeView and updates the find count.
 */
#include "PackageTable.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>

#include "FindField.h"
#include "PackageCellGeometry.h"
#include "PackageColumns.h"
#include "PackageHeaderView.h"
#include "PackageTableModel.h"
#include "PackageTableView.h"
#include "Palette.h"
#include "PanelAccessible.h"
#include "StyleClass.h"

#include <algorithm>

namespace vlt {

namespace {

// While empty, the table (then only its add row) takes this share of the width.
constexpr double EMPTY_TABLE_WIDTH_SHARE = 0.55;
// Between the find field and the rows.
constexpr int FIND_GAP = 8;

int columnsWidth()
{
    int width = 0;
    // The sum of the fixed column widths, which is the width the rows need without a scroll bar.
    for (const PackageColumnInfo& column : PACKAGE_COLUMNS)
        width += column.width;
    return width;
}

}  // namespace

PackageTable::PackageTable(PackageTableModel& model, const Theme& theme, QWidget* parent)
    : QWidget(parent), model_(model), view_(new PackageTableView(model_, theme, this)), find_(new FindField(this))
{
    setStyleClasses(this, {styles::PACKAGE_TABLE});
    // Focus given to the table goes on to the rows.
    setFocusProxy(view_);
    PanelAccessible::mark(this);
    find_->hide();
    connect(find_, &FindField::textChanged, this, [this](const QString& text) {
        emit findTextChanged(text);
        // The count shows the package rows, whose number is addRow() (the index of the add row),
        // against totalRows().
        find_->showCount(model_.addRow(), model_.totalRows());
    });
    connect(find_, &FindField::closeRequested, this, &PackageTable::hideFind);
    connect(find_, &FindField::downRequested, this, [this] {
        view_->setFocus(Qt::TabFocusReason);
        // When packages are listed and the current row is not one of them (none, or the add row),
        // the keyboard lands on the first package.
        if (model_.addRow() > 0 && !model_.isPackageRow(view_->currentIndex().row()))
            view_->setCurrentRow(0);
    });
    connect(view_, &PackageTableView::rowActivated, this, &PackageTable::rowActivated);
    connect(view_, &PackageTableView::removeRequested, this, &PackageTable::removeRequested);
    connect(view_, &PackageTableView::removeRowsRequested, this, &PackageTable::removeRowsRequested);
    connect(view_, &PackageTableView::addRequested, this, &PackageTable::addRequested);
    connect(view_->packageHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        // Only sortable columns are reported, and they are reported by their sort key.
        if (section >= 0 && section < PACKAGE_COLUMN_COUNT && !columnInfo(section).sortKey.isEmpty())
            emit headerClicked(columnInfo(section).sortKey.toString());
    });
    // After the view's own answer to each change, which these connections follow.
    connect(&model_, &QAbstractItemModel::modelReset, this, &PackageTable::rowsChanged);
    connect(&model_, &QAbstractItemModel::rowsInserted, this, &PackageTable::rowsChanged);
    connect(&model_, &QAbstractItemModel::rowsRemoved, this, &PackageTable::rowsChanged);
    connect(&model_, &QAbstractItemModel::layoutChanged, this, &PackageTable::rowsChanged);
    placeView();
}

void PackageTable::rowsChanged()
{
    // The view answers first. Then the width is redone, since the row count decides whether a
    // scroll bar is needed.
    view_->rowsChanged();
    placeView();
    if (find_->isVisible())
        find_->showCount(model_.addRow(), model_.totalRows());
}

void PackageTable::showFind()
{
    // The field is shown before placeView, which reserves space above the rows only while the
    // field is not hidden.
    find_->show();
    find_->showCount(model_.addRow(), model_.totalRows());
    placeView();
    find_->setFocus(Qt::ShortcutFocusReason);
    find_->selectText();
}

void PackageTable::hideFind()
{
    // This is read before hiding, since hiding the field takes the keyboard away from it.
    const bool hadFocus = find_->isAncestorOf(QApplication::focusWidget()) || find_->hasFocus();
    find_->clearText();
    find_->hide();
    placeView();
    if (hadFocus)
        view_->setFocus(Qt::ShortcutFocusReason);
}

bool PackageTable::findShown() const
{
    // Uses isHidden rather than isVisible, so it answers true even while the table itself is not
    // shown.
    return !find_->isHidden();
}

void PackageTable::setSortIndicator(QStringView sortKey, bool descending)
{
    int column = -1;
    for (int i = 0; i < PACKAGE_COLUMN_COUNT; ++i) {
        // A key that matches no column, such as "default", leaves -1 and shows no triangle; empty
        // sort keys never match.
        if (!columnInfo(i).sortKey.isEmpty() && columnInfo(i).sortKey == sortKey)
            column = i;
    }
    view_->packageHeader()->setSortMark(column, descending);
}

int PackageTable::verticalScroll() const
{
    return view_->verticalScrollBar()->value();
}

void PackageTable::setVerticalScroll(int value)
{
    view_->verticalScrollBar()->setValue(value);
}

void PackageTable::setCurrentRow(int row)
{
    view_->setCurrentRow(row);
}

int PackageTable::currentRow() const
{
    return view_->currentIndex().row();
}

QSize PackageTable::sizeHint() const
{
    // Wide enough for every column plus a scroll bar; the height is a fixed 480.
    return QSize(columnsWidth() + view_->verticalScrollBar()->sizeHint().width(), 480);
}

void PackageTable::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeView();
}

// The table is as wide as its columns (and the scroll bar when the rows overflow), centred;
// while empty it is a fixed share of the width.
void PackageTable::placeView()
{
    // While the find field shows, the rows start below it and an 8 px gap.
    const int top = find_->isHidden() ? 0 : find_->sizeHint().height() + FIND_GAP;
    int tableWidth = 0;
    if (model_.addRow() == 0) {
        // With no packages, a width of 1000 gives a 550 px table.
        tableWidth = qRound(width() * EMPTY_TABLE_WIDTH_SHARE);
    } else {
        // Adds the header, the package rows, the add row and its gap; qint64 keeps a huge row
        // count from overflowing. With the 44 px header and 10 rows: 44 + 560 + 56 + 8 = 668, so
        // in 600 px of height the scroll bar's width is added.
        const qint64 contentHeight = view_->packageHeader()->sizeHint().height() +
                                     qint64(model_.addRow()) * PACKAGE_ROW_HEIGHT + PACKAGE_ROW_HEIGHT + ADD_ROW_GAP;
        const int scrollBar = contentHeight > height() - top ? view_->verticalScrollBar()->sizeHint().width() : 0;
        tableWidth = std::min(width(), columnsWidth() + scrollBar);
    }
    // The find field is never narrower than the columns, even above the narrower empty table, and
    // never wider than the widget.
    const int findWidth = std::min(width(), std::max(tableWidth, columnsWidth()));
    find_->setGeometry((width() - findWidth) / 2, 0, findWidth, find_->sizeHint().height());
    // The table and the find field are both centred horizontally.
    view_->setGeometry((width() - tableWidth) / 2, top, tableWidth, height() - top);
}

}  // namespace vlt
