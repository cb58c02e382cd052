/*
 * Builds the application's text fonts. registerShippedFonts loads each shipped Lato file, renames
 * its family and sets its weight, then registers it with the font database. The family name it
 * returns feeds themeFontFamilies, whose list themeBaseFont turns into the base font. themeFont
 * derives sized and weighted copies from that base.
 */
#include "ThemeFonts.h"

#include <QFontDatabase>
#include <array>

#include "AssetSource.h"
#include "FontFacePatch.h"
#include "ThemeMetrics.h"

namespace vlt {

namespace {

// The shipped Lato registers under a family of its own so that the system's Lato faces (if
// any) never stand in for it, and with the weights the program asks for: the bold file at 500
// serves every weight from 500 up.
constexpr char kShippedLatoFamily[] = "Voltaria Lato";

struct ShippedFace {
    const char* path;
    int weight;
};

constexpr std::array<ShippedFace, 5> kShippedFaces = {{
    {"/font/Lato-Thin.ttf", 100},
    {"/font/Lato-Light.ttf", 300},
    {"/font/Lato-Regular.ttf", 400},
    {"/font/Lato-Bold.ttf", 500},
    {"/font/Lato-Italic.ttf", 400},
}};

}  // namespace

FontRegistration registerShippedFonts(const AssetSource& assets)
{
    FontRegistration registration;
    const QString family = QString::fromLatin1(kShippedLatoFamily);
    for (const ShippedFace& face : kShippedFaces) {
        const QString path = QString::fromLatin1(face.path);
        const auto bytes = assets.load(path);
        // A face whose asset cannot be loaded is never patched, so both kinds of failure end up in
        // the same check below.
        const auto patched = bytes ? patchFontFace(*bytes, family, face.weight) : std::nullopt;
        // addApplicationFontFromData returns -1 when it rejects the data. A failed face only
        // records its path and the loop goes on, so the other faces still register.
        if (!patched || QFontDatabase::addApplicationFontFromData(*patched) < 0) {
            registration.missingFiles.append(path);
            continue;
        }
        // The family is set by any face that registers. It stays empty only when all five fail.
        registration.latoFamily = family;
    }
    return registration;
}

QStringList themeFontFamilies(const QString& systemInterfaceFamily, const QString& latoFamily)
{
    QStringList families{QStringLiteral("Raleway")};
    if (!systemInterfaceFamily.isEmpty())
        families.append(systemInterfaceFamily);
    families.append(QStringLiteral("Segoe UI"));
    if (!latoFamily.isEmpty())
        families.append(latoFamily);
    families.append({QStringLiteral("Helvetica"), QStringLiteral("Arial"), QStringLiteral("sans-serif")});
    // removeDuplicates keeps the first occurrence. If the system family is "Segoe UI", it stays
    // second and the later copy is dropped.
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
    // A size of zero or below keeps the base font's pixel size.
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    // QFont weights use the CSS scale, and setWeight takes only 1..1000. For example, 1200 becomes
    // 1000 and 0 becomes 1.
    font.setWeight(QFont::Weight(std::clamp(cssWeight, 1, 1000)));
    return font;
}

}  // namespace vlt
