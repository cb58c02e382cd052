#include "PackageName.h"

#include "ModConstants.h"

namespace vlt {

namespace {

bool isAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool isNamePartCharacter(char16_t c)
{
    return (c >= 0x21 && c <= 0x5F) || (c >= 0x61 && c <= 0x7A);
}

// " pin " with the three letters in any case, at `at`.
bool hasPinWordAt(QStringView name, qsizetype at)
{
    if (at + 5 > name.size())
        return false;
    // Setting bit 5 folds only "P", "I", "N" onto "p", "i", "n"; no other UTF-16 unit lands there.
    const auto lower = [&](qsizetype i) { return static_cast<char16_t>(name[at + i].unicode() | 0x20); };
    return name[at] == u' ' && lower(1) == u'p' && lower(2) == u'i' && lower(3) == u'n' && name[at + 4] == u' ';
}

int clampedPinCount(QStringView digits)
{
    int value = 0;
    for (const QChar digit : digits) {
        value = value * 10 + (digit.unicode() - u'0');
        if (value > MAX_PIN_COUNT)
            return MAX_PIN_COUNT;
    }
    return value < MIN_PIN_COUNT ? MIN_PIN_COUNT : value;
}

QString packageTypeOf(QStringView part)
{
    for (const QStringView known : {QStringView(u"DIP"), QStringView(u"PLCC"), QStringView(u"PGA")}) {
        if (part == known)
            return known.toString();
    }
    return QStringLiteral("Custom");
}

}  // namespace

std::optional<PackageNameParts> parsePackageName(QStringView name)
{
    // Every start inside one run of digits leads to the same end of the run, so
    // it is enough to try each run once, from its first digit: linear overall.
    const qsizetype size = name.size();
    qsizetype i = 0;
    while (i < size) {
        if (!isAsciiDigit(name[i].unicode())) {
            ++i;
            continue;
        }
        const qsizetype digitsBegin = i;
        while (i < size && isAsciiDigit(name[i].unicode()))
            ++i;
        const qsizetype partBegin = i + 5;
        if (!hasPinWordAt(name, i) || partBegin >= size || !isNamePartCharacter(name[partBegin].unicode()))
            continue;
        qsizetype partEnd = partBegin;
        while (partEnd < size && partEnd - partBegin < MAX_PACKAGE_NAME_LENGTH &&
               isNamePartCharacter(name[partEnd].unicode()))
            ++partEnd;
        PackageNameParts parts;
        parts.packageName = name.sliced(partBegin, partEnd - partBegin).toString();
        parts.packageType = packageTypeOf(parts.packageName);
        parts.numPins = clampedPinCount(name.sliced(digitsBegin, i - digitsBegin));
        return parts;
    }
    return std::nullopt;
}

}  // namespace vlt
