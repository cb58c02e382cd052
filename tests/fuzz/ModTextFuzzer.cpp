// Feeds arbitrary bytes, up to a mebibyte, along the whole way a loaded file takes: checked
// and decoded as strict UTF-8 in the pieces a read delivers, counted and split into lines,
// read into a document and saved again. Nothing may crash, and along the way:
// - the verdict on the bytes and the text must not depend on where the pieces were cut;
// - the reader must make no more rows than the lines counted before reading;
// - whatever loads must settle after one save.
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ModFileReader.h"
#include "ModFileText.h"
#include "ModFileWriter.h"
#include "StrictUtf8Decoder.h"
#include "Utf8Validation.h"

namespace {

constexpr std::size_t LARGEST_INPUT = std::size_t(1) << 20;

[[noreturn]] void failWith(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// The text of `bytes`, decoded in pieces of `piece` bytes, or nothing when they are not UTF-8.
std::optional<QString> decodeInPieces(QByteArrayView bytes, qsizetype piece)
{
    vlt::StrictUtf8Decoder decoder;
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        if (!decoder.feed(bytes.sliced(at, std::min(piece, bytes.size() - at))))
            return std::nullopt;
    }
    return decoder.finish();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte chooses where the pieces are cut.
    if (size == 0 || size > LARGEST_INPUT)
        return 0;
    const qsizetype piece = 1 + data[0] % 67;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const auto text = decodeInPieces(bytes, piece);
    const auto whole = decodeInPieces(bytes, bytes.size() + 1);
    if (text.has_value() != vlt::isValidUtf8(bytes) || text.has_value() != whole.has_value())
        failWith("the verdict on the bytes depends on where they were cut");
    if (!text)
        return 0;
    if (*text != *whole || text->toUtf8() != bytes)
        failWith("the decoded text is not exactly the bytes");

    const qsizetype lines = vlt::countModFileLines(*text, vlt::MAX_MOD_FILE_ROWS);
    const auto read = vlt::readModText(*text);
    const auto* document = std::get_if<vlt::ModDocument>(&read);
    if (!document)
        return 0;
    if (document->packages.size() + document->researchOrEmpty().size() > lines)
        failWith("the reader made more rows than the text has lines");

    const QString saved = vlt::serializeModFile(*document);
    const auto reread = vlt::readModText(saved);
    if (const auto* again = std::get_if<vlt::ModDocument>(&reread)) {
        if (vlt::serializeModFile(*again) != saved)
            failWith("saving a reread mod changed its file");
    }
    return 0;
}
