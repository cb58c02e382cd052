/*
 * Presents a list of package rows to Qt views as a table, with one extra last row for the add
 * button, and tells the views about every change as rows are replaced, filtered, removed or
 * reordered. rows_ is what the views see. While a filter is set, all_ holds every row in table
 * order and rows_ is rebuilt from it by filtered(). Each row carries its package's position in the
 * document: removals renumber these positions, and sortRows uses them to find a shown row again
 * after all_ is reordered. data() turns each cell into display text, spoken text or the custom
 * roles, and the add row answers only AddRowRole.
 */
#include "PackageTableModel.h"

#include <QHash>
#include <algorithm>
#include <numeric>

#include "NumberFormat.h"
#include "NumberText.h"
#include "PackageColumns.h"

namespace vlt {

PackageTableModel::PackageTableModel(QObject* parent) : QAbstractTableModel(parent) {}

int PackageTableModel::rowCount(const QModelIndex& parent) const
{
    // addRow() equals rows_.size(), so three packages give four rows: rows 0 to 2 hold packages
    // and row 3 is the add row. A valid parent gets no rows, since the table is flat.
    return parent.isValid() ? 0 : addRow() + 1;
}

int PackageTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : PACKAGE_COLUMN_COUNT;
}

QString PackageTableModel::cellText(const PackageRecord& package, int row, int column) const
{
    switch (static_cast<PackageColumn>(column)) {
    // The number comes from the shown row, not the document position: with a filter set, the first
    // match reads #1 wherever it sits in the document.
    case PackageColumn::Position: return u'#' + QString::number(row + 1);
    case PackageColumn::Name: return package.name;
    case PackageColumn::Cost: return u'$' + groupThousands(roundHalfUp(package.cost));
    case PackageColumn::Time: return formatNumber(package.time) + u'D';
    case PackageColumn::Unit: return u'$' + formatNumber(roundHalfUpToCents(package.unit));
    case PackageColumn::Perf: return groupThousands(package.perf);
    case PackageColumn::Stability: return groupThousands(package.stab);
    case PackageColumn::Build: return groupThousands(package.build);
    case PackageColumn::Image:
    case PackageColumn::Research:
    // These columns show no text; leaving the switch returns an empty string.
    case PackageColumn::Remove: break;
    }
    return {};
}

QString PackageTableModel::spokenText(const PackageRecord& package, int row, int column) const
{
    // In words where the cell shows a shorthand; every cell says something, so that none that
    // takes the focus is silent.
    switch (static_cast<PackageColumn>(column)) {
    case PackageColumn::Time:
        // Only a time of exactly 1 reads "day"; any other value, 0 or 2.5 included, reads "days".
        return formatNumber(package.time) + (package.time == 1 ? QStringLiteral(" day") : QStringLiteral(" days"));
    case PackageColumn::Image: return package.img;
    case PackageColumn::Research:
        // The research mark's tooltip, else what its absence means.
        return package.needsResearch() ? QStringLiteral("Has associated research")
                                       : QStringLiteral("No associated research");
    case PackageColumn::Remove: return QStringLiteral("Remove %1").arg(package.name);
    // Every other column is read out as it is shown.
    default: return cellText(package, row, column);
    }
}

QVariant PackageTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    // The add row has no package. It answers true for AddRowRole and nothing for any other role,
    // so delegates can tell it apart from package rows.
    if (row == addRow()) {
        if (role == AddRowRole)
            return true;
        return {};
    }
    if (!isPackageRow(row))
        return {};
    const PackageRecord& package = rows_[row].package;
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: return cellText(package, row, column);
    // Every package cell is centred.
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case ImageKeyRole: return package.img;
    case HasResearchRole: return package.needsResearch();
    case AddRowRole: return false;
    case Qt::AccessibleTextRole: return spokenText(package, row, column);
    default: return {};
    }
}

QVariant PackageTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections outside the columns are left to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= PACKAGE_COLUMN_COUNT)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return columnInfo(section).header.toString();
    return {};
}

Qt::ItemFlags PackageTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // No cell is editable: without Qt::ItemIsEditable, views open no editor.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QList<PackageRow> PackageTableModel::filtered() const
{
    QList<PackageRow> shown;
    for (const PackageRow& row : all_) {
        if (row.package.name.contains(filter_, Qt::CaseInsensitive))
            shown.append(row);
    }
    return shown;
}

void PackageTableModel::setRows(QList<PackageRow> rows)
{
    beginResetModel();
    // Without a filter, rows_ is the full list and all_ stays empty. With one, the new rows become
    // all_ and rows_ holds only their matches.
    if (filter_.isEmpty()) {
        rows_ = std::move(rows);
    } else {
        all_ = std::move(rows);
        rows_ = filtered();
    }
    endResetModel();
}

