#include "PackageTableView.h"

#include <QAccessible>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "PackageCellDelegate.h"
#include "PackageCellGeometry.h"
#include "PackageColumns.h"
#include "PackageHeaderView.h"
#include "PackageTableAccessibility.h"
#include "PackageTableAccessible.h"
#include "PackageTableModel.h"
#include "RemoveButtonFades.h"
#include "StyleClass.h"
#include "Theme.h"
#include "Tooltip.h"

namespace vlt {

namespace {

const QString RESEARCH_TOOLTIP = QStringLiteral("Has associated research");

}  // namespace

PackageTableView::PackageTableView(PackageTableModel& model, const Theme& theme, QWidget* parent)
    // Screen readers' view of the table is ready before the table is made.
    : QTableView((installPackageTableAccessibility(), parent)), model_(model), theme_(theme),
      header_(new PackageHeaderView(theme, this)), addButton_(nullptr),
      removeFades_(new RemoveButtonFades([this](int row) { updateRow(row); }, this))
{
    setHorizontalHeader(header_);
    setModel(&model_);
    setItemDelegate(new PackageCellDelegate(theme, state_, *removeFades_, this));

    header_->setSectionResizeMode(QHeaderView::Fixed);
    header_->setStretchLastSection(false);
    header_->setMinimumSectionSize(1);
    for (int column = 0; column < PACKAGE_COLUMN_COUNT; ++column)
        header_->resizeSection(column, columnInfo(column).width);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(PACKAGE_ROW_HEIGHT);

    setShowGrid(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setAutoScroll(false);
    setMouseTracking(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Packages"));

    addButton_ = new QPushButton(viewport());
    addButton_->setObjectName(QStringLiteral("addPackageButton"));
    setStyleClasses(addButton_, {styles::ADD_ROW});
    theme.setButtonIcon(addButton_, u"add-circle-outline");
    addButton_->setAccessibleName(QStringLiteral("Add package"));
    // Lit under the pointer or keyboard focus: a click must not leave it lit.
    addButton_->setFocusPolicy(Qt::TabFocus);
    addButton_->setAutoDefault(false);
    addButton_->installEventFilter(this);
    connect(addButton_, &QPushButton::clicked, this, &PackageTableView::addRequested);

    // The titles come before the rows from the keyboard, as they stand above them.
    QWidget::setTabOrder(header_, this);
    // After the view's own answer to a reset, which leaves no current row.
    connect(&model_, &QAbstractItemModel::modelAboutToBeReset, this, &PackageTableView::rememberCurrentPosition);
    connect(&model_, &QAbstractItemModel::modelReset, this, &PackageTableView::restoreCurrentPosition);

    rowsChanged();
}

void PackageTableView::rememberCurrentPosition()
{
    const QModelIndex current = currentIndex();
    kept_.reset();
    if (model_.isPackageRow(current.row()))
        kept_ = model_.rows()[current.row()];
    keptColumn_ = current.isValid() ? current.column() : static_cast<int>(PackageColumn::Name);
}

void PackageTableView::restoreCurrentPosition()
{
    const std::optional<PackageRow> kept = std::exchange(kept_, std::nullopt);
    if (!kept)
        return;
    // The same package where it was; else the same package elsewhere (a step undone moved the
    // packages after it); else what now stands where it was (it was just edited).
    const QList<PackageRow>& rows = model_.rows();
    int row = -1;
    for (int i = 0; i < rows.size() && row < 0; ++i) {
        if (rows[i] == *kept)
            row = i;
    }
    for (int i = 0; i < rows.size() && row < 0; ++i) {
        if (rows[i].package == kept->package)
            row = i;
    }
    for (int i = 0; i < rows.size() && row < 0; ++i) {
        if (rows[i].position == kept->position)
            row = i;
    }
    if (row >= 0)
        setCurrentIndex(model_.index(row, keptColumn_));
}

void PackageTableView::announceCurrentCell()
{
    const QModelIndex current = currentIndex();
    if (!QAccessible::isActive() || !hasFocus() || !model_.isPackageRow(current.row()))
        return;
    auto* table = dynamic_cast<PackageTableAccessible*>(QAccessible::queryAccessibleInterface(this));
    if (!table)
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(table->childIndexOf(current.row(), current.column()));
    QAccessible::updateAccessibility(&event);
}

void PackageTableView::setCurrentRow(int row)
{
    if (!model_.isPackageRow(row))
        return;
    const QModelIndex index = model_.index(row, static_cast<int>(PackageColumn::Name));
    setCurrentIndex(index);
    scrollTo(index, QAbstractItemView::EnsureVisible);
}

void PackageTableView::takeKeyboard(int row)
{
    keyboardFocus_ = true;
    const int lastPackage = model_.addRow() - 1;
    if (lastPackage < 0) {
        addButton_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (row >= 0)
        setCurrentRow(std::min(row, lastPackage));
    setFocus(Qt::OtherFocusReason);
    PackageRowState state = state_;
    state.focusRow = focusRowNow();
    setRowState(state);
}

void PackageTableView::rowsChanged()
{
    const int addRow = model_.addRow();
    clearSpans();
    setSpan(addRow, 0, 1, PACKAGE_COLUMN_COUNT);
    // The gap above the add row belongs to that row alone. A row that had it before and now
    // holds a package (the rows were shown afresh, or one was inserted before the add row)
    // gets the plain height back.
    for (const int row : {gapRow_, addRow - 1}) {
        if (model_.isPackageRow(row) && rowHeight(row) != PACKAGE_ROW_HEIGHT)
            verticalHeader()->resizeSection(row, PACKAGE_ROW_HEIGHT);
    }
    gapRow_ = addRow;
    verticalHeader()->resizeSection(addRow, PACKAGE_ROW_HEIGHT + (addRow > 0 ? ADD_ROW_GAP : 0));
    header_->setVisible(addRow > 0);
    setHorizontalScrollBarPolicy(addRow > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    hideCellTooltip();
    PackageRowState state;
    state.focusRow = focusRowNow();
    state_ = state;
    removeFades_->clear();
    if (underMouse())
        trackPointer(viewport()->mapFromGlobal(QCursor::pos()));
    placeAddButton();
    viewport()->update();
}

void PackageTableView::placeAddButton()
{
    if (!addButton_)
        return;  // the view lays itself out while it is being built
    const int addRow = model_.addRow();
    QRect cell = visualRect(model_.index(addRow, 0));
    if (addRow == 0) {
        // Alone, the add row is as wide as the table, whatever the columns' widths.
        cell.setLeft(0);
        cell.setWidth(viewport()->width());
    }
    addButton_->setGeometry(cell.adjusted(0, addRow > 0 ? ADD_ROW_GAP : 0, 0, 0));
}

void PackageTableView::updateGeometries()
{
    QTableView::updateGeometries();
    placeAddButton();
}

void PackageTableView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    placeAddButton();
    hideCellTooltip();
    if (underMouse())
        trackPointer(viewport()->mapFromGlobal(QCursor::pos()));
}

void PackageTableView::updateRow(int row)
{
    if (row < 0)
        return;
    viewport()->update(QRect(0, rowViewportPosition(row), viewport()->width(), rowHeight(row)));
}

void PackageTableView::setRowState(const PackageRowState& state)
{
    if (state.hoverRow == state_.hoverRow && state.hoverRemove == state_.hoverRemove &&
        state.focusRow == state_.focusRow)
        return;
    const PackageRowState old = state_;
    state_ = state;
    // The remove buttons that light up or go out fade there.
    const int rows[] = {old.hoverRow, old.focusRow, state_.hoverRow, state_.focusRow};
    for (auto row = std::begin(rows); row != std::end(rows); ++row) {
        const bool seen = std::find(std::begin(rows), row, *row) != row;
        if (!seen && old.removeLit(*row) != state_.removeLit(*row) && isVisible())
            removeFades_->setLit(*row, state_.removeLit(*row));
    }
    updateRow(old.hoverRow);
    updateRow(old.focusRow);
    updateRow(state_.hoverRow);
    updateRow(state_.focusRow);
}

void PackageTableView::trackPointer(const QPoint& viewportPos)
{
    PackageRowState state = state_;
    const QModelIndex index = indexAt(viewportPos);
    const bool onPackage = index.isValid() && model_.isPackageRow(index.row());
    state.hoverRow = onPackage ? index.row() : -1;
    state.hoverRemove = onPackage && index.column() == static_cast<int>(PackageColumn::Remove) &&
                        removeButtonRect(visualRect(index)).contains(viewportPos);
    setRowState(state);
    // Only the remove button is a button: it alone shows the hand.
    viewport()->setCursor(state.hoverRemove ? Qt::PointingHandCursor : Qt::ArrowCursor);
    updateCellTooltip(viewportPos);
}

int PackageTableView::focusRowNow() const
{
    const int row = currentIndex().row();
    return keyboardFocus_ && hasFocus() && model_.isPackageRow(row) ? row : -1;
}

void PackageTableView::mousePressEvent(QMouseEvent* event)
{
    keyboardFocus_ = false;
    pressed_ = indexAt(event->position().toPoint());
    QTableView::mousePressEvent(event);
}

void PackageTableView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    const bool click = event->button() == Qt::LeftButton && index.isValid() && pressed_.isValid() &&
                       index.row() == pressed_.row() && model_.isPackageRow(index.row());
    const bool onRemove = click && index.column() == static_cast<int>(PackageColumn::Remove) &&
                          removeButtonRect(visualRect(index)).contains(pos);
    const int row = index.row();
    pressed_ = QPersistentModelIndex();
    QTableView::mouseReleaseEvent(event);
    // Signalled last: the owner may change the list in answer.
    if (onRemove)
        emit removeRequested(row);
    else if (click)
        emit rowActivated(row);
}

void PackageTableView::mouseMoveEvent(QMouseEvent* event)
{
    trackPointer(event->position().toPoint());
    QTableView::mouseMoveEvent(event);
}

void PackageTableView::leaveEvent(QEvent* event)
{
    PackageRowState state = state_;
    state.hoverRow = -1;
    state.hoverRemove = false;
    setRowState(state);
    hideCellTooltip();
    QTableView::leaveEvent(event);
}

void PackageTableView::keyPressEvent(QKeyEvent* event)
{
    keyboardFocus_ = true;
    const int row = currentIndex().row();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (model_.isPackageRow(row))
            emit rowActivated(row);
        else if (row == model_.addRow())
            emit addRequested();
        event->accept();
        return;
    case Qt::Key_Delete:
        // Only the package row that shows the focus: a Delete passed on from the add button
        // (which takes no Delete of its own) removes nothing.
        if (hasFocus() && model_.isPackageRow(row))
            emit removeRequested(row);
        event->accept();
        return;
    default: break;
    }
    QTableView::keyPressEvent(event);
    PackageRowState state = state_;
    state.focusRow = focusRowNow();
    setRowState(state);
    // Moving down past the last package reaches the add button.
    if (currentIndex().row() == model_.addRow() && hasFocus())
        addButton_->setFocus(Qt::TabFocusReason);
}

bool PackageTableView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == addButton_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            addButton_->click();
            return true;
        }
        if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_PageUp) && model_.addRow() > 0) {
            keyboardFocus_ = true;
            setFocus(Qt::OtherFocusReason);
            setCurrentIndex(model_.index(model_.addRow() - 1, static_cast<int>(PackageColumn::Name)));
            return true;
        }
    }
    return QTableView::eventFilter(watched, event);
}

