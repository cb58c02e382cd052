/*
 * Turns the package model into an interactive list. Columns have fixed widths and rows a fixed
 * height, and a push button sits over the last row, which spans every column. Mouse and key input
 * becomes signals to open, remove, add and select packages. The base view never selects anything
 * (selectionCommand), so every selection change comes from this class's own calls to the selection
 * model, with anchor_ marking where Shift ranges start. Hover and keyboard-focus rows live in
 * state_ and change only through setRowState, which repaints those rows and drives the
 * remove-button fades; across a model reset, the current row and the selection are saved by
 * package and position and then put back.
 */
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

// Shown only over the mark of a row whose HasResearchRole is true; see updateCellTooltip.
const QString RESEARCH_TOOLTIP = QStringLiteral("Has associated research");

}  // namespace

// The comma expression calls installPackageTableAccessibility before QTableView's constructor
// runs, then hands `parent` to that constructor. The fades repaint a row through updateRow.
PackageTableView::PackageTableView(PackageTableModel& model, const Theme& theme, QWidget* parent)
    // Screen readers' view of the table is ready before the table is made.
    : QTableView((installPackageTableAccessibility(), parent)), model_(model), theme_(theme),
      header_(new PackageHeaderView(theme, this)), addButton_(nullptr),
      removeFades_(new RemoveButtonFades([this](int row) { updateRow(row); }, this))
{
    setHorizontalHeader(header_);
    setModel(&model_);
    // The delegate is handed state_ and the fades, so it paints hover, focus and remove-button
    // opacity from the view's current state.
    setItemDelegate(new PackageCellDelegate(theme, state_, *removeFades_, this));

    header_->setSectionResizeMode(QHeaderView::Fixed);
    header_->setStretchLastSection(false);
    // A minimum of 1 keeps the widths from columnInfo from being raised to a larger default
    // minimum.
    header_->setMinimumSectionSize(1);
    for (int column = 0; column < PACKAGE_COLUMN_COUNT; ++column)
        header_->resizeSection(column, columnInfo(column).width);
    // Every row is PACKAGE_ROW_HEIGHT tall, except the add row, which rowsChanged makes taller by
    // ADD_ROW_GAP.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(PACKAGE_ROW_HEIGHT);

    setShowGrid(false);
    // The view's own selecting is off (selectionCommand): clicks and keys select as this
    // table means them.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Nothing is edited in place; Return and Enter activate the row instead (keyPressEvent).
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table instead of stepping between cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setAutoScroll(false);
    // Mouse moves arrive without a button held, which drives hover, the hand cursor and tooltips
    // through trackPointer.
    setMouseTracking(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Packages"));

    // A child of the viewport, so it scrolls with the cells; placeAddButton sets its geometry.
    addButton_ = new QPushButton(viewport());
    addButton_->setObjectName(QStringLiteral("addPackageButton"));
    setStyleClasses(addButton_, {styles::ADD_ROW});
    theme.setButtonIcon(addButton_, u"add-circle-outline");
    addButton_->setAccessibleName(QStringLiteral("Add package"));
    // Lit under the pointer or keyboard focus: a click must not leave it lit.
    addButton_->setFocusPolicy(Qt::TabFocus);
    addButton_->setAutoDefault(false);
    // eventFilter takes Return, Enter, Up and PageUp pressed on the button.
    addButton_->installEventFilter(this);
    connect(addButton_, &QPushButton::clicked, this, &PackageTableView::addRequested);

    // The titles come before the rows from the keyboard, as they stand above them.
    QWidget::setTabOrder(header_, this);
    // After the view's own answer to a reset, which leaves no current row.
    connect(&model_, &QAbstractItemModel::modelAboutToBeReset, this, &PackageTableView::rememberCurrentPosition);
    connect(&model_, &QAbstractItemModel::modelReset, this, &PackageTableView::restoreCurrentPosition);
    // Sorted, the current row and the selection move with their packages; a range selected with
    // Shift starts afresh.
    connect(&model_, &QAbstractItemModel::layoutChanged, this, [this] { anchor_ = -1; });

    // Sets the add row's span, height, the header's visibility and the button's place for the rows
    // the model already has.
    rowsChanged();
}

// Saves the selection as a map from each selected row's position to its package record, and saves
// the current row whole. A current cell on the add row keeps no row, and with no current cell the
// Name column is kept.
void PackageTableView::rememberCurrentPosition()
{
    keptSelection_.clear();
    for (const int row : selectedPackageRows())
        keptSelection_.insert(model_.rows()[row].position, model_.rows()[row].package);
    const QModelIndex current = currentIndex();
    kept_.reset();
    if (model_.isPackageRow(current.row()))
        kept_ = model_.rows()[current.row()];
    keptColumn_ = current.isValid() ? current.column() : static_cast<int>(PackageColumn::Name);
}

// Runs after the model reset, whose default handling leaves no current row and no selection.
void PackageTableView::restoreCurrentPosition()
{
    anchor_ = -1;
    if (!keptSelection_.isEmpty()) {
        // The same packages at the same positions, selected in runs of rows at once.
        const QHash<qsizetype, PackageRecord> selected = std::exchange(keptSelection_, {});
        const QList<PackageRow>& rows = model_.rows();
        QItemSelection selection;
        int runStart = -1;
        const int lastColumn = PACKAGE_COLUMN_COUNT - 1;
        // The extra pass at i == rows.size() has keep false, which closes a run that reaches the
        // last package. For example, matches on rows 1, 2, 3 and 5 give the ranges 1–3 and 5–5.
        for (int i = 0; i <= rows.size(); ++i) {
            const auto it = i < rows.size() ? selected.find(rows[i].position) : selected.end();
            // The position must also hold the same package; a different package now at that
            // position stays unselected.
            const bool keep = it != selected.end() && *it == rows[i].package;
            if (keep && runStart < 0)
                runStart = i;
            if (!keep && runStart >= 0) {
                selection.append(QItemSelectionRange(model_.index(runStart, 0), model_.index(i - 1, lastColumn)));
                runStart = -1;
            }
        }
        if (!selection.isEmpty())
            selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }
    // Runs even when nothing was kept, so a count that the reset changed is still announced.
    announceSelection();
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
    if (row < 0)
        row = model_.rowOfPosition(kept->position);
    if (row >= 0)
        setCurrentIndex(model_.index(row, keptColumn_));
}

// Sends a Focus event whose child index comes from the table's own accessible interface. It does
// nothing unless accessibility is active, the view has focus and the current cell is on a package
// row.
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

// Always lands on the Name column. Out-of-range rows and the add row are ignored.
void PackageTableView::setCurrentRow(int row)
{
    if (!model_.isPackageRow(row))
        return;
    const QModelIndex index = model_.index(row, static_cast<int>(PackageColumn::Name));
    setCurrentIndex(index);
    scrollTo(index, QAbstractItemView::EnsureVisible);
}

// Setting keyboardFocus_ first lets focusRowNow report the row. The row is clamped to the last
// package: asking for row 7 with five packages gives row 4, and -1 keeps the current row.
void PackageTableView::takeKeyboard(int row)
{
    keyboardFocus_ = true;
    const int lastPackage = model_.addRow() - 1;
    // No packages, so the add row is row 0 and the button is the only thing to focus.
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

QItemSelectionModel::SelectionFlags PackageTableView::selectionCommand(const QModelIndex&, const QEvent*) const
{
    // Clicks and arrow keys in the base view move only the current cell; mousePressEvent and
    // keyPressEvent change the selection themselves.
    return QItemSelectionModel::NoUpdate;
}

QList<int> PackageTableView::selectedPackageRows() const
{
    QList<int> rows;
    if (!selectionModel())
        return rows;
    // Ranges can overlap and can take in the add row, so rows are filtered, then sorted and made
    // unique.
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            if (model_.isPackageRow(row))
                rows.append(row);
        }
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

QList<int> PackageTableView::actedOnRows() const
{
    QList<int> rows = selectedPackageRows();
    if (rows.isEmpty() && model_.isPackageRow(currentIndex().row()))
        rows.append(currentIndex().row());
    return rows;
}

// Clamps to the package rows: (-3, 10) with four packages selects 0 to 3. With no packages, first
// 0 > last -1, so the selection is just cleared.
void PackageTableView::selectPackageRows(int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, model_.addRow() - 1);
    if (first > last) {
        clearPackageSelection();
        return;
    }
    selectionModel()->select(QItemSelection(model_.index(first, 0), model_.index(last, PACKAGE_COLUMN_COUNT - 1)),
                             QItemSelectionModel::ClearAndSelect);
}

void PackageTableView::selectAllPackages()
{
    selectPackageRows(0, model_.addRow() - 1);
}

void PackageTableView::clearPackageSelection()
{
    if (selectionModel() && selectionModel()->hasSelection())
        selectionModel()->clearSelection();
}

void PackageTableView::extendSelectionTo(int row)
{
    if (!model_.isPackageRow(row))
        return;
    // With no anchor yet, the range starts from the current package row, or from `row` itself.
    // With anchor 2, row 5 selects 2–5, and row 0 selects 0–2.
    if (!model_.isPackageRow(anchor_))
        anchor_ = model_.isPackageRow(currentIndex().row()) ? currentIndex().row() : row;
    selectPackageRows(std::min(anchor_, row), std::max(anchor_, row));
}

void PackageTableView::toggleRowSelection(int row)
{
    if (!model_.isPackageRow(row))
        return;
    // Toggle flips every cell of the row. The anchor then moves here, so the next Shift range
    // starts from this row.
    selectionModel()->select(QItemSelection(model_.index(row, 0), model_.index(row, PACKAGE_COLUMN_COUNT - 1)),
                             QItemSelectionModel::Toggle);
    anchor_ = row;
}

void PackageTableView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    announceSelection();
}

