#pragma once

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

signals:
    void rowActivated(int row);
    void removeRequested(int row);
    void addRequested();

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
};

}  // namespace vlt
