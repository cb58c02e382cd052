#pragma once

#include <QByteArray>
#include <QString>

#include "ByteSource.h"
#include "ModDocument.h"

namespace vlt {

// The mod file's text, in its one canonical form, as UTF-8: what is written to the file. Never
// fails.
QByteArray serializeModFileUtf8(const ModDocument& document);
// The same text decoded, for where a QString is wanted (the clipboard).
QString serializeModFile(const ModDocument& document);
// The same bytes handed to `write` in pieces of about a MiB, each ending with a whole row, so that
// the whole text is never held; false when `write` stopped it.
bool writeModFileUtf8(const ModDocument& document, const ByteSource::Sink& write);

}  // namespace vlt
