#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <array>

#include "ShippedFontFaces.h"

namespace vlt {

class AssetSource;

// The five shipped Lato files, each registered with the application's font database only once
// something needs it: a face costs its decompression and its memory when text first asks for
// it. The build has renamed them to a family of the program's own (see ShippedFontFaces.h).
// Needs a QGuiApplication; UI thread only.
class ShippedFonts {
public:
    explicit ShippedFonts(const AssetSource& assets) : assets_(assets) {}
    ShippedFonts(const ShippedFonts&) = delete;
    ShippedFonts& operator=(const ShippedFonts&) = delete;

    // Registers the upright regular and bold files, all the screens draw at first. Answers the
    // asset paths that could not be loaded or registered.
    QStringList registerCommonFaces();
    // Registers what `font` may draw with and is not there yet: the thin and light files for
    // weights below 400, the italic file for italic text. Answers the paths that failed.
    QStringList registerFacesFor(const QFont& font);

    // The family that asks for the shipped Lato; empty while no file is registered.
    QString family() const;

private:
    QStringList registerFaces(std::initializer_list<ShippedFace> faces);

    const AssetSource& assets_;
    std::array<bool, ShippedFaceCount> tried_{};
    bool anyRegistered_ = false;
};

}  // namespace vlt
