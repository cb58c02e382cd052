#pragma once

#include <QSize>

class QWidget;

namespace vlt {

// The size of the page a widget is shown in: its window's content area below the menu bar (a
// main window's central widget), or the whole window where it has no menu bar. Sizes that
// follow the page's height (the preview's column, the tooltip's widest bubble) take it here.
QSize pageSize(const QWidget* widget);

}  // namespace vlt
