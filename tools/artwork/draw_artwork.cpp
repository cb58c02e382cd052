// Build-time generator: paints the program's pictures (package images, research-tree
// images, the page icon and the desktop icons) and writes them as PNG files.
//
// usage: draw_artwork OUTPUT_DIR NAME...
// Each NAME is a file name under OUTPUT_DIR, such as "package/DIP14.png".

#include "ArtworkCatalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: draw_artwork OUTPUT_DIR NAME...\n");
        return 2;
    }
    const QDir outputDir(args[1]);
    for (const QString& name : args.mid(2)) {
        const auto image = vlt::artwork::drawArtwork(name);
        if (!image) {
            std::fprintf(stderr, "draw_artwork: no picture is drawn for %s\n", qUtf8Printable(name));
            return 1;
        }
        const QString path = outputDir.filePath(name);
        if (!QDir().mkpath(QFileInfo(path).path())) {
            std::fprintf(stderr, "draw_artwork: cannot create the folder for %s\n", qUtf8Printable(path));
            return 1;
        }
        QImageWriter writer(path, "png");
        // The PNG writer reads quality as the inverse of effort: 0 packs the file tightest,
        // losslessly.
        writer.setQuality(0);
        if (!writer.write(*image)) {
            std::fprintf(stderr, "draw_artwork: cannot write %s: %s\n", qUtf8Printable(path),
                         qUtf8Printable(writer.errorString()));
            return 1;
        }
    }
    return 0;
}
