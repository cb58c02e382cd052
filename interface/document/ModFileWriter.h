#pragma once

#include <QByteArray>
#include <QString>

#include "ModDocument.h"

namespace vlt {

// The mod file's text, in its one canonical form. Never fails.
QString serializeModFile(const ModDocument& document);
// The same text in UTF-8, exactly serializeModFile(document).toUtf8(), made without the UTF-16
// text: what is written to the file.
QByteArray serializeModFileUtf8(const ModDocument& document);

}  // namespace vlt
