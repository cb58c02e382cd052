#pragma once

#include <QByteArray>
#include <QString>

#include "ByteSource.h"
#include "ModDocument.h"

namespace vlt {

// The mod file's text, in its one canonical form. Never fails.
QString serializeModFile(const ModDocument& document);
// The same text in UTF-8, exactly serializeModFile(document).toUtf8(), made without the UTF-16
// text: what is written to the file.
QByteArray serializeModFileUtf8(const ModDocument& document);
// The same bytes handed to `write` in pieces of about a MiB, each ending with a whole row, so that
// the whole text is never held; false when `write` stopped it.
bool writeModFileUtf8(const ModDocument& document, const ByteSource::Sink& write);

}  // namespace vlt
