#pragma once

#include "ByteSource.h"

#include "ModDocument.h"

namespace vlt {

// The file bytes of `document` as it stands now (the writer's text, in UTF-8), made later, in
// pieces, on whichever thread asks for them. The document value is copied with its lists shared,
// not copied, so taking the snapshot costs next to nothing; a change made to the document
// meanwhile copies what it changes. Whoever asks should let it go right after, on the same thread.
ByteSource modFileSnapshot(const ModDocument& document);

}  // namespace vlt
