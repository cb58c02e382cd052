#pragma once

#include <QString>
#include <QStringView>
#include <QWidget>

namespace vlt {

class FindField;
class PackageTableModel;
class PackageTableView;
class Theme;

// The eleven-column table of the editor (QTableView + delegates) with the add row at its end.
// It shows the rows of the owner's model and follows each change of them.
class PackageTable : public QWidget {
    Q_OBJECT
public:
    // `model` must outlive the table.
    PackageTable(PackageTableModel& model, const Theme& theme, QWidget* parent = nullptr);
    void setSortIndicator(QStringView sortKey, bool descending);  // "default": no triangle
    int verticalScroll() const;                                   // the table's own vertical scroll position
    void setVerticalScroll(int value);
    // Makes `row` the row the keyboard is on and scrolls it into view.
    void setCurrentRow(int row);
    // The row the keyboard is on, -1 for none.
    int currentRow() const;

    // The view inside, for keyboard focus and pictures.
    PackageTableView* view() const { return view_; }

    // The find field above the rows: shown and given the keyboard, or emptied and hidden (the
    // keyboard back on the rows).
    void showFind();
    void hideFind();
    bool findShown() const;
    FindField* findField() const { return find_; }

    QSize sizeHint() const override;

signals:
    void rowActivated(int row);                        // click on a row, or Enter on the current row
    void removeRequested(int row);                     // click on the row's trash button, or Delete on the focused row
    void removeRowsRequested(const QList<int>& rows);  // Delete with several rows selected
    void findTextChanged(const QString& text);         // the find field's text, empty once it hides
    void addRequested();                               // the add row
    void headerClicked(const QString& sortKey);        // a sortable header ("name", "cost", ...)

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rowsChanged();
    void placeView();

    PackageTableModel& model_;
    PackageTableView* view_;
    // Made after the view, so that the keyboard's way through the titles, rows and add button
    // stays as it is; it takes the keyboard when it shows.
    FindField* find_;
};

}  // namespace vlt
