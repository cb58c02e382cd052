#pragma once

#include <QString>

namespace vlt {

// Whether a link may be handed to the system's handler: the whole address must be a web,
// mail or telephone address whose first part after the scheme is an ASCII word character,
// with at least one character after that. Everything else is refused.
bool isOpenableExternalLink(const QString& address);

}  // namespace vlt
