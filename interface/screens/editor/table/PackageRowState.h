#pragma once

namespace vlt {

// What the pointer and the keyboard point at in the table, for the painting of rows.
struct PackageRowState {
    int hoverRow = -1;         // the row under the pointer, -1 for none
    bool hoverRemove = false;  // the pointer is on that row's remove button
    int focusRow = -1;         // the current row while the table has keyboard focus, -1 otherwise

    // Whether the row's remove button is lit: the pointer on it, or the keyboard on its row.
    bool removeLit(int row) const { return row >= 0 && ((row == hoverRow && hoverRemove) || row == focusRow); }
};

}  // namespace vlt
