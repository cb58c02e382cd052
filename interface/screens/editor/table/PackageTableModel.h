#pragma once

#include <QAbstractTableModel>
#include <QList>

#include "PackageRecord.h"

namespace vlt {

// The owner's package list as table rows, plus one last row for the add button. It reads the
// list in place: the owner tells it when the list changed (reset) or lost a row.
class PackageTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        ImageKeyRole = Qt::UserRole + 1,  // the package's `img`
        HasResearchRole,                  // bool: the package has a research entry
        AddRowRole,                       // bool: the row of the add button
    };

    explicit PackageTableModel(const QList<PackageRecord>& rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The row that holds the add button: always the last.
    int addRow() const { return static_cast<int>(announced_); }
    // A row the views know as a package that the list still holds.
    bool isPackageRow(int row) const { return row >= 0 && row < announced_ && row < rows_.size(); }

    void reset();
    void removeRowAt(int row);

private:
    QString cellText(const PackageRecord& package, int row, int column) const;

    const QList<PackageRecord>& rows_;
    // The list's size as last announced to the views, so that a removal can be announced
    // after the owner already shortened the list.
    qsizetype announced_ = 0;
};

}  // namespace vlt
