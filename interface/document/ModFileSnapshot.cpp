#include "ModFileSnapshot.h"

#include "ModFileWriter.h"

namespace vlt {

std::function<QByteArray()> modFileSnapshot(const ModDocument& document)
{
    return [document] { return serializeModFile(document).toUtf8(); };
}

}  // namespace vlt
