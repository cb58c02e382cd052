#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringView>

#include "PackageRow.h"

namespace vlt {

// The package table's rows, plus one last row for the add button. The model owns its rows;
// every change of them goes through it and is announced to the views as it happens.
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

    const QList<PackageRow>& rows() const { return rows_; }
    // The row that holds the add button: always the last.
    int addRow() const { return static_cast<int>(rows_.size()); }
    bool isPackageRow(int row) const { return row >= 0 && row < rows_.size(); }

    // Shows `rows` in place of the current ones.
    void setRows(QList<PackageRow> rows);
    // Takes out `row`, whose package left the document: the packages after it there move up
    // one position. Later rows keep their order.
    void removeRowAt(int row);
    // Puts the current rows in the order of the column `key`; equal values keep their order.
    void sortRows(QStringView key, bool descending);

private:
    QString cellText(const PackageRecord& package, int row, int column) const;
    // What screen readers read of a cell.
    QString spokenText(const PackageRecord& package, int row, int column) const;

    QList<PackageRow> rows_;
};

}  // namespace vlt
