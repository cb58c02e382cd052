#include "ModFileReader.h"

#include "ModHeaderParser.h"
#include "NumberConversion.h"
#include "RecordDefaults.h"
#include "RowFieldCursor.h"
#include "ShortTextCache.h"

namespace vlt {

namespace {

constexpr QStringView PACKAGES_OPENER = u"Packages{";
constexpr QStringView RESEARCH_OPENER = u"Research{";

bool closesBlock(QStringView line) { return !line.isEmpty() && line.back() == u'}'; }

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

// The rows' fields in file order; a row sets the fields it has, in this order.
class PackageRowReader {
public:
    void read(QStringView row, PackageRecord& p)
    {
        RowFieldCursor fields(row);
        completeFromDefaults(p, readFields(fields, p));
    }

private:
    // Fills the fields the row has, and gives how many that is.
    int readFields(RowFieldCursor& fields, PackageRecord& p)
    {
        QStringView s;
        if (!fields.next(s))
            return 0;
        p.name = s.toString();
        static constexpr double PackageRecord::*NUMBERS[] = {
            &PackageRecord::cost,  &PackageRecord::time, &PackageRecord::unit,
            &PackageRecord::perf,  &PackageRecord::stab, &PackageRecord::build,
            &PackageRecord::res,   &PackageRecord::maxClock};
        int filled = 1;
        for (const auto number : NUMBERS) {
            if (!fields.nextNumber(p.*number))
                return filled;
            ++filled;
        }
        if (!fields.next(s))
            return filled;
        p.maxCore = m_maxCore.take(s);
        if (!fields.next(s))
            return filled + 1;
        p.img = m_img.take(s);
        return filled + 2;
    }

    // Gives the fields from `firstMissing` on their reader defaults.
    void completeFromDefaults(PackageRecord& p, int firstMissing) const
    {
        const PackageRecord& d = m_defaults;
        switch (firstMissing) {
        case 0: p.name = d.name; [[fallthrough]];
        case 1: p.cost = d.cost; [[fallthrough]];
        case 2: p.time = d.time; [[fallthrough]];
        case 3: p.unit = d.unit; [[fallthrough]];
        case 4: p.perf = d.perf; [[fallthrough]];
        case 5: p.stab = d.stab; [[fallthrough]];
        case 6: p.build = d.build; [[fallthrough]];
        case 7: p.res = d.res; [[fallthrough]];
        case 8: p.maxClock = d.maxClock; [[fallthrough]];
        case 9: p.maxCore = d.maxCore; [[fallthrough]];
        case 10: p.img = d.img; break;
        default: break;
        }
    }

    PackageRecord m_defaults = readerPackageDefaults();
    ShortTextCache m_maxCore{m_defaults.maxCore};
    ShortTextCache m_img{m_defaults.img};
};

class ResearchRowReader {
public:
    explicit ResearchRowReader(const QList<PackageRecord>& packages) : m_packages(packages) {}

    void read(QStringView row, ResearchRecord& r)
    {
        RowFieldCursor fields(row);
        completeFromDefaults(r, readFields(fields, r));
    }

private:
    // Fills the fields the row has, and gives how many that is.
    int readFields(RowFieldCursor& fields, ResearchRecord& r)
    {
        QStringView s;
        if (!fields.next(s))
            return 0;
        r.name = takeName(s);
        if (!fields.next(s))
            return 1;
        r.tab = m_tab.take(s);
        if (!fields.next(s))
            return 2;
        r.category = m_category.take(s);
        static constexpr double ResearchRecord::*NUMBERS[] = {
            &ResearchRecord::cost, &ResearchRecord::resPoints, &ResearchRecord::xp,
            &ResearchRecord::year, &ResearchRecord::res,       &ResearchRecord::x,
            &ResearchRecord::reqRes, &ResearchRecord::y};
        int filled = 3;
        for (const auto number : NUMBERS) {
            if (!fields.nextNumber(r.*number))
                return filled;
            ++filled;
        }
        return filled;
    }

    void completeFromDefaults(ResearchRecord& r, int firstMissing) const
    {
        const ResearchRecord& d = m_defaults;
        switch (firstMissing) {
        case 0: r.name = d.name; [[fallthrough]];
        case 1: r.tab = d.tab; [[fallthrough]];
        case 2: r.category = d.category; [[fallthrough]];
        case 3: r.cost = d.cost; [[fallthrough]];
        case 4: r.resPoints = d.resPoints; [[fallthrough]];
        case 5: r.xp = d.xp; [[fallthrough]];
        case 6: r.year = d.year; [[fallthrough]];
        case 7: r.res = d.res; [[fallthrough]];
        case 8: r.x = d.x; [[fallthrough]];
        case 9: r.reqRes = d.reqRes; [[fallthrough]];
        case 10: r.y = d.y; break;
        default: break;
        }
    }

    // Research entries usually follow their packages in the same order, so the
    // next package that needs research is the likely owner of the name; sharing
    // its string saves a copy. The cursor only moves forward: linear overall.
    QString takeName(QStringView name)
    {
        while (m_nextOwner < m_packages.size() && !m_packages[m_nextOwner].needsResearch())
            ++m_nextOwner;
        if (m_nextOwner < m_packages.size() && m_packages[m_nextOwner].name == name)
            return m_packages[m_nextOwner++].name;
        return name.toString();
    }

    const QList<PackageRecord>& m_packages;
    qsizetype m_nextOwner = 0;
    ResearchRecord m_defaults = readerResearchDefaults();
    ShortTextCache m_tab{m_defaults.tab};
    ShortTextCache m_category{m_defaults.category};
};

// Reads the rows from `first` up to and including the closing line into
// `records`, and gives the index of that closing line (the number of lines when
// the block runs to the end).
template <typename Record, typename RowReader>
qsizetype readRowBlock(const QList<QStringView>& lines, qsizetype first, RowReader& reader,
                       QList<Record>& records)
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
    QList<QStringView> lines;
    qsizetype begin = 0;
    while (true) {
        const qsizetype feed = text.indexOf(u'\n', begin);
        if (feed < 0)
            break;
        lines.append(text.sliced(begin, feed - begin));
        begin = feed + 1;
    }
    lines.append(text.sliced(begin));
    return lines;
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

    PackageRowReader packageReader;
    const qsizetype packagesClosing = readRowBlock(lines, 3, packageReader, document.packages);

    const qsizetype researchOpener = packagesClosing + 1;
    if (researchOpener < lines.size() && lines[researchOpener] == RESEARCH_OPENER) {
        QList<ResearchRecord> research;
        ResearchRowReader researchReader(document.packages);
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
