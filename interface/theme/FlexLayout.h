#pragma once

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace vlt {

// Layout helpers for the named layout styles. Each installs a fresh, margin- and spacing-free
// box layout on `widget` (which must have none yet) and tags the widget with the style's name.
QHBoxLayout* makeRow(QWidget* widget);           // `row`
QVBoxLayout* makeColumn(QWidget* widget);        // `column`
QHBoxLayout* makeRowCenter(QWidget* widget);     // `row-center`: children centred on both axes
QVBoxLayout* makeColumnCenter(QWidget* widget);  // `column-center`

// `flex-fill`: takes all the room left in its row or column, and may shrink below its hint.
void setFlexFill(QWidget* widget);

// `label-long`: the label keeps at least 70 % of its parent's width.
void makeLabelLong(QLabel* label);

// `btn-row`: a full-width row of buttons spread to its two ends, 14 px below what precedes it.
// Add the cancel button, then the confirm button: a stretch keeps them apart.
QHBoxLayout* makeButtonRow(QWidget* widget, QWidget* leftButton, QWidget* rightButton);

// `text-length`: the small length counter of a text field, added at the far end of `row`.
void addTextLength(QBoxLayout* row, QLabel* counter);

}  // namespace vlt
