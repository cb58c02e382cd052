#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace vlt {

// Rewrites a TrueType/OpenType font file so that it registers under another family name
// and, when given, another weight class (OS/2 usWeightClass, 1..1000). The names that identify
// the face (unique identifier, full name, PostScript names) say the new family in place of the
// old one; notices such as the copyright and the licence stay. The font's outlines and every
// other table stay as they are. Nothing when the bytes are not a well-formed font.
std::optional<QByteArray> patchFontFace(const QByteArray& font, const QString& family, std::optional<int> weightClass);

}  // namespace vlt
