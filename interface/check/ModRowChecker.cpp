#include "ModRowChecker.h"

#include <QStringList>
#include <array>
#include <cmath>

#include "ModConstants.h"
#include "NumberText.h"
#include "PackageName.h"
#include "RecordFields.h"
#include "ResearchBoxRules.h"
#include "ResearchCatalogue.h"
#include "ResearchOverlaps.h"
#include "ResearchTree.h"
#include "TextTrim.h"
#include "Utf8Text.h"

namespace vlt {

namespace {

// A text from the file in double quotes, its control characters written as "\xNN" so that
// nothing in it can steer the terminal it is printed on.
QString quoted(QStringView text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'"' || u == u'\\') {
            out += u'\\';
            out += c;
        } else if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x2028 || u == 0x2029) {
            out += QStringLiteral("\\x%1").arg(uint(u), 2, 16, QChar(u'0'));
        } else {
            out += c;
        }
    }
    out += u'"';
    return out;
}

QString quotedUtf8(QByteArrayView utf8)
{
    return quoted(decodeUtf8(utf8));
}

struct HeaderField {
    QStringView label;  // as the file writes it
    QString ModMeta::*text;
    int limit;  // 0: none
};

constexpr std::array<HeaderField, 5> HEADER_FIELDS{{
    {u"Author", &ModMeta::author, MAX_AUTHOR_LENGTH},
    {u"Name", &ModMeta::name, MAX_MOD_NAME_LENGTH},
    {u"Mod Version", &ModMeta::version, MAX_MOD_VERSION_LENGTH},
    {u"Supported Version", &ModMeta::gameVersion, 0},
    {u"Tool Version", &ModMeta::toolVersion, 0},
}};

// The numbers of a row that read as not-a-number; `what` makes the row's name for a message,
// only when there is one to make.
template <typename Record, std::size_t N, typename What, typename Error>
void checkNumbers(const Record& record, const std::array<RecordField<Record>, N>& fields, const What& what,
                  const Error& error)
{
    for (const RecordField<Record>& field : fields) {
        if (field.kind == FieldKind::Number && std::isnan(record.*field.number))
            error(what() + QStringLiteral(": ") + field.key.toString() + QStringLiteral(" is not a number"));
    }
}

// Where the box of an entry stands. The checker measures no text: every base box shows a picture
// or a label narrower than the least box width, and a mod's box shows text only when its package
// has no image and a name that breaks the name rule, which is reported on its own.
QRectF boxRect(double row, double column)
{
    return researchBoxRect(row, column, 0);
}

}  // namespace

void ModRowChecker::error(qsizetype line, const QString& message)
{
    sink_({line, ProblemSeverity::Error, message});
}

void ModRowChecker::warning(qsizetype line, const QString& message)
{
    sink_({line, ProblemSeverity::Warning, message});
}

void ModRowChecker::researchToLearn(qsizetype rows)
{
    firstEntryOf_.reserve(rows);
    entryNames_.reserve(rows);
    entryPlaces_.reserve(rows);
}

void ModRowChecker::learnResearch(const ResearchRecord& entry, QByteArrayView name)
{
    firstEntryOf_.insert(name, qint32(entryNames_.size()));
    entryNames_.append({name.data(), quint32(name.size())});
    entryPlaces_.append({researchBoxRow(entry.y, entry.category), researchBoxColumn(entry.x)});
}

void ModRowChecker::header(const ModMeta& meta)
{
    for (const HeaderField& field : HEADER_FIELDS) {
        const QString& text = meta.*field.text;
        const QString label = quoted(field.label) + QStringLiteral(" in the header");
        const qsizetype length = trimmedView(text).size();
        if (length == 0)
            error(1, label + QStringLiteral(" is empty"));
        if (field.limit > 0 && length > field.limit)
            error(1, label + QStringLiteral(" is longer than %1 characters").arg(field.limit));
        if (text.contains(u'[') || text.contains(u']'))
            error(1, label + QStringLiteral(" holds \"[\" or \"]\""));
    }
    if (meta.gameVersion != SUPPORTED_GAME_VERSION)
        warning(1, QStringLiteral("the mod is made for game version ") + quoted(meta.gameVersion) +
                       QStringLiteral(", this tool supports ") + SUPPORTED_GAME_VERSION.toString());
}

void ModRowChecker::packagesOpen(qsizetype rows)
{
    firstLineOf_.reserve(rows);
}

void ModRowChecker::package(const PackageRecord& package, QByteArrayView name, qsizetype line)
{
    // The messages' names are made only for a row that has something to report.
    const auto quotedName = [&package] { return quoted(package.name); };
    const auto named = [&quotedName] { return QStringLiteral("package name ") + quotedName(); };
    const auto what = [&quotedName] { return QStringLiteral("package ") + quotedName(); };
    if (!parsePackageName(package.name))
        error(line, named() + QStringLiteral(" does not follow the package-name rule (pin count, \" pin \", name)"));
    if (package.name.size() > MAX_COMMITTED_PACKAGE_NAME_LENGTH)
        error(line, named() + QStringLiteral(" is longer than %1 characters").arg(MAX_COMMITTED_PACKAGE_NAME_LENGTH));
    if (package.name.contains(u'|') || package.name.contains(u';'))
        error(line, named() + QStringLiteral(" holds \"|\" or \";\""));
    const auto [firstLine, isNew] = firstLineOf_.insert(name, qint32(line));
    if (!isNew)
        error(line, named() + QStringLiteral(" is already used on line %1").arg(firstLine));
    if (isBaseGameCpuName(package.name))
        error(line, named() + QStringLiteral(" is the name of a base-game CPU research entry"));
    const std::optional<qint32> entry = firstEntryOf_.find(name);
    const bool hasEntry = entry.has_value();
    if (package.needsResearch() && !hasEntry)
        error(line, what() + QStringLiteral(" needs research (res below 1) but no research entry bears its name"));
    checkNumbers(package, PACKAGE_FIELDS, what, [&](const QString& message) { error(line, message); });

    if (hasEntry && standsInTree(package)) {
        if (firstBoxOf_.isEmpty())
            firstBoxOf_.resize(entryNames_.size(), -1);
        qint32& firstBox = firstBoxOf_[*entry];
        if (firstBox < 0)
            firstBox = qint32(boxEntries_.size());
        boxEntries_.append(*entry);
    }
}

