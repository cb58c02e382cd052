#include "ThemeScope.h"

#include <QDialog>

namespace vlt {

bool isThemed(const QWidget* widget)
{
    // A popup of a dialog's select belongs to the dialog too: follow parents across windows.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const QDialog*>(w))
            return false;
    }
    return true;
}

}  // namespace vlt
