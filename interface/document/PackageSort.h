#pragma once

#include <QList>
#include <QStringView>
#include <functional>
#include <vector>

#include "PackageRecord.h"

namespace vlt {

// The table's order before any column is chosen: the document's own.
inline constexpr QStringView DEFAULT_SORT_KEY = u"default";

// Whether `key` names a sortable column: "name", "cost", "time", "unit", "perf", "stab", "build".
bool isSortKey(QStringView key);

// Sorts `rows` in place by the field `key`: numbers numerically, names by their UTF-16 code
// units. Equal values keep their order, and a NaN goes last in both directions, keeping its
// order among the other NaNs. Does nothing for "default" or an unknown key.
void sortPackages(QList<PackageRecord>& rows, QStringView key, bool descending);

// The same order for `count` rows that hold packages, as the rows' positions: the first
// position is the row that goes first. `package` gives the package of a row. Empty for
// "default" or an unknown key.
std::vector<qsizetype> packageSortOrder(qsizetype count, const std::function<const PackageRecord&(qsizetype)>& package,
                                        QStringView key, bool descending);

}  // namespace vlt
