#include "ModFileWriter.h"

#include "ModConstants.h"
#include "NumberText.h"
#include "RecordFields.h"
#include "Utf8Buffer.h"
#include "Utf8Text.h"

namespace vlt {

namespace {

// The usual length of a written number, for a first guess at the text's
// length; the buffer grows if the guess falls short.
constexpr qsizetype NUMBER_LENGTH_ESTIMATE = 6;

void appendNumber(Utf8Buffer& out, double value)
{
    char digits[NUMBER_TEXT_CAPACITY];
    out.appendAscii(digits, writeNumber(value, digits));
}

// A row: every field in file order, each followed by "|" but the last, which ";" ends.
template <typename Record>
void appendRow(Utf8Buffer& out, const Record& record)
{
    static constexpr const auto& FIELDS = RecordFields<Record>::all;
    visitFieldsWhile<FIELDS.size()>([&](auto index) {
        constexpr RecordField<Record> field = FIELDS[index()];
        if constexpr (field.kind == FieldKind::Number)
            appendNumber(out, record.*field.number);
        else
            out.append(record.*field.text);
        out.append(index() + 1 < FIELDS.size() ? u'|' : u';');
        return true;
    });
}

// A first guess at the length of a record's row.
template <typename Record>
qsizetype estimateRowLength(const Record& record)
{
    static constexpr const auto& FIELDS = RecordFields<Record>::all;
    qsizetype length = FIELDS.size();  // the separators
    visitFieldsWhile<FIELDS.size()>([&](auto index) {
        constexpr RecordField<Record> field = FIELDS[index()];
        if constexpr (field.kind == FieldKind::Number)
            length += NUMBER_LENGTH_ESTIMATE;
        else
            length += (record.*field.text).size();
        return true;
    });
    return length;
}

template <typename Record>
void appendBlock(Utf8Buffer& out, QStringView opener, const QList<Record>& records)
{
    if (records.isEmpty())
        return;
    out.append(u'\n');
    out.append(opener);
    for (const Record& record : records) {
        out.append(u'\n');
        appendRow(out, record);
        if (!out.rowDone())
            return;
    }
    out.append(u'}');
}

qsizetype estimateLength(const ModDocument& document)
{
    const ModMeta& meta = document.meta;
    qsizetype length = 200 + meta.author.size() + meta.name.size() + meta.version.size() + meta.gameVersion.size() +
                       meta.toolVersion.size();
    for (const PackageRecord& p : document.packages)
        length += estimateRowLength(p);
    for (const ResearchRecord& r : document.researchOrEmpty())
        length += estimateRowLength(r);
    return length;
}

void appendModFile(const ModDocument& document, Utf8Buffer& out)
{
    const ModMeta& meta = document.meta;

    out.append(u"[Author: ");
    out.append(meta.author);
    out.append(u"][Name: ");
    out.append(meta.name);
    out.append(u"][Mod Version: ");
    out.append(meta.version);
    out.append(u"][Supported Version: ");
    out.append(meta.gameVersion);
    out.append(u"][Tool Version: ");
    out.append(meta.toolVersion);
    out.append(u']');
    out.append(u'\n');
    out.append(GENERATED_BY_LINE);

    appendBlock(out, PACKAGES_OPENER, document.packages);
    appendBlock(out, RESEARCH_OPENER, document.researchOrEmpty());
}

// How much of the text is handed on at once: small enough to stay in the caches' reach, large
// enough that each hand-over costs nothing next to making it.
constexpr qsizetype PIECE_SIZE = 1 << 20;

}  // namespace

QString serializeModFile(const ModDocument& document)
{
    return decodeUtf8(serializeModFileUtf8(document));
}

QByteArray serializeModFileUtf8(const ModDocument& document)
{
    Utf8Buffer out(estimateLength(document));
    appendModFile(document, out);
    return out.take();
}

bool writeModFileUtf8(const ModDocument& document, const ByteSource::Sink& write)
{
    Utf8Buffer out(PIECE_SIZE, write);
    appendModFile(document, out);
    return out.finish();
}

}  // namespace vlt
