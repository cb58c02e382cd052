#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace vlt {

// A file's text as strict UTF-8, in pieces that each end with a line feed (all but the last),
// so that every line lies whole in one piece. A reader that goes through the lines in order can
// let each piece go once it is past it: the whole text need never be held beside what is read
// from it, nor ever as UTF-16.
struct Utf8Text {
    QList<QByteArray> pieces;

    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    // The whole text, exactly as stored: a byte-order mark stays as U+FEFF.
    QString toString() const;

    // `text` as one piece.
    static Utf8Text fromString(QStringView text);

    friend bool operator==(const Utf8Text&, const Utf8Text&) = default;
};

// The text of `bytes`, which are UTF-8, exactly as they stand: unlike QString::fromUtf8, a
// byte-order mark at the start stays as U+FEFF.
QString decodeUtf8(QByteArrayView bytes);

}  // namespace vlt