void PackageTableView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    announceCurrentCell();
    const Qt::FocusReason reason = event->reason();
    // Coming back to the window or from a popup keeps what the keyboard showed before.
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        keyboardFocus_ = true;
    else if (reason == Qt::MouseFocusReason)
        keyboardFocus_ = false;
    PackageRowState state = state_;
    state.focusRow = focusRowNow();
    setRowState(state);
}

void PackageTableView::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    PackageRowState state = state_;
    state.focusRow = -1;
    setRowState(state);
}

void PackageTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Past the plain table's answer, which would name the cell by its own count of children:
    // screen readers hear of it by the table's (PackageTableAccessible).
    QAbstractItemView::currentChanged(current, previous);
    announceCurrentCell();
    PackageRowState state = state_;
    state.focusRow = keyboardFocus_ && hasFocus() && model_.isPackageRow(current.row()) ? current.row() : -1;
    setRowState(state);
}

// The research mark and the cut texts are painted, so their bubbles follow the pointer over
// the marks' and the cells' rectangles.
void PackageTableView::updateCellTooltip(const QPoint& viewportPos)
{
    const QModelIndex index = indexAt(viewportPos);
    if (!index.isValid() || !model_.isPackageRow(index.row())) {
        hideTooltip(viewport());
        return;
    }
    const QRect cell = visualRect(index);
    switch (static_cast<PackageColumn>(index.column())) {
    case PackageColumn::Research: {
        const QRect mark = researchMarkRect(cell);
        if (index.data(PackageTableModel::HasResearchRole).toBool() && mark.contains(viewportPos))
            showTooltipAt(viewport(), mark, RESEARCH_TOOLTIP, TooltipPlacement::LeftEdge);
        else
            hideTooltip(viewport());
        return;
    }
    case PackageColumn::Image:
    case PackageColumn::Remove: hideTooltip(viewport()); return;
    default: break;
    }
    const QString full = index.data(Qt::DisplayRole).toString();
    if (PackageCellDelegate::shownText(index, cell, font()) != full)
        showTooltipAt(viewport(), cell, full);
    else
        hideTooltip(viewport());
}

void PackageTableView::hideCellTooltip()
{
    hideTooltip(viewport());
}

}  // namespace vlt
