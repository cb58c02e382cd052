#pragma once

#include <QImage>
#include <QStringView>

#include <optional>

namespace vlt::artwork {

// The picture that belongs under a file name such as "package/DIP14.png",
// "RD/cpu_dual.png", "favicon.png" or "icons/128x128@2x.png"; nothing for a name the
// program has no picture for.
std::optional<QImage> drawArtwork(QStringView fileName);

}  // namespace vlt::artwork
