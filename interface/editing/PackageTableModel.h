#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringView>

#include "PackageRow.h"

namespace vlt {

// The package table's rows, plus one last row for the add button. The model owns its rows;
// every change of them goes through it and is announced to the views as it happens. A filter
// on the names keeps only the rows whose name contains its text: the rows shown are then those,
// in table order, and sorting and removing act on every row alike.
class PackageTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        ImageKeyRole = Qt::UserRole + 1,  // the package's `img`
        HasResearchRole,                  // bool: the package has a research entry
        AddRowRole,                       // bool: the row of the add button
    };

    explicit PackageTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The rows shown, in table order.
    const QList<PackageRow>& rows() const { return rows_; }
    // How many rows there are, shown or not.
    qsizetype totalRows() const { return filter_.isEmpty() ? rows_.size() : all_.size(); }
    // The row that holds the add button: always the last.
    int addRow() const { return static_cast<int>(rows_.size()); }
    bool isPackageRow(int row) const { return row >= 0 && row < rows_.size(); }
    // The row shown of the package at `position` in the document; -1 when none is shown.
    int rowOfPosition(qsizetype position) const;

    // Shows `rows` in place of the current ones.
    void setRows(QList<PackageRow> rows);
    // Takes out `row`, whose package left the document: the packages after it there move up
    // one position. Later rows keep their order.
    void removeRowAt(int row);
    // Takes out the rows shown at `rows` (any order), whose packages left the document together.
    void removeRowsAt(const QList<int>& rows);
    // Puts the current rows in the order of the column `key`; equal values keep their order.
    // Indexes the views hold (their current row, their selection) move with their rows.
    void sortRows(QStringView key, bool descending);
    // Shows only the rows whose package name contains `text`, ignoring case; empty shows all.
    void setFilterText(const QString& text);
    const QString& filterText() const { return filter_; }

private:
    QString cellText(const PackageRecord& package, int row, int column) const;
    // What screen readers read of a cell.
    QString spokenText(const PackageRecord& package, int row, int column) const;
    // The rows of all_ that the filter keeps.
    QList<PackageRow> filtered() const;

    // The rows shown.
    QList<PackageRow> rows_;
    // While a filter is set: every row, in table order. Empty otherwise (rows_ is every row).
    QList<PackageRow> all_;
    QString filter_;
};

}  // namespace vlt
