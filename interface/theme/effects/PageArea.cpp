/*
 * Sizes the page from a QMainWindow's central widget when it has one, else the whole top-level
 * window; null gives an empty size.
 */
#include "PageArea.h"

#include <QMainWindow>

namespace vlt {

QSize pageSize(const QWidget* widget)
{
    if (!widget)
        return {};
    const QWidget* window = widget->window();
    if (const auto* main = qobject_cast<const QMainWindow*>(window); main && main->centralWidget())
        return main->centralWidget()->size();
    return window->size();
}

}  // namespace vlt
