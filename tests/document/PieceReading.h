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

// Reads `text` as the program reads a file, from its UTF-8: in one piece, and in pieces of one
// and of two lines; every reading must come out the same. Gives the first.
inline std::optional<ModDocument> readInPieces(const QString& text)
{
    std::optional<ModDocument> whole = parseModFile(utf8Pieces(text, 1 << 30));
    for (int linesPerPiece : {1, 2}) {
        const std::optional<ModDocument> inPieces = parseModFile(utf8Pieces(text, linesPerPiece));
        EXPECT_EQ(inPieces.has_value(), whole.has_value()) << "pieces of " << linesPerPiece << " lines";
        if (inPieces && whole) {
            EXPECT_TRUE(sameDocument(*inPieces, *whole)) << "pieces of " << linesPerPiece << " lines";
        }
    }
    return whole;
}

}  // namespace vlt::testing
