/*
 * Builds the theme's ordered family list, a base font from such a list, and copies of a base font
 * at another size and weight.
 */
#include "ThemeFonts.h"

#include <algorithm>

#include "ThemeMetrics.h"

namespace vlt {

QStringList themeFontFamilies(const QString& systemInterfaceFamily, const QString& latoFamily)
{
    QStringList families{QStringLiteral("Raleway")};
    if (!systemInterfaceFamily.isEmpty())
        families.append(systemInterfaceFamily);
    families.append(QStringLiteral("Segoe UI"));
    if (!latoFamily.isEmpty())
        families.append(latoFamily);
    families.append({QStringLiteral("Helvetica"), QStringLiteral("Arial"), QStringLiteral("sans-serif")});
    // Drops repeats while keeping each family's first place: a system font of "Segoe UI" stays
    // second, and its later entry goes.
    families.removeDuplicates();
    return families;
}

QFont themeBaseFont(const QStringList& families)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(REM_PX);
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return font;
}

QFont themeFont(const QFont& base, int pixelSize, int cssWeight)
{
    QFont font = base;
    // A size of zero or below keeps the base font's own pixel size.
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    // Out-of-range weights are clamped to 1..1000, so 1200 gives 1000 and 0 gives 1.
    font.setWeight(QFont::Weight(std::clamp(cssWeight, 1, 1000)));
    return font;
}

}  // namespace vlt
