#pragma once

#include <QByteArray>
#include <QImage>

namespace vlt {

// Decodes PNG bytes with Qt's own reader alone. Naming the format is not enough for Qt's
// image reader: it still loads every image plugin to ask whether one reads it better.
// A null image when the bytes are not a readable PNG.
QImage decodePng(const QByteArray& bytes);

}  // namespace vlt
