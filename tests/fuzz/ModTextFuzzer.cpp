// Feeds arbitrary bytes, up to a mebibyte, along the whole way a loaded file takes: checked as
// strict UTF-8 in the pieces a read delivers, gathered into pieces of whole lines, counted and
// split into lines, read into a document and saved again. Nothing may crash, and along the way:
// - the verdict on the bytes and the text must not depend on where the pieces were cut;
// - the reader must make no more rows than the lines counted before reading;
// - whatever loads must settle after one save.
#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ModFileReader.h"
#include "ModFileText.h"
#include "ModFileWriter.h"
#include "Utf8Validation.h"

namespace {

constexpr std::size_t LARGEST_INPUT = std::size_t(1) << 20;

[[noreturn]] void failWith(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// Whether `bytes`, fed in pieces of `piece` bytes, are strict UTF-8.
bool validInPieces(QByteArrayView bytes, qsizetype piece)
{
    vlt::Utf8Validator validator;
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        if (!validator.feed(bytes.sliced(at, std::min(piece, bytes.size() - at))))
            return false;
    }
    return validator.complete();
}

// `bytes` cut after every `linesPerPiece`-th line feed, as a read gathers them.
vlt::Utf8Text linePieces(QByteArrayView bytes, qsizetype linesPerPiece)
{
    vlt::Utf8Text text;
    qsizetype start = 0;
    qsizetype lines = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && ++lines % linesPerPiece == 0) {
            text.pieces.append(bytes.sliced(start, i + 1 - start).toByteArray());
            start = i + 1;
        }
    }
    text.pieces.append(bytes.sliced(start).toByteArray());
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte chooses where the pieces are cut.
    if (size == 0 || size > LARGEST_INPUT)
        return 0;
    const qsizetype piece = 1 + data[0] % 67;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const bool valid = validInPieces(bytes, piece);
    if (valid != vlt::isValidUtf8(bytes) || valid != validInPieces(bytes, bytes.size() + 1))
        failWith("the verdict on the bytes depends on where they were cut");
    if (!valid)
        return 0;
    const vlt::Utf8Text text = linePieces(bytes, piece);
    if (text.toString().toUtf8() != bytes)
        failWith("the text is not exactly the bytes");

    const qsizetype lines = vlt::countModFileLines(text, vlt::MAX_MOD_FILE_ROWS);
    if (lines != vlt::countModFileLines(vlt::Utf8Text{{bytes.toByteArray()}}, vlt::MAX_MOD_FILE_ROWS))
        failWith("the count of lines depends on where the pieces were cut");
    const auto read = vlt::readModText(text);
    const auto* document = std::get_if<vlt::ModDocument>(&read);
    if (!document)
        return 0;
    if (document->packages.size() + document->researchOrEmpty().size() > lines)
        failWith("the reader made more rows than the text has lines");

    const QByteArray saved = vlt::serializeModFileUtf8(*document);
    const auto reread = vlt::readModText(vlt::Utf8Text{{saved}});
    if (const auto* again = std::get_if<vlt::ModDocument>(&reread)) {
        if (vlt::serializeModFileUtf8(*again) != saved)
            failWith("saving a reread mod changed its file");
    }
    return 0;
}
