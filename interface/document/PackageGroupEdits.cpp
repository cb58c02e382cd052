/*
 * Builds the changes for removing, pasting and inserting packages, and the excerpt that copying
 * makes, without modifying the document. pairedResearch is the shared core: it counts, for each
 * name, how many of the given packages take their research with them, then walks the research list
 * once and claims the first unclaimed entries of each name. Removal and paste wrap the chosen
 * records and their positions in the RecordGroups of a ModChange, while insertion uses single
 * RecordChanges. Research positions come from researchOrEmpty, so a document without a research
 * list behaves like an empty one. Changes that add an entry also record whether that list must be
 * created.
 */
#include "PackageGroupEdits.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "PackageName.h"
#include "RecordDefaults.h"
#include "ResearchCatalogue.h"

namespace vlt {

namespace {

// Whether removing `package` takes its research entry with it.
bool takesResearch(const PackageRecord& package)
{
    return package.res < 2;
}

// The indexes in `research`, ascending, of the entries that go with `packages`: for each that
// takes research, the first entry of its name not taken by an earlier one. One pass over each.
QList<qsizetype> pairedResearch(const QList<ResearchRecord>& research, const QList<const PackageRecord*>& packages)
{
    // Example: packages A, A and B with res 0, 0 and 3 give wanted {A: 2}. Against the entries A,
    // C, A, A, the result is indexes 0 and 2.
    QHash<QString, qsizetype> wanted;
    for (const PackageRecord* package : packages) {
        if (takesResearch(*package))
            ++wanted[package->name];
    }
    QList<qsizetype> indexes;
    if (wanted.isEmpty())
        return indexes;
    for (qsizetype i = 0; i < research.size(); ++i) {
        const auto it = wanted.find(research[i].name);
        if (it != wanted.end() && *it > 0) {
            --*it;
            indexes.append(i);
        }
    }
    return indexes;
}

// Built once, on first use, from the base catalogue's entries on the CPU tab. Pasting leaves out
// packages with these names.
const QSet<QString>& baseGameCpuNames()
{
    static const QSet<QString> names = [] {
        QSet<QString> set;
        for (const CatalogueEntry& entry : BASE_RESEARCH) {
            if (entry.tab == u"CPU")
                set.insert(entry.name.toString());
        }
        return set;
    }();
    return names;
}

}  // namespace

ModChange packagesRemoval(const ModDocument& document, const QList<qsizetype>& positions)
{
    QList<qsizetype> sorted;
    sorted.reserve(positions.size());
    for (const qsizetype position : positions) {
        if (position >= 0 && position < document.packages.size())
            sorted.append(position);
    }
    // Sorting and removing duplicates makes the group's indexes ascend and ensures no record is
    // taken twice.
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    ModChange change;
    if (sorted.isEmpty())
        return change;

    RecordGroup<PackageRecord> packages;
    packages.records.reserve(sorted.size());
    QList<const PackageRecord*> removed;
    removed.reserve(sorted.size());
    for (const qsizetype position : sorted) {
        // The records are copied. `removed` points into the document and is used only for pairing
        // within this call.
        packages.records.append(document.packages[position]);
        removed.append(&document.packages[position]);
    }
    packages.indexes = sorted;
    change.packageGroup = std::move(packages);

    const QList<ResearchRecord>& research = document.researchOrEmpty();
    QList<qsizetype> entries = pairedResearch(research, removed);
    if (!entries.isEmpty()) {
        RecordGroup<ResearchRecord> group;
        group.records.reserve(entries.size());
        for (const qsizetype index : entries)
            group.records.append(research[index]);
        group.indexes = std::move(entries);
        change.researchGroup = std::move(group);
    }
    return change;
}

ModDocument packagesExcerpt(const ModDocument& document, const QList<qsizetype>& positions)
{
    ModDocument excerpt;
    excerpt.meta = document.meta;
    QList<const PackageRecord*> chosen;
    chosen.reserve(positions.size());
    excerpt.packages.reserve(positions.size());
    // Unlike removal, these positions keep their given order and are not deduplicated.
    for (const qsizetype position : positions) {
        if (position >= 0 && position < document.packages.size()) {
            excerpt.packages.append(document.packages[position]);
            chosen.append(&document.packages[position]);
        }
    }
    // In the order of their packages, not of the source's list.
    const QList<ResearchRecord>& research = document.researchOrEmpty();
    QHash<QString, QList<qsizetype>> byName;
    // Each name's entries are listed in ascending order, and takeFirst below hands them out in
    // package order, so the nth package of a name gets the nth entry.
    for (const qsizetype index : pairedResearch(research, chosen))
        byName[research[index].name].append(index);
    if (byName.isEmpty())
        return excerpt;
    QList<ResearchRecord> entries;
    for (const PackageRecord* package : chosen) {
        if (!takesResearch(*package))
            continue;
        const auto it = byName.find(package->name);
        if (it == byName.end() || it->isEmpty())
            continue;
        entries.append(research[it->takeFirst()]);
    }
    excerpt.research = std::move(entries);
    return excerpt;
}

PackagesPaste packagesPaste(const ModDocument& document, const ModDocument& pasted)
{
    PackagesPaste paste;
    QSet<QString> taken;
    taken.reserve(document.packages.size() + pasted.packages.size());
    for (const PackageRecord& package : document.packages)
        taken.insert(package.name);
    const QSet<QString>& baseGame = baseGameCpuNames();

    RecordGroup<PackageRecord> packages;
    packages.inserted = true;
    packages.records.reserve(pasted.packages.size());
    packages.indexes.reserve(pasted.packages.size());
    QList<const PackageRecord*> added;
    added.reserve(pasted.packages.size());
    for (const PackageRecord& package : pasted.packages) {
        // `taken` grows with each package added, so a later package in `pasted` that repeats an
        // earlier one's name is also left out.
        if (taken.contains(package.name) || baseGame.contains(package.name)) {
            paste.leftOut.append(package.name);
            continue;
        }
        taken.insert(package.name);
        // Positions continue after the document's last package. For example, with 10 packages and
        // the second of three pasted ones left out, the indexes are 10 and 11.
        packages.indexes.append(document.packages.size() + packages.records.size());
        packages.records.append(package);
        added.append(&package);
    }
    paste.added = packages.records.size();
    if (paste.added == 0)
        return paste;
    paste.change.packageGroup = std::move(packages);

    const QList<ResearchRecord>& research = pasted.researchOrEmpty();
    // Only the added packages are paired, so a left-out package's research entry is dropped along
    // with it.
    const QList<qsizetype> entries = pairedResearch(research, added);
    if (!entries.isEmpty()) {
        RecordGroup<ResearchRecord> group;
        group.inserted = true;
        const qsizetype end = document.researchOrEmpty().size();
        for (const qsizetype index : entries) {
            group.indexes.append(end + group.records.size());
            group.records.append(research[index]);
        }
        paste.change.researchGroup = std::move(group);
        // Set only when the document has no research list yet, since these entries would be its
        // first.
        paste.change.createsResearchList = !document.research;
    }
    return paste;
}

ModChange packageInsertion(const ModDocument& document, const PackageRecord& package,
                           std::optional<ResearchRecord> research)
{
    ModChange change;
    change.package = RecordChange<PackageRecord>{document.packages.size(), std::nullopt, package};
    // When no entry is given, a default one is built for the type parsed from the name, or for
    // "Custom" when the name does not parse, with x set to 1.
    if (package.needsResearch()) {
        if (!research) {
            const std::optional<PackageNameParts> parts = parsePackageName(package.name);
            research = newResearchEntry(parts ? parts->packageType : QStringLiteral("Custom"), package.name);
            research->x = 1;
        }
        // Whether given or built, the entry always takes the package's name, so that pairing by
        // name finds it.
        research->name = package.name;
        change.research = RecordChange<ResearchRecord>{document.researchOrEmpty().size(), std::nullopt, research};
        change.createsResearchList = !document.research;
    }
    return change;
}

}  // namespace vlt
