#pragma once

#include <QString>

#include "ModDocument.h"

namespace vlt {

// The mod file's text, in its one canonical form. Never fails.
QString serializeModFile(const ModDocument& document);

}  // namespace vlt
