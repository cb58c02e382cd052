#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

#include "FormDraft.h"

namespace vlt {

// A form's draft as one line of ASCII ("form=package&position=3&p.name=14%20pin%20DIP&…"): every
// value percent-encoded UTF-8, a number in full precision, an empty value for an empty field (NaN).
QByteArray formDraftText(const FormDraft& draft);

// The draft the line holds, or nothing when it holds none this program can read back. Keys it does
// not know are passed over.
std::optional<FormDraft> readFormDraftText(QByteArrayView text);

}  // namespace vlt
