#include "PackageSort.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vlt {

namespace {

struct NumberColumn {
    QStringView key;
    double PackageRecord::*field;
};

constexpr std::array<NumberColumn, 6> NUMBER_COLUMNS = {{
    {u"cost", &PackageRecord::cost},
    {u"time", &PackageRecord::time},
    {u"unit", &PackageRecord::unit},
    {u"perf", &PackageRecord::perf},
    {u"stab", &PackageRecord::stab},
    {u"build", &PackageRecord::build},
}};

constexpr QStringView NAME_KEY = u"name";

// Code unit by code unit, so a character outside the basic plane (a surrogate pair) sorts
// before U+E000..U+FFFF, as the names are stored.
bool namePrecedes(const QString& a, const QString& b)
{
    return std::lexicographical_compare(a.utf16(), a.utf16() + a.size(), b.utf16(), b.utf16() + b.size());
}

}  // namespace

bool isSortKey(QStringView key)
{
    return key == NAME_KEY || std::any_of(NUMBER_COLUMNS.begin(), NUMBER_COLUMNS.end(),
                                          [key](const NumberColumn& column) { return column.key == key; });
}

void sortPackages(QList<PackageRecord>& rows, QStringView key, bool descending)
{
    if (key == NAME_KEY) {
        if (descending)
            std::stable_sort(rows.begin(), rows.end(),
                             [](const PackageRecord& a, const PackageRecord& b) { return namePrecedes(b.name, a.name); });
        else
            std::stable_sort(rows.begin(), rows.end(),
                             [](const PackageRecord& a, const PackageRecord& b) { return namePrecedes(a.name, b.name); });
        return;
    }
    const auto column = std::find_if(NUMBER_COLUMNS.begin(), NUMBER_COLUMNS.end(),
                                     [key](const NumberColumn& candidate) { return candidate.key == key; });
    if (column == NUMBER_COLUMNS.end())
        return;
    const auto field = column->field;
    // NaN compares false with everything, so it has no place in a strict order: set those
    // rows apart at the end first and sort only the numbers.
    const auto numbersEnd = std::stable_partition(rows.begin(), rows.end(),
                                                  [field](const PackageRecord& row) { return !std::isnan(row.*field); });
    if (descending)
        std::stable_sort(rows.begin(), numbersEnd,
                         [field](const PackageRecord& a, const PackageRecord& b) { return a.*field > b.*field; });
    else
        std::stable_sort(rows.begin(), numbersEnd,
                         [field](const PackageRecord& a, const PackageRecord& b) { return a.*field < b.*field; });
}

}  // namespace vlt
