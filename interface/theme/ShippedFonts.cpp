/*
 * Registers the bundled Lato faces with Qt's font database on demand, each under one shared family
 * name with a set weight. registerCommonFaces() loads the regular and bold faces.
 * registerFacesFor() adds thin and light for a lighter font and italic for an italic one. Each
 * face is tried at most once, whether it loads or not, and the path of every face that fails is
 * returned to the caller. family() names the family only once some face has registered.
 */
#include "ShippedFonts.h"

#include <QFontDatabase>

#include "AssetSource.h"
#include "FontFacePatch.h"

namespace vlt {

namespace {

// Its own family name keeps the system's Lato faces (if any) from standing in for it.
constexpr char kShippedLatoFamily[] = "Voltaria Lato";

struct FaceFile {
    const char* path;
    int weight;
};

constexpr std::array<FaceFile, 5> kFaceFiles = {{
    {"/font/Lato-Thin.ttf", 100},
    {"/font/Lato-Light.ttf", 300},
    {"/font/Lato-Regular.ttf", 400},
    {"/font/Lato-Bold.ttf", 500},
    {"/font/Lato-Italic.ttf", 400},
}};

}  // namespace

QStringList ShippedFonts::registerCommonFaces()
{
    return registerFaces({Regular, Bold});
}

QStringList ShippedFonts::registerFacesFor(const QFont& font)
{
    QStringList failed;
    // Thin and Light are loaded together for any weight below Normal.
    if (font.weight() < QFont::Normal && !(tried_[Thin] && tried_[Light]))
        failed += registerFaces({Thin, Light});
    if (font.italic() && !tried_[Italic])
        failed += registerFaces({Italic});
    return failed;
}

QString ShippedFonts::family() const
{
    return anyRegistered_ ? QString::fromLatin1(kShippedLatoFamily) : QString();
}

QStringList ShippedFonts::registerFaces(std::initializer_list<Face> faces)
{
    QStringList failed;
    const QString family = QString::fromLatin1(kShippedLatoFamily);
    for (const Face face : faces) {
        if (tried_[face])
            continue;
        // The face is marked before loading, so a failing face is not retried on later calls.
        tried_[face] = true;
        const QString path = QString::fromLatin1(kFaceFiles[face].path);
        std::optional<QByteArray> patched;
        if (const auto bytes = assets_.load(path))
            patched = patchFontFace(*bytes, family, kFaceFiles[face].weight);
        // The database keeps the bytes for as long as the program runs.
        if (!patched || QFontDatabase::addApplicationFontFromData(*patched) < 0) {
            // A missing file, a patch that yields nothing and a font the database rejects all
            // count as failures.
            failed.append(path);
            continue;
        }
        anyRegistered_ = true;
    }
    return failed;
}

}  // namespace vlt
