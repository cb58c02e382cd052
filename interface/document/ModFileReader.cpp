#include "ModFileReader.h"

#include "ModConstants.h"
#include "ModHeaderParser.h"
#include "NumberConversion.h"
#include "RecordFields.h"
#include "RowFieldCursor.h"
#include "ShortTextCache.h"

namespace vlt {

namespace {

bool closesBlock(QStringView line)
{
    return !line.isEmpty() && line.back() == u'}';
}

// Index of the first line from `first` on whose last character is "}", or the
// number of lines when none is.
qsizetype findClosingLine(const QList<QStringView>& lines, qsizetype first)
{
    for (qsizetype i = first; i < lines.size(); ++i) {
        if (closesBlock(lines[i]))
            return i;
    }
    return lines.size();
}

// Reads rows into records: a row sets the fields it has, in file order, and
// the fields it leaves out get the reader's defaults. `OwnText` gives the value
// of a text field whose values do not repeat among rows (a name).
template <typename Record, typename OwnText>
class RowReader {
public:
    explicit RowReader(OwnText ownText) : ownText_(std::move(ownText)) {}

    void read(QStringView row, Record& record)
    {
        RowFieldCursor fields(row);
        const std::size_t filled =
            visitFieldsWhile<FIELDS.size()>([&](auto index) { return readField<index()>(fields, record); });
        if (filled < FIELDS.size())
            completeFromDefaults(record, filled);
    }

private:
    static constexpr const auto& FIELDS = RecordFields<Record>::all;

    // Fills field `index` from the row; false when the row has no more fields.
    template <std::size_t index>
    bool readField(RowFieldCursor& fields, Record& record)
    {
        constexpr RecordField<Record> field = FIELDS[index];
        if constexpr (field.kind == FieldKind::Number) {
            return fields.nextNumber(record.*field.number);
        } else {
            QStringView s;
            if (!fields.next(s))
                return false;
            if constexpr (field.values == TextValues::Repeated)
                record.*field.text = caches_[index].take(s);
            else
                record.*field.text = ownText_(s);
            return true;
        }
    }

    // Gives the fields from `firstMissing` on their reader defaults.
    void completeFromDefaults(Record& record, std::size_t firstMissing) const
    {
        for (std::size_t i = firstMissing; i < FIELDS.size(); ++i)
            copyField(FIELDS[i], defaults_, record);
    }

    // One cache per field, started with the field's default; only the
    // repeating text fields use theirs.
    static std::array<ShortTextCache, FIELDS.size()> makeCaches(const Record& defaults)
    {
        return [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            return std::array<ShortTextCache, FIELDS.size()>{
                ShortTextCache(FIELDS[I].text != nullptr ? defaults.*FIELDS[I].text : QString())...};
        }
        (std::make_index_sequence<FIELDS.size()>{});
    }

    OwnText ownText_;
    Record defaults_ = recordOfDefaults(FIELDS);
    std::array<ShortTextCache, FIELDS.size()> caches_ = makeCaches(defaults_);
};

// A package's name is its own: a copy of the row's text.
struct PackageNameCopy {
    QString operator()(QStringView name) const { return name.toString(); }
};

// Research entries usually follow their packages in the same order, so the
// next package that needs research is the likely owner of the name; sharing
// its string saves a copy. The cursor only moves forward: linear overall.
class ResearchNameSharing {
public:
    explicit ResearchNameSharing(const QList<PackageRecord>& packages) : packages_(&packages) {}

    QString operator()(QStringView name)
    {
        const QList<PackageRecord>& packages = *packages_;
        while (nextOwner_ < packages.size() && !packages[nextOwner_].needsResearch())
            ++nextOwner_;
        if (nextOwner_ < packages.size() && packages[nextOwner_].name == name)
            return packages[nextOwner_++].name;
        return name.toString();
    }

private:
    const QList<PackageRecord>* packages_;
    qsizetype nextOwner_ = 0;
};

using PackageRowReader = RowReader<PackageRecord, PackageNameCopy>;
using ResearchRowReader = RowReader<ResearchRecord, ResearchNameSharing>;

// Reads the rows from `first` up to and including the closing line into
// `records`, and gives the index of that closing line (the number of lines when
// the block runs to the end).
template <typename Record, typename Reader>
qsizetype readRowBlock(const QList<QStringView>& lines, qsizetype first, Reader& reader, QList<Record>& records)
{
    const qsizetype closing = findClosingLine(lines, first);
    const qsizetype last = closing < lines.size() ? closing : lines.size() - 1;
    records.reserve(last - first + 1);
    for (qsizetype i = first; i <= last; ++i)
        reader.read(lines[i], records.emplace_back());
    return closing;
}

}  // namespace

QList<QStringView> splitAtLineFeeds(QStringView text)
{
    // Qt's split keeps the empty parts, so "a\n" is "a" and an empty last line. Over a large
    // mod it took as long as the loop of our own it replaced, within the noise (0.72 to 1.23
    // times its time in five runs, 1.02 in the middle; bench/LibraryChoiceBench).
    return text.split(u'\n');
}

std::optional<ModDocument> parseModFile(const QList<QStringView>& lines)
{
    if (lines.size() < 3)
        return std::nullopt;
    const QStringView marker = lines[1];
    if (!marker.startsWith(u"--") || !marker.endsWith(u"--"))
        return std::nullopt;
    std::optional<ModMeta> meta = parseModHeader(lines[0]);
    if (!meta)
        return std::nullopt;
    if (lines[2] != PACKAGES_OPENER)
        return std::nullopt;

    ModDocument document;
    document.meta = std::move(*meta);

    PackageRowReader packageReader{PackageNameCopy{}};
    const qsizetype packagesClosing = readRowBlock(lines, 3, packageReader, document.packages);

    const qsizetype researchOpener = packagesClosing + 1;
    if (researchOpener < lines.size() && lines[researchOpener] == RESEARCH_OPENER) {
        QList<ResearchRecord> research;
        ResearchRowReader researchReader{ResearchNameSharing(document.packages)};
        readRowBlock(lines, researchOpener + 1, researchReader, research);
        document.research = std::move(research);
    }
    return document;
}

std::optional<ModDocument> parseModFile(const QStringList& lines)
{
    QList<QStringView> views;
    views.reserve(lines.size());
    for (const QString& line : lines)
        views.append(line);
    return parseModFile(views);
}

}  // namespace vlt
