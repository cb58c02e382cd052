#include "StrictUtf8Decoder.h"

namespace vlt {

bool StrictUtf8Decoder::feed(QByteArrayView bytes)
{
    if (!validator_.feed(bytes))
        return false;
    // The decoder keeps a character cut at the end of a piece until the next piece completes it.
    text_.append(decoder_.decode(bytes));
    return true;
}

std::optional<QString> StrictUtf8Decoder::finish()
{
    if (!validator_.complete())
        return std::nullopt;
    return std::move(text_);
}

}  // namespace vlt
