#pragma once

#include <QByteArray>
#include <functional>

#include "ModDocument.h"

namespace vlt {

// The file bytes of `document` as it stands now (the writer's text, in UTF-8), made later, on
// whichever thread calls the result. The document value is copied with its lists shared, not
// copied, so taking the snapshot costs next to nothing; a change made to the document meanwhile
// copies what it changes. Whoever calls it should let it go right after, on the same thread.
std::function<QByteArray()> modFileSnapshot(const ModDocument& document);

}  // namespace vlt
