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
// of a text field whose values do not repeat among rows (a name), from its UTF-8.
template <typename Record, typename OwnText>
class RowReader {
public:
    explicit RowReader(OwnText ownText) : ownText_(std::move(ownText))
    {
        for (const RecordField<Record>& field : FIELDS) {
            if (field.kind == FieldKind::Text && field.values == TextValues::Distinct)
                defaultOwnUtf8_ = (defaults_.*field.text).toUtf8();
        }
    }

    void read(QByteArrayView row, Record& record)
    {
        ownUtf8_ = defaultOwnUtf8_;
        RowFieldCursor fields(row);
        const std::size_t filled =
            visitFieldsWhile<FIELDS.size()>([&](auto index) { return readField<index()>(fields, record); });
        if (filled < FIELDS.size())
            completeFromDefaults(record, filled);
    }

    // The UTF-8 of the last row's own text (its name), or of its default when the row had none.
    QByteArrayView ownUtf8() const { return ownUtf8_; }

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
            if constexpr (field.values == TextValues::Repeated) {
                record.*field.text = caches_[index].take(s);
            } else {
                record.*field.text = ownText_(s);
                ownUtf8_ = s;
            }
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
    QByteArray defaultOwnUtf8_;
    QByteArrayView ownUtf8_;
};

// Reads the rows from `first` up to and including the closing line, each into `record` and on to
// `visit(record, name, line)`, and gives the index of that closing line (the number of lines
// when the block runs to the end). `open(rows)` is told how many rows come first; with `read`
// false the rows are only gone past. Lets go of the lines as it reads them.
template <typename Record, typename Reader, typename Open, typename Visit>
qsizetype visitRowBlock(Utf8Lines& lines, qsizetype first, bool read, Reader& reader, const Open& open,
                        const Visit& visit)
{
    const qsizetype closing = findClosingLine(lines, first);
    const qsizetype last = closing < lines.size() ? closing : lines.size() - 1;
    if (!read) {
        lines.release(last + 1);
        return closing;
    }
    open(last - first + 1);
    Record record;
    for (qsizetype i = first; i <= last; ++i) {
        reader.read(lines[i], record);
        visit(record, reader.ownUtf8(), i + 1);
        lines.release(i + 1);
    }
    return closing;
}

bool visitLines(Utf8Lines& lines, ModRowVisitor& visitor)
{
    if (lines.size() < 3)
        return false;
    if (!isMarkerLine(lines[1]))
        return false;
    std::optional<ModMeta> meta = parseModHeader(lines[0]);
    if (!meta)
        return false;
    if (!isLine(lines[2], PACKAGES_OPENER))
        return false;
    visitor.header(std::move(*meta));

    const auto packageName = [&visitor](QByteArrayView utf8) { return visitor.packageName(utf8); };
    RowReader<PackageRecord, decltype(packageName)> packageReader{packageName};
    const qsizetype packagesClosing = visitRowBlock<PackageRecord>(
        lines, 3, visitor.readsPackages(), packageReader, [&visitor](qsizetype rows) { visitor.packagesOpen(rows); },
        [&visitor](PackageRecord& package, QByteArrayView name, qsizetype line) {
            visitor.package(package, name, line);
        });

    const qsizetype researchOpener = packagesClosing + 1;
    if (researchOpener < lines.size() && isLine(lines[researchOpener], RESEARCH_OPENER)) {
        const auto researchName = [&visitor](QByteArrayView utf8) { return visitor.researchName(utf8); };
        RowReader<ResearchRecord, decltype(researchName)> researchReader{researchName};
        visitRowBlock<ResearchRecord>(
            lines, researchOpener + 1, true, researchReader, [&visitor](qsizetype rows) { visitor.researchOpen(rows); },
            [&visitor](ResearchRecord& entry, QByteArrayView name, qsizetype line) {
                visitor.research(entry, name, line);
            });
    }
    return true;
}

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

// Builds the document from the rows, each record moved into its list.
class DocumentBuilder : public ModRowVisitor {
public:
    ModDocument document;

    void header(ModMeta&& meta) override { document.meta = std::move(meta); }

    void packagesOpen(qsizetype rows) override
    {
        document.packages.reserve(rows);
        preferLargePages(document.packages);
    }

    void package(PackageRecord& package, QByteArrayView, qsizetype) override
    {
        document.packages.append(std::move(package));
    }

    void researchOpen(qsizetype rows) override
    {
        QList<ResearchRecord>& research = document.research.emplace();
        research.reserve(rows);
        preferLargePages(research);
    }

    QString researchName(QByteArrayView utf8) override { return names_(utf8); }

    void research(ResearchRecord& entry, QByteArrayView, qsizetype) override
    {
        document.research->append(std::move(entry));
    }

private:
    ResearchNameSharing names_{document.packages};
};

}  // namespace

bool visitModFile(Utf8Text text, ModRowVisitor& visitor, qsizetype expectedLines)
{
    Utf8Lines utf8(std::move(text), expectedLines);
    return visitLines(utf8, visitor);
}

std::optional<ModDocument> parseModFile(Utf8Text text, qsizetype expectedLines)
{
    DocumentBuilder builder;
    if (!visitModFile(std::move(text), builder, expectedLines))
        return std::nullopt;
    return std::move(builder.document);
}

}  // namespace vlt
