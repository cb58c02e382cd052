#include "ShippedFonts.h"

#include <QFontDatabase>

#include "AssetSource.h"

namespace vlt {

QStringList ShippedFonts::registerCommonFaces()
{
    return registerFaces({LatoRegular, LatoBold});
}

QStringList ShippedFonts::registerFacesFor(const QFont& font)
{
    QStringList failed;
    if (font.weight() < QFont::Normal && !(tried_[LatoThin] && tried_[LatoLight]))
        failed += registerFaces({LatoThin, LatoLight});
    if (font.italic() && !tried_[LatoItalic])
        failed += registerFaces({LatoItalic});
    return failed;
}

QString ShippedFonts::family() const
{
    return anyRegistered_ ? QString::fromLatin1(SHIPPED_LATO_FAMILY) : QString();
}

QStringList ShippedFonts::registerFaces(std::initializer_list<ShippedFace> faces)
{
    QStringList failed;
    for (const ShippedFace face : faces) {
        if (tried_[face])
            continue;
        tried_[face] = true;
        const QString path = QString::fromLatin1(SHIPPED_FONT_FACES[face].assetKey);
        // The files come renamed to the program's family by the build. The database keeps
        // the bytes for as long as the program runs.
        const auto bytes = assets_.load(path);
        if (!bytes || QFontDatabase::addApplicationFontFromData(*bytes) < 0) {
            failed.append(path);
            continue;
        }
        anyRegistered_ = true;
    }
    return failed;
}

}  // namespace vlt