void PackageTableView::announceSelection()
{
    const int count = static_cast<int>(selectedPackageRows().size());
    // Only a change in the count is announced; a new selection of the same size emits nothing.
    if (count == selectedCount_)
        return;
    selectedCount_ = count;
    // Screen readers hear the count with the table's name.
    setAccessibleDescription(count > 0 ? QStringLiteral("%1 selected").arg(count) : QString());
    emit selectionCountChanged(count);
}

void PackageTableView::rowsChanged()
{
    const int addRow = model_.addRow();
    clearSpans();
    // The add row spans every column, so visualRect of its first cell covers the whole row.
    setSpan(addRow, 0, 1, PACKAGE_COLUMN_COUNT);
    // The gap above the add row belongs to that row alone. A row that had it before and now
    // holds a package (the rows were shown afresh, or one was inserted before the add row)
    // gets the plain height back.
    for (const int row : {gapRow_, addRow - 1}) {
        // When three packages become four, row 3 held the gap and now holds a package, so it goes
        // back to the plain height.
        if (model_.isPackageRow(row) && rowHeight(row) != PACKAGE_ROW_HEIGHT)
            verticalHeader()->resizeSection(row, PACKAGE_ROW_HEIGHT);
    }
    gapRow_ = addRow;
    verticalHeader()->resizeSection(addRow, PACKAGE_ROW_HEIGHT + (addRow > 0 ? ADD_ROW_GAP : 0));
    // With no packages the header and the horizontal scroll bar are hidden, and the add row alone
    // fills the table.
    header_->setVisible(addRow > 0);
    setHorizontalScrollBarPolicy(addRow > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    hideCellTooltip();
    // Hover is cleared and the fades are dropped because the row numbers may now belong to other
    // packages; hover is then measured again from the cursor.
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
    // Taken from the view's layout, so it follows scrolling and column widths; updateGeometries
    // and scrollContentsBy call it again.
    QRect cell = visualRect(model_.index(addRow, 0));
    if (addRow == 0) {
        // Alone, the add row is as wide as the table, whatever the columns' widths.
        cell.setLeft(0);
        cell.setWidth(viewport()->width());
    }
    // Moved down by the gap, which leaves the spacing above the button empty.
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
    // Repaints the whole width of the row's strip in the viewport; -1, meaning no row, is skipped.
    viewport()->update(QRect(0, rowViewportPosition(row), viewport()->width(), rowHeight(row)));
}

void PackageTableView::setRowState(const PackageRowState& state)
{
    // Equal state means nothing to repaint and no fade to start.
    if (state.hoverRow == state_.hoverRow && state.hoverRemove == state_.hoverRemove &&
        state.focusRow == state_.focusRow)
        return;
    const PackageRowState old = state_;
    state_ = state;
    // The remove buttons that light up or go out fade there.
    const int rows[] = {old.hoverRow, old.focusRow, state_.hoverRow, state_.focusRow};
    for (auto row = std::begin(rows); row != std::end(rows); ++row) {
        // Each row is handled once, even if it appears several times among the four: hover and
        // focus both on row 2 start one fade. A hidden view starts no fades.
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
    // The hand and the remove hover need the pointer inside the button's rectangle, not just
    // anywhere in the Remove column.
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
    // The focus row shows only when the keyboard moved it and the view holds focus.
    return keyboardFocus_ && hasFocus() && model_.isPackageRow(row) ? row : -1;
}

void PackageTableView::mousePressEvent(QMouseEvent* event)
{
    keyboardFocus_ = false;
    pressed_ = indexAt(event->position().toPoint());
    const Qt::KeyboardModifiers modifiers = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    const int row = pressed_.row();
    const bool onRemove = pressed_.column() == static_cast<int>(PackageColumn::Remove) &&
                          removeButtonRect(visualRect(pressed_)).contains(event->position().toPoint());
    // A left press with Ctrl or Shift on a package row, away from its remove button, only selects;
    // mouseReleaseEvent then opens nothing.
    selectingPress_ =
        event->button() == Qt::LeftButton && modifiers != Qt::NoModifier && model_.isPackageRow(row) && !onRemove;
    // Read before the base class moves the current cell to the pressed one, so a Shift-click with
    // no anchor starts its range from the previous current row.
    const int before = currentIndex().row();
    QTableView::mousePressEvent(event);
    if (selectingPress_) {
        if (modifiers & Qt::ShiftModifier) {
            if (!model_.isPackageRow(anchor_))
                anchor_ = model_.isPackageRow(before) ? before : row;
            extendSelectionTo(row);
        } else {
            toggleRowSelection(row);
        }
    } else if (event->button() == Qt::LeftButton && model_.isPackageRow(row) && !onRemove) {
        // A plain click opens the row's package, as ever, and leaves nothing selected.
        clearPackageSelection();
        anchor_ = row;
    }
}

void PackageTableView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    // A click needs press and release on the same package row, and no selecting press. The
    // exchange resets selectingPress_ only when the earlier terms hold.
    const bool click = event->button() == Qt::LeftButton && index.isValid() && pressed_.isValid() &&
                       index.row() == pressed_.row() && model_.isPackageRow(index.row()) &&
                       !std::exchange(selectingPress_, false);
    const bool onRemove = click && index.column() == static_cast<int>(PackageColumn::Remove) &&
                          removeButtonRect(visualRect(index)).contains(pos);
    const int row = index.row();
    // Cleared before the signals, so a change the owner makes in answer finds no stale press.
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
        if (hasFocus()) {
            const QList<int> selected = selectedPackageRows();
            if (selected.size() > 1) {
                clearPackageSelection();
                emit removeRowsRequested(selected);
                // The keyboard goes to the row that took the first one's place.
                if (model_.addRow() > 0)
                    setCurrentRow(std::min(selected.front(), model_.addRow() - 1));
            } else if (selected.size() == 1) {
                clearPackageSelection();
                emit removeRequested(selected.front());
            } else if (model_.isPackageRow(row)) {
                emit removeRequested(row);
            }
        }
        event->accept();
        return;
    case Qt::Key_Escape:
        // Escape clears a selection; with none, it goes on to the base class.
        if (selectionModel()->hasSelection()) {
            clearPackageSelection();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Space:
        if (event->modifiers() == Qt::ControlModifier) {
            toggleRowSelection(row);
            event->accept();
            return;
        }
        break;
    default: break;
    }
    const bool extending =
        (event->modifiers() & Qt::ShiftModifier) &&
        (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down || event->key() == Qt::Key_PageUp ||
         event->key() == Qt::Key_PageDown || event->key() == Qt::Key_Home || event->key() == Qt::Key_End);
    // Read before the base class moves the current row, so a first Shift+Down starts its range at
    // the row it left.
    if (extending && !model_.isPackageRow(anchor_))
        anchor_ = model_.isPackageRow(row) ? row : -1;
    if (event->matches(QKeySequence::SelectAll)) {
        selectAllPackages();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        event->accept();  // the Edit menu copies packages; a cell's text alone is no use
        return;
    }
    QTableView::keyPressEvent(event);
    int now = currentIndex().row();
    // The base class can step onto the add row, which is never selected; the current row is put
    // back on the last package.
    if (extending && now == model_.addRow() && model_.isPackageRow(row)) {
        // Extending stops at the last package.
        setCurrentIndex(model_.index(row, currentIndex().column()));
        now = row;
    }
    if (extending && model_.isPackageRow(now))
        extendSelectionTo(now);
    else if (!extending && now != row && model_.isPackageRow(now))
        anchor_ = now;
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
        // The button has no autoDefault, so Return and Enter are clicked by hand here.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            addButton_->click();
            return true;
        }
        // Up or PageUp go back to the last package's Name cell, with the keyboard showing it. With
        // no packages the key goes on.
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
    // Without focus no row shows the keyboard, whatever keyboardFocus_ says.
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
    // Uses `current` from the call rather than reading currentIndex() again; otherwise the same
    // rule as focusRowNow.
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
    // The image and the remove button have no tooltip.
    case PackageColumn::Image:
    case PackageColumn::Remove: hideTooltip(viewport()); return;
    default: break;
    }
    const QString full = index.data(Qt::DisplayRole).toString();
    // The delegate's shortened text differs from the full text only when the cell cut it; then the
    // bubble shows the full text over the cell.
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
