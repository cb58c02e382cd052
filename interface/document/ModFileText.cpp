#include "ModFileText.h"

#include "ModFileReader.h"

namespace vlt {

namespace {

// Walks a text line by line, a line being what lies between line feeds.
class LineWalk {
public:
    explicit LineWalk(QStringView text) : text_(text) {}

    bool next(QStringView& line)
    {
        if (done_)
            return false;
        const qsizetype feed = text_.indexOf(u'\n', start_);
        if (feed < 0) {
            line = text_.sliced(start_);
            done_ = true;
        } else {
            line = text_.sliced(start_, feed - start_);
            start_ = feed + 1;
        }
        return true;
    }

private:
    QStringView text_;
    qsizetype start_ = 0;
    bool done_ = false;
};

// Counts the rows of a block up to and including the first line that ends with "}".
// Answers whether the block was closed by such a line.
bool countBlock(LineWalk& lines, qsizetype& rows, qsizetype maxRows)
{
    QStringView line;
    while (rows <= maxRows && lines.next(line)) {
        ++rows;
        if (line.endsWith(u'}'))
            return true;
    }
    return false;
}

}  // namespace

QString tooManyRowsMessage(qsizetype maxRows)
{
    // Thousands set apart with spaces: "1 000 000".
    QString digits = QString::number(maxRows);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u' ');
    return QStringLiteral("This mod file has more than %1 rows.").arg(digits);
}

qsizetype countModFileRows(QStringView text, qsizetype maxRows)
{
    LineWalk lines(text);
    QStringView line;
    for (int header = 0; header < 3; ++header) {
        if (!lines.next(line))
            return 0;
    }
    if (line != u"Packages{")
        return 0;
    qsizetype rows = 0;
    if (!countBlock(lines, rows, maxRows) || rows > maxRows)
        return rows;
    if (lines.next(line) && line == u"Research{")
        countBlock(lines, rows, maxRows);
    return rows;
}

std::variant<ModDocument, LoadFailed> readModText(const QString& text, qsizetype maxRows)
{
    if (text.isEmpty())
        return LoadFailed{QString::fromUtf16(EMPTY_FILE_MESSAGE)};
    // Counted before the text is split: a file of nothing but line feeds would otherwise
    // cost many times its size before any row is read.
    if (countModFileRows(text, maxRows) > maxRows)
        return LoadFailed{tooManyRowsMessage(maxRows)};
    if (auto document = parseModFile(splitAtLineFeeds(text)))
        return std::move(*document);
    return LoadFailed{QString::fromUtf16(INVALID_MOD_MESSAGE)};
}

}  // namespace vlt
