#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <optional>

#include "Utf8Validation.h"

namespace vlt {

// Turns bytes arriving in pieces into text, refusing anything that is not strict UTF-8 at the
// piece where it shows. The text is exactly what was stored: a byte-order mark stays as U+FEFF.
class StrictUtf8Decoder {
public:
    // Room for the text of `bytes` bytes, when the size is known beforehand.
    void reserve(qsizetype bytes) { text_.reserve(bytes + 1); }  // one more for a cut character
    // False, and nothing more is taken, once the bytes stop being UTF-8.
    bool feed(QByteArrayView bytes);
    // The whole text, or nothing when the bytes were not UTF-8 or stopped inside a character.
    std::optional<QString> finish();

private:
    Utf8Validator validator_;
    QStringDecoder decoder_{QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom};
    QString text_;
};

}  // namespace vlt
