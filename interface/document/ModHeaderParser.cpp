#include "ModHeaderParser.h"

#include <array>

#include "RowFieldCursor.h"
#include "Utf8Text.h"

namespace vlt {

namespace {

constexpr int HEADER_FIELD_COUNT = 5;

bool isLabelCharacter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'|' ||
           c == u' ';
}

bool isBracket(char16_t c)
{
    return c == u'[' || c == u']';
}

template <typename View>
struct FieldMatch {
    View value;
    qsizetype end = 0;  // index just after the closing bracket
};

// A field starting at the "[" at `open`, or nothing. Each scan stops at the next
// character that cannot continue it, which is at the latest the next bracket, so
// trying every "[" in turn stays linear in the line's length.
template <typename View>
std::optional<FieldMatch<View>> matchFieldAt(View line, qsizetype open)
{
    const auto* const units = codeUnits(line);
    const qsizetype size = line.size();
    qsizetype i = open + 1;
    while (i < size && isLabelCharacter(static_cast<char16_t>(units[i])))
        ++i;
    if (i == open + 1)
        return std::nullopt;
    if (i + 1 >= size || units[i] != ':' || units[i + 1] != ' ')
        return std::nullopt;
    i += 2;
    const qsizetype valueBegin = i;
    while (i < size && !isBracket(static_cast<char16_t>(units[i])))
        ++i;
    if (i == valueBegin || i == size || units[i] != ']')
        return std::nullopt;
    return FieldMatch<View>{line.sliced(valueBegin, i - valueBegin), i + 1};
}

// The first "[" from `from` on, or -1.
template <typename View>
qsizetype findOpeningBracket(View line, qsizetype from)
{
    const auto* const units = codeUnits(line);
    for (qsizetype i = from; i < line.size(); ++i) {
        if (units[i] == '[')
            return i;
    }
    return -1;
}

QString textOf(QStringView text)
{
    return text.toString();
}

QString textOf(QByteArrayView text)
{
    return decodeUtf8(text);
}

template <typename View>
std::optional<ModMeta> readHeader(View line)
{
    std::array<View, HEADER_FIELD_COUNT> values;
    int found = 0;
    qsizetype from = 0;
    while (found < HEADER_FIELD_COUNT) {
        const qsizetype open = findOpeningBracket(line, from);
        if (open < 0)
            break;
        if (const auto field = matchFieldAt(line, open)) {
            values[static_cast<std::size_t>(found++)] = field->value;
            from = field->end;
        } else {
            from = open + 1;
        }
    }
    if (found < HEADER_FIELD_COUNT)
        return std::nullopt;

    ModMeta meta;
    meta.author = textOf(values[0]);
    meta.name = textOf(values[1]);
    meta.version = textOf(values[2]);
    meta.gameVersion = textOf(values[3]);
    meta.toolVersion = textOf(values[4]);
    return meta;
}

}  // namespace

std::optional<ModMeta> parseModHeader(QStringView line)
{
    return readHeader(line);
}

std::optional<ModMeta> parseModHeader(QByteArrayView line)
{
    return readHeader(line);
}

}  // namespace vlt
