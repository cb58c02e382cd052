/*
 * Wraps a copy of the document in a ByteSource that runs the writer when read.
 */
#include "ModFileSnapshot.h"

#include "ModFileWriter.h"

namespace vlt {

ByteSource modFileSnapshot(const ModDocument& document)
{
    return ByteSource([document](const ByteSource::Sink& write) { return writeModFileUtf8(document, write); });
}

}  // namespace vlt
