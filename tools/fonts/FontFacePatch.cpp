#include "FontFacePatch.h"

#include <QList>
#include <algorithm>
#include <cstdint>

namespace vlt {

namespace {

constexpr qsizetype OFFSET_TABLE_SIZE = 12;
constexpr qsizetype TABLE_RECORD_SIZE = 16;
constexpr qsizetype NAME_HEADER_SIZE = 6;
constexpr qsizetype NAME_RECORD_SIZE = 12;

// Name IDs that carry the family: family, typographic family, WWS family.
constexpr quint16 FAMILY_NAME_ID = 1;
constexpr quint16 TYPOGRAPHIC_FAMILY_NAME_ID = 16;
constexpr quint16 WWS_FAMILY_NAME_ID = 21;
// Name IDs that name the face with its family in them: the unique identifier, the full name,
// the PostScript name, the Macintosh full name and the PostScript CID name. The PostScript
// names, and the unique identifier that holds one, write the family without spaces.
constexpr quint16 UNIQUE_ID_NAME_ID = 3;
constexpr quint16 FULL_NAME_ID = 4;
constexpr quint16 POSTSCRIPT_NAME_ID = 6;
constexpr quint16 MAC_FULL_NAME_ID = 18;
constexpr quint16 POSTSCRIPT_CID_NAME_ID = 20;
constexpr quint16 WINDOWS_PLATFORM = 3;
constexpr quint16 MACINTOSH_PLATFORM = 1;

quint16 readU16(const QByteArray& bytes, qsizetype at)
{
    return static_cast<quint16>((static_cast<quint8>(bytes[at]) << 8) | static_cast<quint8>(bytes[at + 1]));
}

quint32 readU32(const QByteArray& bytes, qsizetype at)
{
    return (quint32(readU16(bytes, at)) << 16) | readU16(bytes, at + 2);
}

void writeU16(QByteArray& bytes, qsizetype at, quint16 value)
{
    bytes[at] = static_cast<char>(value >> 8);
    bytes[at + 1] = static_cast<char>(value & 0xff);
}

void writeU32(QByteArray& bytes, qsizetype at, quint32 value)
{
    writeU16(bytes, at, static_cast<quint16>(value >> 16));
    writeU16(bytes, at + 2, static_cast<quint16>(value & 0xffff));
}

void appendU16(QByteArray& bytes, quint16 value)
{
    bytes.append(static_cast<char>(value >> 8));
    bytes.append(static_cast<char>(value & 0xff));
}

struct TableLocation {
    qsizetype recordAt = -1;  // where its record sits in the table directory
    qsizetype offset = 0;
    qsizetype length = 0;
};

std::optional<TableLocation> findTable(const QByteArray& font, const char (&tag)[5])
{
    const quint16 count = readU16(font, 4);
    for (quint16 i = 0; i < count; ++i) {
        const qsizetype record = OFFSET_TABLE_SIZE + qsizetype(i) * TABLE_RECORD_SIZE;
        if (font.mid(record, 4) != QByteArrayView(tag, 4))
            continue;
        const qsizetype offset = readU32(font, record + 8);
        const qsizetype length = readU32(font, record + 12);
        if (offset > font.size() || length > font.size() - offset)
            return std::nullopt;
        return TableLocation{record, offset, length};
    }
    return std::nullopt;
}

struct NameEntry {
    quint16 platform;
    quint16 encoding;
    quint16 language;
    quint16 nameId;
    QByteArray text;
};

bool isFamilyName(quint16 nameId)
{
    return nameId == FAMILY_NAME_ID || nameId == TYPOGRAPHIC_FAMILY_NAME_ID || nameId == WWS_FAMILY_NAME_ID;
}

std::optional<QList<NameEntry>> readNames(const QByteArray& font, const TableLocation& table)
{
    if (table.length < NAME_HEADER_SIZE)
        return std::nullopt;
    const quint16 count = readU16(font, table.offset + 2);
    const qsizetype storage = readU16(font, table.offset + 4);
    if (NAME_HEADER_SIZE + qsizetype(count) * NAME_RECORD_SIZE > table.length || storage > table.length)
        return std::nullopt;
    QList<NameEntry> entries;
    entries.reserve(count);
    for (quint16 i = 0; i < count; ++i) {
        const qsizetype record = table.offset + NAME_HEADER_SIZE + qsizetype(i) * NAME_RECORD_SIZE;
        const qsizetype length = readU16(font, record + 8);
        const qsizetype start = storage + readU16(font, record + 10);
        if (start + length > table.length)
            return std::nullopt;
        entries.append({readU16(font, record), readU16(font, record + 2), readU16(font, record + 4),
                        readU16(font, record + 6), font.mid(table.offset + start, length)});
    }
    return entries;
}

QByteArray utf16BigEndian(const QString& text)
{
    QByteArray bytes;
    for (const QChar c : text)
        appendU16(bytes, c.unicode());
    return bytes;
}

QString fromUtf16BigEndian(const QByteArray& bytes)
{
    QString text;
    for (qsizetype at = 0; at + 1 < bytes.size(); at += 2)
        text.append(QChar(readU16(bytes, at)));
    return text;
}

// The text of a name record, where the program can read its encoding: Windows Unicode, or
// Macintosh Roman read as Latin-1 (as every family name here is ASCII).
std::optional<QString> nameText(const NameEntry& entry)
{
    if (entry.platform == WINDOWS_PLATFORM)
        return fromUtf16BigEndian(entry.text);
    if (entry.platform == MACINTOSH_PLATFORM && entry.encoding == 0)
        return QString::fromLatin1(entry.text);
    return std::nullopt;
}

QByteArray encodedLike(const NameEntry& entry, const QString& text)
{
    return entry.platform == WINDOWS_PLATFORM ? utf16BigEndian(text) : text.toLatin1();
}

// The family the font gives itself: the typographic family where there is one, else the family.
QString originalFamily(const QList<NameEntry>& names)
{
    QString family;
    for (const NameEntry& entry : names) {
        if (entry.platform != WINDOWS_PLATFORM || !isFamilyName(entry.nameId) || entry.nameId == WWS_FAMILY_NAME_ID)
            continue;
        if (family.isEmpty() || entry.nameId == TYPOGRAPHIC_FAMILY_NAME_ID)
            family = fromUtf16BigEndian(entry.text);
    }
    return family;
}

// The names that identify the face say the new family wherever they said the old one, so that
// no name the face goes by keeps the family it was renamed from.
void renameFaceNames(QList<NameEntry>& names, const QString& oldFamily, const QString& family)
{
    if (oldFamily.isEmpty())
        return;
    QString compactOld = oldFamily;
    compactOld.remove(u' ');
    QString compactNew = family;
    compactNew.remove(u' ');
    for (NameEntry& entry : names) {
        const bool compact = entry.nameId == UNIQUE_ID_NAME_ID || entry.nameId == POSTSCRIPT_NAME_ID ||
                             entry.nameId == POSTSCRIPT_CID_NAME_ID;
        if (!compact && entry.nameId != FULL_NAME_ID && entry.nameId != MAC_FULL_NAME_ID)
            continue;
        std::optional<QString> text = nameText(entry);
        if (!text)
            continue;
        text->replace(compact ? compactOld : oldFamily, compact ? compactNew : family);
        entry.text = encodedLike(entry, *text);
    }
}

QByteArray buildNameTable(QList<NameEntry> entries)
{
    std::sort(entries.begin(), entries.end(), [](const NameEntry& a, const NameEntry& b) {
        return std::tie(a.platform, a.encoding, a.language, a.nameId) <
               std::tie(b.platform, b.encoding, b.language, b.nameId);
    });
    QByteArray table;
    QByteArray storage;
    appendU16(table, 0);
    appendU16(table, static_cast<quint16>(entries.size()));
    appendU16(table, static_cast<quint16>(NAME_HEADER_SIZE + entries.size() * NAME_RECORD_SIZE));
    for (const NameEntry& entry : entries) {
        appendU16(table, entry.platform);
        appendU16(table, entry.encoding);
        appendU16(table, entry.language);
        appendU16(table, entry.nameId);
        appendU16(table, static_cast<quint16>(entry.text.size()));
        appendU16(table, static_cast<quint16>(storage.size()));
        storage.append(entry.text);
    }
    return table + storage;
}

quint32 tableChecksum(const QByteArray& table)
{
    quint32 sum = 0;
    for (qsizetype at = 0; at < table.size(); at += 4) {
        quint32 word = 0;
        for (qsizetype k = 0; k < 4; ++k)
            word = (word << 8) | (at + k < table.size() ? static_cast<quint8>(table[at + k]) : 0u);
        sum += word;
    }
    return sum;
}

}  // namespace

std::optional<QByteArray> patchFontFace(const QByteArray& font, const QString& family, std::optional<int> weightClass)
{
    if (font.size() < OFFSET_TABLE_SIZE)
        return std::nullopt;
    const quint32 version = readU32(font, 0);
    if (version != 0x00010000u && version != 0x4f54544fu /* OTTO */ && version != 0x74727565u /* true */)
        return std::nullopt;
    const quint16 tableCount = readU16(font, 4);
    if (OFFSET_TABLE_SIZE + qsizetype(tableCount) * TABLE_RECORD_SIZE > font.size())
        return std::nullopt;
    if (family.isEmpty() || family.size() > 200)
        return std::nullopt;

    const auto nameTable = findTable(font, "name");
    if (!nameTable)
        return std::nullopt;
    auto names = readNames(font, *nameTable);
    if (!names)
        return std::nullopt;

    std::optional<qsizetype> weightAt;
    if (weightClass) {
        const auto os2 = findTable(font, "OS/2");
        if (!os2 || os2->length < 6 || *weightClass < 1 || *weightClass > 1000)
            return std::nullopt;
        weightAt = os2->offset + 4;
    }

    renameFaceNames(*names, originalFamily(*names), family);
    // The family names are replaced by one family in the two encodings every loader reads.
    names->removeIf([](const NameEntry& entry) { return isFamilyName(entry.nameId); });
    for (const quint16 nameId : {FAMILY_NAME_ID, TYPOGRAPHIC_FAMILY_NAME_ID}) {
        names->append({3, 1, 0x409, nameId, utf16BigEndian(family)});
        names->append({1, 0, 0, nameId, family.toLatin1()});
    }
    const QByteArray newName = buildNameTable(*names);

    // The new name table goes at the end, four-byte aligned; the old one stays unused. The
    // result is allocated at its final size: the font database keeps it for good.
    const auto aligned = [](qsizetype size) { return (size + 3) / 4 * 4; };
    const qsizetype newOffset = aligned(font.size());
    QByteArray patched;
    patched.reserve(newOffset + aligned(newName.size()));
    patched.append(QByteArrayView(font));
    patched.append(newOffset - font.size(), '\0');
    patched.append(newName);
    patched.append(aligned(newName.size()) - newName.size(), '\0');
    if (weightAt)
        writeU16(patched, *weightAt, static_cast<quint16>(*weightClass));
    const quint32 checksum = tableChecksum(newName);
    writeU32(patched, nameTable->recordAt + 4, checksum);
    writeU32(patched, nameTable->recordAt + 8, static_cast<quint32>(newOffset));
    writeU32(patched, nameTable->recordAt + 12, static_cast<quint32>(newName.size()));
    return patched;
}

}  // namespace vlt
