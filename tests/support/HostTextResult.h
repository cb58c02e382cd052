#pragma once

#include <QString>

#include "HostOperations.h"

namespace vlt::test {

// A read's answer as one text, for comparing with what a test expects.
inline HostResult<QString> textOf(HostResult<Utf8Text> result)
{
    if (auto* failure = std::get_if<HostFailure>(&result))
        return std::move(*failure);
    return std::get<Utf8Text>(result).toString();
}

// A scripted text as the host answers it: its UTF-8 bytes.
inline HostResult<Utf8Text> utf8Of(HostResult<QString> result)
{
    if (auto* failure = std::get_if<HostFailure>(&result))
        return std::move(*failure);
    return Utf8Text::fromString(std::get<QString>(result));
}

}  // namespace vlt::test
