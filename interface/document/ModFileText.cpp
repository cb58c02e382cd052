/*
 * Screens a mod file's text before it is read. Empty text and text with too many lines are refused
 * cheaply, before any parsing. After that the reader either builds a document or hands the rows to
 * a visitor, and a text it rejects gets the invalid-mod message.
 */
#include "ModFileText.h"

#include "ModFileReader.h"
#include "NumberFormat.h"

#include <cstring>

namespace vlt {

QString tooManyRowsMessage(qsizetype maxRows)
{
    return QStringLiteral("This mod file has more than %1 rows.").arg(groupThousands(static_cast<double>(maxRows)));
}

qsizetype countModFileLines(const Utf8Text& text, qsizetype maxLines)
{
    // The count starts at 1 because text without a line feed is still one line; each feed adds
    // one, so "a\nb" counts 2 and "a\n" counts 2 as well.
    qsizetype lines = 1;
    for (const QByteArray& piece : text.pieces) {
        const char* const end = piece.constData() + piece.size();
        // The lines <= maxLines guard ends the search once the count reaches maxLines + 1, and it
        // also keeps later pieces from being searched.
        for (const char* c = piece.constData(); lines <= maxLines; ++lines, ++c) {
            c = static_cast<const char*>(std::memchr(c, '\n', std::size_t(end - c)));
            if (c == nullptr)
                break;
        }
    }
    return lines;
}

namespace {

// Why `text` is refused before a line of it is read, or nothing.
std::optional<LoadFailed> refusalUnread(const Utf8Text& text, qsizetype maxRows)
{
    if (text.isEmpty())
        return LoadFailed{QString::fromUtf16(EMPTY_FILE_MESSAGE)};
    // A count that stops at maxRows + 1 is enough to tell that the ceiling has been passed.
    if (countModFileLines(text, maxRows) > maxRows)
        return LoadFailed{tooManyRowsMessage(maxRows)};
    return std::nullopt;
}

LoadFailed notAMod()
{
    return LoadFailed{QString::fromUtf16(INVALID_MOD_MESSAGE)};
}

}  // namespace

std::variant<ModDocument, LoadFailed> readModText(Utf8Text text, qsizetype maxRows)
{
    if (std::optional<LoadFailed> refusal = refusalUnread(text, maxRows))
        return std::move(*refusal);
    if (auto document = parseModFile(std::move(text)))
        return std::move(*document);
    return notAMod();
}

std::optional<LoadFailed> visitModText(Utf8Text text, ModRowVisitor& visitor, qsizetype maxRows)
{
    if (std::optional<LoadFailed> refusal = refusalUnread(text, maxRows))
        return refusal;
    if (!visitModFile(std::move(text), visitor))
        return notAMod();
    return std::nullopt;
}

}  // namespace vlt
