#include "ModFileText.h"

#include "ModFileReader.h"
#include "NumberFormat.h"

namespace vlt {

QString tooManyRowsMessage(qsizetype maxRows)
{
    return QStringLiteral("This mod file has more than %1 rows.").arg(groupThousands(static_cast<double>(maxRows)));
}

qsizetype countModFileLines(QStringView text, qsizetype maxLines)
{
    qsizetype lines = 1;
    for (qsizetype feed = text.indexOf(u'\n'); feed >= 0 && lines <= maxLines; feed = text.indexOf(u'\n', feed + 1))
        ++lines;
    return lines;
}

std::variant<ModDocument, LoadFailed> readModText(const QString& text, qsizetype maxRows)
{
    if (text.isEmpty())
        return LoadFailed{QString::fromUtf16(EMPTY_FILE_MESSAGE)};
    // Counted before the text is split: a file of nothing but line feeds would otherwise
    // cost many times its size before any row is read, wherever those lines stand.
    if (countModFileLines(text, maxRows) > maxRows)
        return LoadFailed{tooManyRowsMessage(maxRows)};
    if (auto document = parseModFile(splitAtLineFeeds(text)))
        return std::move(*document);
    return LoadFailed{QString::fromUtf16(INVALID_MOD_MESSAGE)};
}

}  // namespace vlt
