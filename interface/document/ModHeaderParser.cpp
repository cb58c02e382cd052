#include "ModHeaderParser.h"

#include <array>

#include "Utf8Text.h"

namespace vlt {

namespace {

constexpr int HEADER_FIELD_COUNT = 5;

bool isLabelCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '|' ||
           c == ' ';
}

bool isBracket(char c)
{
    return c == '[' || c == ']';
}

struct FieldMatch {
    QByteArrayView value;
    qsizetype end = 0;  // index just after the closing bracket
};

// A field starting at the "[" at `open`, or nothing. Each scan stops at the next
// character that cannot continue it, which is at the latest the next bracket, so
// trying every "[" in turn stays linear in the line's length.
std::optional<FieldMatch> matchFieldAt(QByteArrayView line, qsizetype open)
{
    const char* const units = line.data();
    const qsizetype size = line.size();
    qsizetype i = open + 1;
    while (i < size && isLabelCharacter(units[i]))
        ++i;
    if (i == open + 1)
        return std::nullopt;
    if (i + 1 >= size || units[i] != ':' || units[i + 1] != ' ')
        return std::nullopt;
    i += 2;
    const qsizetype valueBegin = i;
    while (i < size && !isBracket(units[i]))
        ++i;
    if (i == valueBegin || i == size || units[i] != ']')
        return std::nullopt;
    return FieldMatch{line.sliced(valueBegin, i - valueBegin), i + 1};
}

// The first "[" from `from` on, or -1.
qsizetype findOpeningBracket(QByteArrayView line, qsizetype from)
{
    return line.indexOf('[', from);
}

}  // namespace

std::optional<ModMeta> parseModHeader(QByteArrayView line)
{
    std::array<QByteArrayView, HEADER_FIELD_COUNT> values;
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
    meta.author = decodeUtf8(values[0]);
    meta.name = decodeUtf8(values[1]);
    meta.version = decodeUtf8(values[2]);
    meta.gameVersion = decodeUtf8(values[3]);
    meta.toolVersion = decodeUtf8(values[4]);
    return meta;
}

}  // namespace vlt
