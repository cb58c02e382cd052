#pragma once

#include <QStringView>
#include <array>

namespace vlt {

// The eleven columns of the package table, left to right.
enum class PackageColumn {
    Position,
    Image,
    Name,
    Cost,
    Time,
    Unit,
    Perf,
    Stability,
    Build,
    Research,
    Remove,
};

inline constexpr int PACKAGE_COLUMN_COUNT = 11;

struct PackageColumnInfo {
    QStringView header;   // empty: no title
    QStringView sortKey;  // empty: not sortable
    int width;            // in pixels: a name of 21 characters and a cost in the billions fit
    QStringView spoken;   // what screen readers call the column
};

inline constexpr std::array<PackageColumnInfo, PACKAGE_COLUMN_COUNT> PACKAGE_COLUMNS = {{
    {{}, {}, 64, u"Number"},
    {{}, {}, 64, u"Image"},
    {u"Package", u"name", 190, u"Package"},
    {u"Cost", u"cost", 130, u"Cost"},
    {u"Time", u"time", 80, u"Time"},
    {u"Unit", u"unit", 90, u"Unit"},
    {u"Perf.", u"perf", 90, u"Performance"},
    {u"Stability", u"stab", 110, u"Stability"},
    {u"Build", u"build", 90, u"Build"},
    {{}, {}, 48, u"Research"},
    {{}, {}, 56, u"Remove"},
}};

inline const PackageColumnInfo& columnInfo(int column)
{
    return PACKAGE_COLUMNS[static_cast<std::size_t>(column)];
}

}  // namespace vlt