void PackageTableModel::setFilterText(const QString& text)
{
    // An unchanged filter costs no reset, so the views keep their selection.
    if (text == filter_)
        return;
    beginResetModel();
    // Going from no filter to one: the full list moves from rows_ into all_ before filtered()
    // reads it.
    if (filter_.isEmpty())
        all_ = std::move(rows_);
    filter_ = text;
    if (filter_.isEmpty()) {
        // Clearing the filter: the full list returns to rows_, and clear() leaves all_ empty, as
        // the header requires when no filter is set.
        rows_ = std::move(all_);
        all_.clear();
    } else {
        rows_ = filtered();
    }
    endResetModel();
}

void PackageTableModel::removeRowAt(int row)
{
    if (!isPackageRow(row))
        return;
    beginRemoveRows({}, row, row);
    // gone is the removed package's document position, not its shown row. With a filter, shown row
    // 0 may hold position 5, and every row after position 5 then drops by one.
    const qsizetype gone = rows_.takeAt(row).position;
    for (PackageRow& later : rows_) {
        if (later.position > gone)
            --later.position;
    }
    // While filtering, all_ holds its own entry for every row, so the same package is dropped and
    // renumbered there too.
    if (!filter_.isEmpty()) {
        all_.removeIf([gone](const PackageRow& r) { return r.position == gone; });
        for (PackageRow& later : all_) {
            if (later.position > gone)
                --later.position;
        }
    }
    endRemoveRows();
    // Every later row's position number moved up by one.
    if (row < addRow())
        emit dataChanged(index(row, 0), index(addRow() - 1, 0), {Qt::DisplayRole});
}

namespace {

// Takes the rows whose positions are in `gone` (ascending) out of `rows`, and moves every
// later position up by the number of positions gone before it.
void dropPositions(QList<PackageRow>& rows, const QList<qsizetype>& gone)
{
    // gone must be sorted and free of duplicates, which binary_search and lower_bound rely on;
    // removeRowsAt makes it so.
    rows.removeIf([&gone](const PackageRow& r) { return std::binary_search(gone.begin(), gone.end(), r.position); });
    // Example: with gone {2, 5}, position 4 has one gone position before it and becomes 3;
    // position 7 has two and becomes 5.
    for (PackageRow& row : rows)
        row.position -= std::lower_bound(gone.begin(), gone.end(), row.position) - gone.begin();
}

}  // namespace

void PackageTableModel::removeRowsAt(const QList<int>& rows)
{
    QList<qsizetype> gone;
    gone.reserve(rows.size());
    for (const int row : rows) {
        // Shown rows are turned into document positions, skipping the add row and any out-of-range
        // index.
        if (isPackageRow(row))
            gone.append(rows_[row].position);
    }
    if (gone.isEmpty())
        return;
    std::sort(gone.begin(), gone.end());
    // Duplicates collapse, so a row listed twice is counted only once in the renumbering.
    gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
    // A reset is used instead of row removals because the rows taken out need not be next to each
    // other.
    beginResetModel();
    dropPositions(rows_, gone);
    if (!filter_.isEmpty())
        dropPositions(all_, gone);
    endResetModel();
}

void PackageTableModel::sortRows(QStringView key, bool descending)
{
    // The same rows in another order: the views keep their current row and selection on the
    // packages, wherever these go.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // before is read between layoutAboutToBeChanged and layoutChanged, which
    // changePersistentIndexList needs.
    const QModelIndexList before = persistentIndexList();
    // For each row shown before, where it is now (the add row stays the last).
    QList<int> rowNow(rows_.size());
    if (filter_.isEmpty()) {
        // order[now] is the old row that now sits at row now, and the loop inverts it: order {2,
        // 0, 1} gives rowNow {1, 2, 0}.
        const std::vector<qsizetype> order = sortPackageRows(rows_, key, descending);
        for (qsizetype now = 0; now < static_cast<qsizetype>(order.size()); ++now)
            rowNow[order[now]] = static_cast<int>(now);
        // When sortPackageRows gives no order, every row is taken to stay where it was.
        if (order.empty())
            std::iota(rowNow.begin(), rowNow.end(), 0);
    } else {
        // The rows shown are found again by their packages' positions.
        QHash<qsizetype, int> rowBefore;
        rowBefore.reserve(rows_.size());
        // Keyed by position, which stays with each package through the sort and the new filtering.
        for (int row = 0; row < rows_.size(); ++row)
            rowBefore.insert(rows_[row].position, row);
        // The full list is sorted and then filtered again, so the shown rows come out in the same
        // relative order as without the filter; the returned order is not needed here.
        sortPackageRows(all_, key, descending);
        rows_ = filtered();
        for (int row = 0; row < rows_.size(); ++row)
            rowNow[rowBefore.value(rows_[row].position)] = row;
    }
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before) {
        // Indexes on the add row keep their row number, since the add row stays last.
        const int row = isPackageRow(index.row()) ? rowNow[index.row()] : index.row();
        after.append(this->index(row, index.column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int PackageTableModel::rowOfPosition(qsizetype position) const
{
    // A linear search over the shown rows only, so a package hidden by the filter gives -1.
    const auto found = std::find_if(rows_.cbegin(), rows_.cend(),
                                    [position](const PackageRow& row) { return row.position == position; });
    return found == rows_.cend() ? -1 : static_cast<int>(found - rows_.cbegin());
}

}  // namespace vlt
