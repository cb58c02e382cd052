#pragma once

#include <QByteArrayView>

namespace vlt {

// Strict UTF-8, checked as the bytes arrive, in pieces cut anywhere (even inside a
// character): overlong forms, surrogates (U+D800..U+DFFF), code points above U+10FFFF,
// stray continuation bytes and sequences cut short are all invalid. No allocation.
class Utf8Validator {
public:
    // False from the piece holding the first byte that cannot be well-formed UTF-8 on.
    bool feed(QByteArrayView bytes);
    // Whether everything fed so far is well formed and ends on a whole character.
    bool complete() const { return valid_ && needed_ == 0; }

private:
    bool valid_ = true;
    int needed_ = 0;  // continuation bytes still to come for the current character
    // The range of the next continuation byte: only the second byte of a character is narrower.
    unsigned char low_ = 0x80;
    unsigned char high_ = 0xBF;
};

// The whole of `bytes` at once.
bool isValidUtf8(QByteArrayView bytes);

}  // namespace vlt
