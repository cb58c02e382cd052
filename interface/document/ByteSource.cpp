/*
 * Gathers every piece into one array, never stopping the making.
 */
#include "ByteSource.h"

namespace vlt {

QByteArray ByteSource::operator()() const
{
    QByteArray bytes;
    writeTo([&bytes](QByteArrayView piece) {
        bytes.append(piece);
        return true;
    });
    return bytes;
}

}  // namespace vlt
