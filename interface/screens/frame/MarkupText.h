#pragma once

#include <QString>

namespace vlt {

// Turns a message in which only "<strong>", "</strong>" and "<br>" carry meaning
// into Qt rich text. Every other character, "<" and "&" included, shows as itself.
QString markupToRichText(const QString& markup);

}  // namespace vlt
