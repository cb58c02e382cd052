// Build-time generator: renames one shipped Lato face to the program's own family and sets
// its weight class, so that the program registers the file as it is, with no work at start.
//
// usage: patch_font INPUT.ttf OUTPUT.ttf ASSET_KEY
// ASSET_KEY names the face in the program's table ("/font/Lato-Bold.ttf").

#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdio>

#include "FontFacePatch.h"
#include "ShippedFontFaces.h"

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: patch_font INPUT.ttf OUTPUT.ttf ASSET_KEY\n");
        return 2;
    }
    const std::string_view key = argv[3];
    const auto face = std::find_if(vlt::SHIPPED_FONT_FACES.begin(), vlt::SHIPPED_FONT_FACES.end(),
                                   [key](const vlt::ShippedFontFace& entry) { return entry.assetKey == key; });
    if (face == vlt::SHIPPED_FONT_FACES.end()) {
        std::fprintf(stderr, "patch_font: %s is not a shipped face\n", argv[3]);
        return 1;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "patch_font: cannot read %s\n", argv[1]);
        return 1;
    }
    const auto patched =
        vlt::patchFontFace(input.readAll(), QString::fromLatin1(vlt::SHIPPED_LATO_FAMILY), face->weightClass);
    if (!patched) {
        std::fprintf(stderr, "patch_font: %s is not a font file this tool can rename\n", argv[1]);
        return 1;
    }
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) || output.write(*patched) != patched->size() ||
        !output.flush()) {
        std::fprintf(stderr, "patch_font: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
