#include "ModHeaderParser.h"

#include <array>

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

struct FieldMatch {
    QStringView value;
    qsizetype end = 0;  // index just after the closing bracket
};

// A field starting at the "[" at `open`, or nothing. Each scan stops at the next
// character that cannot continue it, which is at the latest the next bracket, so
// trying every "[" in turn stays linear in the line's length.
std::optional<FieldMatch> matchFieldAt(QStringView line, qsizetype open)
{
    const qsizetype size = line.size();
    qsizetype i = open + 1;
    while (i < size && isLabelCharacter(line[i].unicode()))
        ++i;
    if (i == open + 1)
        return std::nullopt;
    if (i + 1 >= size || line[i] != u':' || line[i + 1] != u' ')
        return std::nullopt;
    i += 2;
    const qsizetype valueBegin = i;
    while (i < size && !isBracket(line[i].unicode()))
        ++i;
    if (i == valueBegin || i == size || line[i] != u']')
        return std::nullopt;
    return FieldMatch{line.sliced(valueBegin, i - valueBegin), i + 1};
}

}  // namespace

std::optional<ModMeta> parseModHeader(QStringView line)
{
    std::array<QStringView, HEADER_FIELD_COUNT> values;
    int found = 0;
    qsizetype from = 0;
    while (found < HEADER_FIELD_COUNT) {
        const qsizetype open = line.indexOf(u'[', from);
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
    meta.author = values[0].toString();
    meta.name = values[1].toString();
    meta.version = values[2].toString();
    meta.gameVersion = values[3].toString();
    meta.toolVersion = values[4].toString();
    return meta;
}

}  // namespace vlt
