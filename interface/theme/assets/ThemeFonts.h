#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace vlt {

// The text font's family order: Raleway, the system's interface font, "Segoe UI", the shipped
// Lato, Helvetica, Arial, then any sans-serif.
QStringList themeFontFamilies(const QString& systemInterfaceFamily, const QString& latoFamily);

// The application's text font: the family order above, 1 rem, weight 400, greyscale antialiasing.
QFont themeBaseFont(const QStringList& families);

// A copy of `base` at a pixel size and a CSS weight (100..900).
QFont themeFont(const QFont& base, int pixelSize, int cssWeight);

}  // namespace vlt
