#include "ModFileSnapshot.h"

#include "ModFileWriter.h"

namespace vlt {

std::function<QByteArray()> modFileSnapshot(const ModDocument& document)
{
    return [document] { return serializeModFileUtf8(document); };
}

}  // namespace vlt
