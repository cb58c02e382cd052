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
    qsizetype lines = 1;
    for (const QByteArray& piece : text.pieces) {
        const char* const end = piece.constData() + piece.size();
        for (const char* c = piece.constData(); lines <= maxLines; ++lines, ++c) {
            c = static_cast<const char*>(std::memchr(c, '\n', std::size_t(end - c)));
            if (c == nullptr)
                break;
        }
    }
    return lines;
}

std::variant<ModDocument, LoadFailed> readModText(Utf8Text text, qsizetype maxRows)
{
    if (text.isEmpty())
        return LoadFailed{QString::fromUtf16(EMPTY_FILE_MESSAGE)};
    const qsizetype lines = countModFileLines(text, maxRows);
    if (lines > maxRows)
        return LoadFailed{tooManyRowsMessage(maxRows)};
    if (auto document = parseModFile(std::move(text), lines))
        return std::move(*document);
    return LoadFailed{QString::fromUtf16(INVALID_MOD_MESSAGE)};
}

}  // namespace vlt