void ModRowChecker::researchOpen()
{
    // Past the packages, names are looked up among the packages only.
    firstEntryOf_ = {};
    findOverlaps();
}

// The mod's boxes that lie over others in the R&D tree, as the preview finds them: the boxes
// stand as the preview's, the base game's first, then one per package that stands in the tree,
// with the first entry of its name. An entry that several packages name is told once, by its
// first box (all its boxes stand in one place, so they overlap alike).
void ModRowChecker::findOverlaps()
{
    if (boxEntries_.isEmpty()) {
        entryPlaces_ = {};
        return;
    }
    const QList<CatalogueEntry>& base = baseTreeEntries();
    const auto baseCount = qint32(base.size());
    QList<QRectF> rects;
    rects.reserve(baseCount + boxEntries_.size());
    for (const CatalogueEntry& entry : base)
        rects.append(boxRect(researchBoxRow(entry.y, entry.category), researchBoxColumn(entry.x)));
    for (const qint32 entry : boxEntries_)
        rects.append(boxRect(entryPlaces_[entry].row, entryPlaces_[entry].column));
    entryPlaces_ = {};
    QList<bool> isMod(rects.size(), true);
    std::fill(isMod.begin(), isMod.begin() + baseCount, false);

    // A box as its name's owner: a base entry as -(index + 1), a mod's box as its entry.
    const auto ownerOf = [&](int box) { return box < baseCount ? -(box + 1) : boxEntries_[box - baseCount]; };
    visitOverlaps(rects, isMod, [&](int box, const BoxOverlaps& overlaps) {
        const qint32 entry = boxEntries_[box - baseCount];
        if (overlaps.count == 0 || firstBoxOf_[entry] != box - baseCount)
            return;
        if (overlapsOf_.isEmpty())
            overlapsOf_.resize(entryNames_.size());
        EntryOverlaps& found = overlapsOf_[entry];
        found.count = qint32(overlaps.count);
        Q_ASSERT(overlaps.first.size() == found.shown());
        for (qint32 k = 0; k < found.shown(); ++k)
            found.first[k] = ownerOf(overlaps.first[k]);
    });
    boxEntries_ = {};
    firstBoxOf_ = {};
}

QString ModRowChecker::overlapMessage(QByteArrayView name, const EntryOverlaps& overlaps) const
{
    const QList<CatalogueEntry>& base = baseTreeEntries();
    QStringList names;
    for (qint32 k = 0; k < overlaps.shown(); ++k) {
        const qint32 owner = overlaps.first[k];
        if (owner < 0) {
            names.append(quoted(base[-owner - 1].name));
        } else {
            const EntryName& other = entryNames_[owner];
            names.append(quotedUtf8(QByteArrayView(other.data, qsizetype(other.size))));
        }
    }
    QString message = QStringLiteral("research entry ") + quotedUtf8(name) + QStringLiteral(" overlaps ") +
                      names.join(QStringLiteral(", "));
    if (overlaps.count > names.size())
        message += QStringLiteral(" and %1 more").arg(overlaps.count - names.size());
    return message + QStringLiteral(" in the R&D tree");
}

void ModRowChecker::research(const ResearchRecord& entry, QByteArrayView name, qsizetype line)
{
    const qsizetype index = nextEntry_++;
    const auto what = [name] { return QStringLiteral("research entry ") + quotedUtf8(name); };
    checkNumbers(entry, RESEARCH_FIELDS, what, [&](const QString& message) { error(line, message); });
    if (entry.x > RESEARCH_X_MAX)
        error(line, what() + QStringLiteral(": x %1 is beyond %2, the last column the game shows")
                                 .arg(formatNumber(entry.x), formatNumber(RESEARCH_X_MAX)));
    if (entry.y > RESEARCH_Y_MAX)
        error(line, what() + QStringLiteral(": y %1 is beyond %2, the last row the game shows")
                                 .arg(formatNumber(entry.y), formatNumber(RESEARCH_Y_MAX)));
    if (entry.x < 1)
        warning(line, what() + QStringLiteral(": x %1 is below 1, the first column (the editor raises it to 1 on save)")
                                   .arg(formatNumber(entry.x)));
    if (!firstLineOf_.find(name))
        warning(line, what() + QStringLiteral(" belongs to no package"));
    if (index < overlapsOf_.size() && overlapsOf_[index].count > 0)
        warning(line, overlapMessage(name, overlapsOf_[index]));
}

}  // namespace vlt
