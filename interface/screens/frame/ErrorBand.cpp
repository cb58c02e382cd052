/*
 * Builds the error label hidden and marked as an alert, so it takes no room in a layout until it
 * is shown.
 */
#include "ErrorBand.h"

#include <QLabel>

#include "AlertAccessible.h"
#include "StyleClass.h"

namespace vlt {

QLabel* makeErrorBand(const QString& objectName, QWidget* parent)
{
    auto* band = new QLabel(parent);
    band->setObjectName(objectName);
    setStyleClasses(band, {styles::ERROR_BAND});
    band->setTextFormat(Qt::PlainText);
    band->setAlignment(Qt::AlignCenter);
    band->setWordWrap(true);
    // An ignored horizontal policy lets the layout give it any width, so a long unbroken message
    // cannot widen the window.
    band->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    band->hide();
    AlertAccessible::mark(band);
    return band;
}

}  // namespace vlt
