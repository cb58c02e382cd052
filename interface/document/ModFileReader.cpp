#include "ModFileReader.h"

#include <cstring>
#include <optional>
#include <utility>

#include "LargePages.h"
#include "ModConstants.h"
#include "ModHeaderParser.h"
#include "NumberConversion.h"
#include "RecordFields.h"
#include "RowFieldCursor.h"
#include "ShortTextCache.h"

namespace vlt {

namespace {

// The lines of a UTF-8 text in pieces, which it owns, read one after the other: a piece goes
// once the reader lets go of what it has gone past, so the text shrinks as the document grows.
// Nothing is kept per line.
class Utf8Lines {
public:
    // A place between two lines.
    struct Spot {
        qsizetype piece = 0;
        qsizetype offset = 0;  // past the piece's size: its lines are all gone past
    };

    explicit Utf8Lines(Utf8Text text) : text_(std::move(text)) {}

    // The next line, moving past it, or nothing after the last.
    std::optional<QByteArrayView> next() { return lineAt(spot_); }

    // The index, from the next line on, of the first line whose last character is "}", and
    // whether there is one (when not, the number of lines left). Moves nothing.
    std::pair<qsizetype, bool> findClosingLine() const
    {
        Spot ahead = spot_;
        qsizetype count = 0;
        while (const std::optional<QByteArrayView> line = lineAt(ahead)) {
            if (line->endsWith('}'))
                return {count, true};
            ++count;
        }
        return {count, false};
    }

    // Lets go of the pieces that hold only lines gone past.
    void release()
    {
        for (; released_ < spot_.piece; ++released_)
            text_.pieces[released_] = QByteArray();
    }

private:
    // The line at `spot`, moving `spot` past it.
    std::optional<QByteArrayView> lineAt(Spot& spot) const
    {
        for (; spot.piece < text_.pieces.size(); ++spot.piece, spot.offset = 0) {
            const QByteArray& piece = text_.pieces[spot.piece];
            if (spot.offset > piece.size())
                continue;
            const char* const begin = piece.constData() + spot.offset;
            const char* const end = piece.constData() + piece.size();
            const auto* feed = static_cast<const char*>(std::memchr(begin, '\n', std::size_t(end - begin)));
            if (feed != nullptr) {
                spot.offset = feed + 1 - piece.constData();
                return QByteArrayView(begin, feed - begin);
            }
            spot.offset = piece.size() + 1;
            // What follows a piece's last line feed is a line only in the last piece; in the
            // others it is nothing (the next piece starts the next line).
            if (spot.piece + 1 == text_.pieces.size() || begin != end)
                return QByteArrayView(begin, end - begin);
        }
        return std::nullopt;
    }

    Utf8Text text_;
    Spot spot_;
    qsizetype released_ = 0;
};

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

// Reads rows into records: a row sets the fields it has, in file order, and
// the fields it leaves out get the reader's defaults. `OwnText` gives the value
// of a text field whose values do not repeat among rows (a name), from its UTF-8.
template <typename Record, typename OwnText>
class RowReader {
public:
    explicit RowReader(OwnText ownText) : ownText_(std::move(ownText)) {}

    void read(QByteArrayView row, Record& record)
    {
        ownUtf8_ = defaultOwnUtf8();
        RowFieldCursor fields(row);
        const std::size_t filled =
            visitFieldsWhile<FIELDS.size()>([&](auto index) { return readField<index()>(fields, record); });
        if (filled < FIELDS.size())
            completeFromDefaults(record, filled);
    }

    // The UTF-8 of the last row's own text (its name), or of its default when the row had none
    // (which lasts as long as the program: a visitor may keep it with the row's text).
    QByteArrayView ownUtf8() const { return ownUtf8_; }

private:
    static constexpr const auto& FIELDS = RecordFields<Record>::all;

    static QByteArrayView defaultOwnUtf8()
    {
        static const QByteArray bytes = [] {
            for (const RecordField<Record>& field : FIELDS) {
                if (field.kind == FieldKind::Text && field.values == TextValues::Distinct)
                    return field.defaultText.toUtf8();
            }
            return QByteArray();
        }();
        return bytes;
    }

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
    QByteArrayView ownUtf8_;
};

// Reads the rows of a block from the next line up to and including its closing line, each into
// `record` and on to `visit(record, name, line)`, and gives whether there was a closing line
// (else the block runs to the end). `open(rows)` is told how many rows come first; with `read`
// false the rows are only gone past. `line` counts the lines gone past. Lets go of the lines as
// it reads them.
template <typename Record, typename Reader, typename Open, typename Visit>
bool visitRowBlock(Utf8Lines& lines, qsizetype& line, bool read, Reader& reader, const Open& open, const Visit& visit)
{
    const auto [closing, closed] = lines.findClosingLine();
    const qsizetype rows = closed ? closing + 1 : closing;
    if (read)
        open(rows);
    Record record;
    for (qsizetype i = 0; i < rows; ++i) {
        const QByteArrayView row = *lines.next();
        ++line;
        if (read) {
            reader.read(row, record);
            visit(record, reader.ownUtf8(), line);
        }
        lines.release();
    }
    return closed;
}

bool visitLines(Utf8Lines& lines, ModRowVisitor& visitor)
{
    const std::optional<QByteArrayView> header = lines.next();
    const std::optional<QByteArrayView> marker = lines.next();
    const std::optional<QByteArrayView> opener = lines.next();
    if (!opener)
        return false;
    if (!isMarkerLine(*marker))
        return false;
    std::optional<ModMeta> meta = parseModHeader(*header);
    if (!meta)
        return false;
    if (!isLine(*opener, PACKAGES_OPENER))
        return false;
    visitor.header(std::move(*meta));
    qsizetype line = 3;

    const auto packageName = [&visitor](QByteArrayView utf8) { return visitor.packageName(utf8); };
    RowReader<PackageRecord, decltype(packageName)> packageReader{packageName};
    const bool packagesClosed = visitRowBlock<PackageRecord>(
        lines, line, visitor.readsPackages(), packageReader, [&visitor](qsizetype rows) { visitor.packagesOpen(rows); },
        [&visitor](PackageRecord& package, QByteArrayView name, qsizetype at) { visitor.package(package, name, at); });
    if (!packagesClosed)
        return true;

    const std::optional<QByteArrayView> researchOpener = lines.next();
    if (researchOpener && isLine(*researchOpener, RESEARCH_OPENER)) {
        ++line;
        const auto researchName = [&visitor](QByteArrayView utf8) { return visitor.researchName(utf8); };
        RowReader<ResearchRecord, decltype(researchName)> researchReader{researchName};
        visitRowBlock<ResearchRecord>(
            lines, line, true, researchReader, [&visitor](qsizetype rows) { visitor.researchOpen(rows); },
            [&visitor](ResearchRecord& entry, QByteArrayView name, qsizetype at) {
                visitor.research(entry, name, at);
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

bool visitModFile(Utf8Text text, ModRowVisitor& visitor)
{
    Utf8Lines utf8(std::move(text));
    return visitLines(utf8, visitor);
}

std::optional<ModDocument> parseModFile(Utf8Text text)
{
    DocumentBuilder builder;
    if (!visitModFile(std::move(text), builder))
        return std::nullopt;
    return std::move(builder.document);
}

}  // namespace vlt
