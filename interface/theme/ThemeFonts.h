#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace vlt {

class AssetSource;

struct FontRegistration {
    QString latoFamily;      // the family name to ask for the shipped Lato; empty when none loaded
    QStringList missingFiles;  // asset paths that could not be loaded or registered
};

// Registers the five shipped Lato files from the asset source with the application's font
// database. The bold file answers requests for weight 500 and above. Needs a QGuiApplication.
FontRegistration registerShippedFonts(const AssetSource& assets);

// The text font's family order: Raleway, the system's interface font, "Segoe UI", the shipped
// Lato, Helvetica, Arial, then any sans-serif.
QStringList themeFontFamilies(const QString& systemInterfaceFamily, const QString& latoFamily);

// The application's text font: the family order above, 1 rem, weight 400, greyscale antialiasing.
QFont themeBaseFont(const QStringList& families);

// A copy of `base` at a pixel size and a CSS weight (100..900).
QFont themeFont(const QFont& base, int pixelSize, int cssWeight);

}  // namespace vlt
