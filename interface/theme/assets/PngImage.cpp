/*
 * Decodes PNG bytes from an in-memory read-only buffer through a reader fixed to the png format,
 * with detection turned off.
 */
#include "PngImage.h"

#include <QBuffer>
#include <QImageReader>

namespace vlt {

QImage decodePng(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace vlt
