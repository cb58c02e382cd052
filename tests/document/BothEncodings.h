#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "DocumentComparison.h"
#include "ModFileReader.h"
#include "Utf8Text.h"

namespace vlt::testing {

// `text`'s UTF-8 cut into pieces after every `linesPerPiece`-th line feed, as the host hands
// over a file's bytes.
inline Utf8Text utf8Pieces(const QString& text, int linesPerPiece)
{
    const QByteArray bytes = text.toUtf8();
    Utf8Text pieces;
    qsizetype start = 0;
    int lines = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && ++lines % linesPerPiece == 0) {
            pieces.pieces.append(bytes.sliced(start, i + 1 - start));
            start = i + 1;
        }
    }
    pieces.pieces.append(bytes.sliced(start));
    return pieces;
}

// Reads `text` as the program reads a file: from its UTF-16, and from its UTF-8 in one piece and
// in pieces of one and of two lines; every reading must come out the same. Gives the first.
inline std::optional<ModDocument> readBothWays(const QString& text)
{
    std::optional<ModDocument> fromUtf16 = parseModFile(splitAtLineFeeds(text));
    if (QString::fromUtf8(text.toUtf8()) != text)
        return fromUtf16;  // lone surrogates: no file holds such a text
    for (int linesPerPiece : {1 << 30, 1, 2}) {
        const std::optional<ModDocument> fromUtf8 = parseModFile(utf8Pieces(text, linesPerPiece));
        EXPECT_EQ(fromUtf8.has_value(), fromUtf16.has_value()) << "pieces of " << linesPerPiece << " lines";
        if (fromUtf8 && fromUtf16) {
            EXPECT_TRUE(sameDocument(*fromUtf8, *fromUtf16)) << "pieces of " << linesPerPiece << " lines";
        }
    }
    return fromUtf16;
}

}  // namespace vlt::testing
