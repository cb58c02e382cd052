#pragma once

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace vlt {

// Layout helpers. Each installs a fresh, margin- and spacing-free box layout on `widget`
// (which must have none yet).
QHBoxLayout* makeRow(QWidget* widget);
QVBoxLayout* makeColumn(QWidget* widget);
QHBoxLayout* makeRowCenter(QWidget* widget);  // children centred on both axes
QVBoxLayout* makeColumnCenter(QWidget* widget);

// Takes all the room left in its row or column, and may shrink below its hint.
void setFlexFill(QWidget* widget);

// The label keeps at least 70 % of its parent's width.
void makeLabelLong(QLabel* label);

// A full-width row of buttons spread to its two ends, 14 px below what precedes it.
// Add the cancel button, then the confirm button: a stretch keeps them apart.
QHBoxLayout* makeButtonRow(QWidget* widget, QWidget* leftButton, QWidget* rightButton);

// The small length counter (`text-length` style) of a text field, added at the far end of `row`.
void addTextLength(QBoxLayout* row, QLabel* counter);

}  // namespace vlt
