#pragma once

#include <QRect>

namespace vlt {

// Sizes inside a package row, shared by the painting and the pointer's hit tests.
inline constexpr int PACKAGE_ROW_HEIGHT = 56;  // the 48 px image and 4 px above and below
inline constexpr int PACKAGE_IMAGE_PX = 48;
inline constexpr int PACKAGE_ICON_PX = 24;  // research mark and remove button
inline constexpr int ADD_ROW_GAP = 8;       // above the add row while packages are listed
inline constexpr int TABLE_CORNER_RADIUS = 12;
inline constexpr double POSITION_TEXT_SCALE = 0.675;

inline QRect centredSquare(const QRect& cell, int size)
{
    return QRect(cell.x() + (cell.width() - size) / 2, cell.y() + (cell.height() - size) / 2, size, size);
}

// The remove button's area in its cell: the icon with a little room to aim.
inline QRect removeButtonRect(const QRect& cell)
{
    return centredSquare(cell, PACKAGE_ICON_PX + 8);
}

inline QRect researchMarkRect(const QRect& cell)
{
    return centredSquare(cell, PACKAGE_ICON_PX);
}

}  // namespace vlt
