#include "StrictUtf8Decoder.h"

namespace vlt {

bool StrictUtf8Decoder::feed(QByteArrayView bytes)
{
    if (!validator_.feed(bytes))
        return false;
    // Decoded straight into the text. The decoder keeps a character cut at the end of a piece
    // until the next piece completes it.
    const qsizetype used = text_.size();
    text_.resize(used + decoder_.requiredSpace(bytes.size()));
    const QChar* end = decoder_.appendToBuffer(text_.data() + used, bytes);
    text_.resize(end - text_.constData());
    return true;
}

std::optional<QString> StrictUtf8Decoder::finish()
{
    if (!validator_.complete())
        return std::nullopt;
    return std::move(text_);
}

}  // namespace vlt
