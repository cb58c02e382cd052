/*
 * Measures, joins and decodes a text held as UTF-8 pieces, and decodes bytes so that leading
 * byte-order marks survive as U+FEFF.
 */
#include "Utf8Text.h"

namespace vlt {

namespace {

constexpr QByteArrayView BYTE_ORDER_MARK("\xEF\xBB\xBF");

}  // namespace

qsizetype Utf8Text::size() const
{
    qsizetype total = 0;
    for (const QByteArray& piece : pieces)
        total += piece.size();
    return total;
}

QString Utf8Text::toString() const
{
    // A single piece decodes directly, without a joined copy.
    if (pieces.size() == 1)
        return decodeUtf8(pieces.front());
    QByteArray whole;
    whole.reserve(size());
    for (const QByteArray& piece : pieces)
        whole.append(piece);
    return decodeUtf8(whole);
}

Utf8Text Utf8Text::fromString(QStringView text)
{
    return Utf8Text{{text.toUtf8()}};
}

QString decodeUtf8(QByteArrayView bytes)
{
    if (!bytes.startsWith(BYTE_ORDER_MARK))
        return QString::fromUtf8(bytes);
    // QString::fromUtf8 drops a mark at the start; the marks are kept, then the rest decoded.
    qsizetype marks = 0;
    // Counts back-to-back marks: for two marks then "ab", marks ends at 2 and the result is two
    // U+FEFF then "ab".
    while (bytes.sliced(marks * BYTE_ORDER_MARK.size()).startsWith(BYTE_ORDER_MARK))
        ++marks;
    return QString(marks, QChar(0xFEFF)) + QString::fromUtf8(bytes.sliced(marks * BYTE_ORDER_MARK.size()));
}

}  // namespace vlt
