#pragma once

#include <QHash>
#include <QTableView>

#include <optional>

#include "PackageRow.h"
#include "PackageRowState.h"

class QPushButton;

namespace vlt {

class PackageHeaderView;
class PackageTableModel;
class RemoveButtonFades;
class Theme;

// The view of the package table: uniform rows painted by one delegate, the add button laid
// over the last row, and the pointer and keys turned into the table's requests.
class PackageTableView : public QTableView {
    Q_OBJECT
public:
    PackageTableView(PackageTableModel& model, const Theme& theme, QWidget* parent = nullptr);

    PackageHeaderView* packageHeader() const { return header_; }
    PackageTableModel& packageModel() const { return model_; }
    QPushButton* addButton() const { return addButton_; }
    const PackageRowState& rowState() const { return state_; }

    // Re-applies what depends on the number of rows: the add row's span and gap, the header.
    void rowsChanged();
    // Makes `row` the current row, the one the keyboard acts on, and scrolls it into view.
    void setCurrentRow(int row);
    // Takes the keyboard on `row`, or the nearest package row, showing the focus there; on the
    // current row for -1; on the add button while no package is listed.
    void takeKeyboard(int row);

    // The package rows selected, ascending.
    QList<int> selectedPackageRows() const;
    // What an action on "the selection" acts on: the selected rows, or the current row's alone
    // when none is selected (empty when neither is a package's).
    QList<int> actedOnRows() const;
    // Selects every package row.
    void selectAllPackages();
    // Selects exactly the rows `first` to `last`.
    void selectPackageRows(int first, int last);
    void clearPackageSelection();

signals:
    void rowActivated(int row);
    void removeRequested(int row);
    // Delete with several rows selected: the rows, ascending.
    void removeRowsRequested(const QList<int>& rows);
    void addRequested();
    // The count of selected rows changed.
    void selectionCountChanged(int count);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void trackPointer(const QPoint& viewportPos);
    void setRowState(const PackageRowState& state);
    void updateRow(int row);
    void placeAddButton();
    int focusRowNow() const;
    // The tooltip of what the pointer is over: the research mark, or a cell whose text is cut.
    void updateCellTooltip(const QPoint& viewportPos);
    void hideCellTooltip();
    // Tells screen readers which cell the keyboard is on.
    void announceCurrentCell();
    void rememberCurrentPosition();
    void restoreCurrentPosition();
    // Selects the rows from the anchor to `row`, the anchor staying where it is.
    void extendSelectionTo(int row);
    void toggleRowSelection(int row);
    void announceSelection();

    PackageTableModel& model_;
    const Theme& theme_;
    PackageHeaderView* header_;
    QPushButton* addButton_;
    PackageRowState state_;
    RemoveButtonFades* removeFades_;
    QPersistentModelIndex pressed_;
    // The keyboard, not the pointer, moved the focus or the current row: the current row shows.
    bool keyboardFocus_ = false;
    // The row last given the add row's gap.
    int gapRow_ = -1;
    // The current row while the rows are shown afresh: the current row stays on its package.
    std::optional<PackageRow> kept_;
    int keptColumn_ = 0;
    // The selected rows while the rows are shown afresh, by position: the selection stays on
    // its packages.
    QHash<qsizetype, PackageRecord> keptSelection_;
    // Where a range selected with Shift starts: the row last clicked or moved to without Shift.
    int anchor_ = -1;
    // The press had Ctrl or Shift: it selects, it opens nothing.
    bool selectingPress_ = false;
    int selectedCount_ = 0;
};

}  // namespace vlt
