#include "ModFileReader.h"

#include <cstring>

#include "LargePages.h"
#include "ModConstants.h"
#include "ModHeaderParser.h"
#include "NumberConversion.h"
#include "RecordFields.h"
#include "RowFieldCursor.h"
#include "ShortTextCache.h"

namespace vlt {

namespace {

// The lines of a UTF-8 text in pieces, which it owns: a piece goes as soon as the reader has
// gone past all of its lines, so the text shrinks as the document grows.
class Utf8Lines {
public:
    Utf8Lines(Utf8Text text, qsizetype expectedLines) : text_(std::move(text))
    {
        lines_.reserve(expectedLines);
        preferLargePages(lines_);
        pieceEnds_.reserve(text_.pieces.size());
        for (qsizetype p = 0; p < text_.pieces.size(); ++p) {
            const QByteArray& piece = text_.pieces[p];
            const bool last = p + 1 == text_.pieces.size();
            const char* const begin = piece.constData();
            const char* const end = begin + piece.size();
            const char* line = begin;
            for (;;) {
                const auto* feed = static_cast<const char*>(std::memchr(line, '\n', std::size_t(end - line)));
                if (feed == nullptr) {
                    // What follows a piece's last line feed is a line only in the last piece;
                    // in the others it is nothing (the next piece starts the next line).
                    if (last || line != end)
                        lines_.append(QByteArrayView(line, end - line));
                    break;
                }
                lines_.append(QByteArrayView(line, feed - line));
                line = feed + 1;
            }
            pieceEnds_.append(lines_.size());
        }
    }

    qsizetype size() const { return lines_.size(); }
    QByteArrayView operator[](qsizetype i) const { return lines_[i]; }

    // Lets go of the pieces that hold only lines before `line`.
    void release(qsizetype line)
    {
        while (released_ < pieceEnds_.size() && pieceEnds_[released_] <= line)
            text_.pieces[released_++] = QByteArray();
    }

private:
    Utf8Text text_;
    QList<QByteArrayView> lines_;
    QList<qsizetype> pieceEnds_;  // per piece, the index of the first line after it
    qsizetype released_ = 0;
};

bool closesBlock(QByteArrayView line)
{
    return line.endsWith('}');
}

// Whether `line` begins and ends with "--" (the two may overlap).
bool isMarkerLine(QByteArrayView line)
{
    const char* const units = line.data();
    const qsizetype size = line.size();
    return size >= 2 && units[0] == '-' && units[1] == '-' && units[size - 2] == '-' && units[size - 1] == '-';
}

// Whether `line` is exactly `ascii`.
bool isLine(QByteArrayView line, QStringView ascii)
{
    if (line.size() != ascii.size())
        return false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] != ascii[i].unicode())
            return false;
    }
    return true;
}

// Index of the first line from `first` on whose last character is "}", or the
// number of lines when none is.
qsizetype findClosingLine(const Utf8Lines& lines, qsizetype first)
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

    void read(QByteArrayView row, Record& record)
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
            QByteArrayView s;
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
    using Cache = ShortTextCache;

    static std::array<Cache, FIELDS.size()> makeCaches(const Record& defaults)
    {
        return [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            return std::array<Cache, FIELDS.size()>{
                Cache(FIELDS[I].text != nullptr ? defaults.*FIELDS[I].text : QString())...};
        }
        (std::make_index_sequence<FIELDS.size()>{});
    }

    OwnText ownText_;
    Record defaults_ = recordOfDefaults(FIELDS);
    std::array<Cache, FIELDS.size()> caches_ = makeCaches(defaults_);
};

// A package's name is its own: a copy of the row's text.
struct PackageNameCopy {
    QString operator()(QByteArrayView name) const { return decodeUtf8(name); }
};

// Research entries usually follow their packages in the same order, so the
// next package that needs research is the likely owner of the name; sharing
// its string saves a copy. The cursor only moves forward: linear overall.
class ResearchNameSharing {
public:
    explicit ResearchNameSharing(const QList<PackageRecord>& packages) : packages_(&packages) {}

    QString operator()(QByteArrayView name) { return shared(QUtf8StringView(name)).value_or(decodeUtf8(name)); }

private:
    // The next owner's name when it is `name`.
    std::optional<QString> shared(QUtf8StringView name)
    {
        const QList<PackageRecord>& packages = *packages_;
        while (nextOwner_ < packages.size() && !packages[nextOwner_].needsResearch())
            ++nextOwner_;
        if (nextOwner_ < packages.size() && QAnyStringView::equal(packages[nextOwner_].name, name))
            return packages[nextOwner_++].name;
        return std::nullopt;
    }

    const QList<PackageRecord>* packages_;
    qsizetype nextOwner_ = 0;
};

// Reads the rows from `first` up to and including the closing line into
// `records`, and gives the index of that closing line (the number of lines when
// the block runs to the end). Lets go of the lines as it reads them.
template <typename Record, typename Reader>
qsizetype readRowBlock(Utf8Lines& lines, qsizetype first, Reader& reader, QList<Record>& records)
{
    const qsizetype closing = findClosingLine(lines, first);
    const qsizetype last = closing < lines.size() ? closing : lines.size() - 1;
    records.reserve(last - first + 1);
    preferLargePages(records);
    for (qsizetype i = first; i <= last; ++i) {
        reader.read(lines[i], records.emplace_back());
        lines.release(i + 1);
    }
    return closing;
}

std::optional<ModDocument> parseLines(Utf8Lines& lines)
{
    if (lines.size() < 3)
        return std::nullopt;
    if (!isMarkerLine(lines[1]))
        return std::nullopt;
    std::optional<ModMeta> meta = parseModHeader(lines[0]);
    if (!meta)
        return std::nullopt;
    if (!isLine(lines[2], PACKAGES_OPENER))
        return std::nullopt;

    ModDocument document;
    document.meta = std::move(*meta);

    RowReader<PackageRecord, PackageNameCopy> packageReader{PackageNameCopy{}};
    const qsizetype packagesClosing = readRowBlock(lines, 3, packageReader, document.packages);

    const qsizetype researchOpener = packagesClosing + 1;
    if (researchOpener < lines.size() && isLine(lines[researchOpener], RESEARCH_OPENER)) {
        QList<ResearchRecord> research;
        RowReader<ResearchRecord, ResearchNameSharing> researchReader{ResearchNameSharing(document.packages)};
        readRowBlock(lines, researchOpener + 1, researchReader, research);
        document.research = std::move(research);
    }
    return document;
}

}  // namespace

std::optional<ModDocument> parseModFile(Utf8Text text, qsizetype expectedLines)
{
    Utf8Lines utf8(std::move(text), expectedLines);
    return parseLines(utf8);
}

}  // namespace vlt
