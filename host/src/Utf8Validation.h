#pragma once

#include <QByteArrayView>

namespace vlt {

// Strict UTF-8: overlong forms, surrogates (U+D800..U+DFFF), code points above U+10FFFF,
// stray continuation bytes and sequences cut short are all invalid. One pass, no allocation.
bool isValidUtf8(QByteArrayView bytes);

}  // namespace vlt
