#pragma once

#include <functional>

#include "ByteSource.h"
#include "RecoveryCopyFile.h"

namespace vlt {

// Writes a recovery copy (see RecoveryCopyFile) to the new, empty file open for reading and
// writing as `fd`, its text written as `text` makes it, a piece at a time, so that the whole text
// is never held. The text's length and the checksum are known only once the text is written: the
// header goes first with room for them, and is written again at the end, the checksum taken over
// the text as it was written, read back. `text` is let go as soon as it has made its bytes.
// `carryOn` is asked between pieces; once it answers false the writing stops with ECANCELED.
// Answers 0, or the error number (or WROTE_NOTHING, see FileWriting). copy.text is not looked at.
int writeRecoveryCopy(int fd, const RecoveryCopyFile& copy, ByteSource text, const std::function<bool()>& carryOn);

}  // namespace vlt
