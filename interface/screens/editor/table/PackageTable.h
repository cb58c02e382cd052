#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <QWidget>

#include "PackageRecord.h"

namespace vlt {

class PackageTableModel;
class PackageTableView;
class Theme;

// The eleven-column table of the editor (QTableView + QAbstractTableModel + delegates) with
// the add row at its end. It shows the owner's list without copying it.
class PackageTable : public QWidget {
    Q_OBJECT
public:
    // `rows` is the owner's viewList; it must outlive the table.
    PackageTable(const QList<PackageRecord>& rows, const Theme& theme, QWidget* parent = nullptr);
    void rowsReset();              // the whole list changed (sorted, replaced)
    void rowRemoved(int row);      // the owner removed `row` from the list (no re-sort)
    void setSortIndicator(QStringView sortKey, bool descending);  // "default": no triangle
    int verticalScroll() const;    // the table's own vertical scroll position
    void setVerticalScroll(int value);

    // The view inside, for keyboard focus and pictures.
    PackageTableView* view() const { return view_; }

    QSize sizeHint() const override;

signals:
    void rowActivated(int row);          // click on a row, or Enter on the current row
    void removeRequested(int row);       // click on the row's trash button, or Delete on the current row
    void addRequested();                 // the add row
    void headerClicked(const QString& sortKey);  // a sortable header ("name", "cost", ...)

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeView();

    PackageTableModel* model_;
    PackageTableView* view_;
};

}  // namespace vlt
