/*
 * Pairs each package with its document position and reorders such rows by a column through
 * packageSortOrder, moving every row into its new place.
 */
#include "PackageRow.h"

#include "PackageSort.h"

namespace vlt {

QList<PackageRow> rowsInDocumentOrder(const QList<PackageRecord>& packages)
{
    QList<PackageRow> rows;
    rows.reserve(packages.size());
    for (qsizetype i = 0; i < packages.size(); ++i)
        rows.append({packages[i], i});
    return rows;
}

std::vector<qsizetype> sortPackageRows(QList<PackageRow>& rows, QStringView key, bool descending)
{
    std::vector<qsizetype> order = packageSortOrder(
        rows.size(), [&rows](qsizetype i) -> const PackageRecord& { return rows[i].package; }, key, descending);
    // An empty order leaves the rows untouched.
    if (order.empty())
        return order;
    QList<PackageRow> sorted;
    sorted.reserve(rows.size());
    for (const qsizetype from : order)
        sorted.append(std::move(rows[from]));
    rows = std::move(sorted);
    return order;
}

}  // namespace vlt
