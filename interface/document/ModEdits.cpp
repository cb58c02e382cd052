/*
 * Builds the changes the editor records, without touching the document: checks a package name, and
 * makes the commit, removal, restoration and addition of packages and the commit of the header. A
 * package's research entry is found by name and changed in the same ModChange. Each change holds
 * only indices and before and after records, taken against the document as it stands when the
 * function is called.
 */
#include "ModEdits.h"

#include <algorithm>

#include "ModConstants.h"
#include "PackageName.h"
#include "RecordDefaults.h"
#include "ResearchCatalogue.h"
#include "ResearchLookup.h"
#include "TextCut.h"
#include "TextTrim.h"

namespace vlt {

namespace {

// Square brackets enclose the header's fields in the written file, so header texts and the tool
// version are stripped of them.
QString withoutBrackets(QString text)
{
    text.remove(u'[');
    text.remove(u']');
    return text;
}

}  // namespace

QString packageNameProblem(const ModDocument& document, qsizetype editIndex, const QString& name)
{
    // Length is checked first, then the shared name rule; '|' and ';' are refused as well because
    // the writer uses them to separate and end a row's fields.
    if (name.size() > MAX_COMMITTED_PACKAGE_NAME_LENGTH || !parsePackageName(name) || name.contains(u'|') ||
        name.contains(u';'))
        return QString::fromUtf16(INVALID_PACKAGE_NAME_MESSAGE);
    // Skipping editIndex lets a package keep its own name; an index outside the list, such as -1,
    // checks a name against every package.
    for (qsizetype i = 0; i < document.packages.size(); ++i) {
        if (i != editIndex && document.packages[i].name == name)
            return QString::fromUtf16(DUPLICATE_IN_MOD_MESSAGE);
    }
    if (isBaseGameCpuName(name))
        return QString::fromUtf16(DUPLICATE_IN_BASE_GAME_MESSAGE);
    return {};
}

ModChange packageCommit(const ModDocument& document, qsizetype editIndex, const PackageRecord& edited,
                        std::optional<ResearchRecord> research)
{
    ModChange change;
    const PackageRecord& stored = document.packages[editIndex];
    // An unchanged package is left out, so an empty commit leaves change.package unset.
    if (!(stored == edited))
        change.package = RecordChange<PackageRecord>{editIndex, stored, edited};

    // The lookup uses the stored name, not the edited one, so a rename still finds the old entry
    // and replaces it.
    const std::optional<ResearchMatch> linked = findResearchByName(document.research, stored.name);
    if (edited.needsResearch()) {
        if (!research) {
            // A package read as needing research but without an entry of its own.
            const std::optional<PackageNameParts> parts = parsePackageName(edited.name);
            // A name that does not parse into parts falls back to the "Custom" type.
            research = newResearchEntry(parts ? parts->packageType : QStringLiteral("Custom"), edited.name);
            research->x = 1;
        }
        // The entry always takes the edited name, which keeps the pairing by name after a rename.
        research->name = edited.name;
        if (!linked) {
            // A package with no linked entry has its entry appended at the end;
            // createsResearchList is set when the document has no research block yet.
            change.research = RecordChange<ResearchRecord>{document.researchOrEmpty().size(), std::nullopt, research};
            change.createsResearchList = !document.research;
        } else if (!(linked->res == *research)) {
            change.research = RecordChange<ResearchRecord>{linked->id, linked->res, research};
        }
    } else if (linked) {
        // A package that no longer needs research drops its old entry.
        change.research = RecordChange<ResearchRecord>{linked->id, linked->res, std::nullopt};
    }
    return change;
}

ModChange packageRemoval(const ModDocument& document, qsizetype index)
{
    ModChange change;
    const PackageRecord& removed = document.packages[index];
    change.package = RecordChange<PackageRecord>{index, removed, std::nullopt};
    // A package whose res is 2 or more leaves its research entry in place.
    if (removed.res < 2) {
        if (std::optional<ResearchMatch> entry = findResearchByName(document.research, removed.name))
            change.research = RecordChange<ResearchRecord>{entry->id, std::move(entry->res), std::nullopt};
    }
    return change;
}

RemovedPackage removedPackage(const ModChange& removal, qsizetype tablePosition)
{
    RemovedPackage removed;
    // Without a package before-value, pckg keeps its default.
    if (removal.package && removal.package->before)
        removed.pckg = *removal.package->before;
    removed.id = tablePosition;
    if (removal.research)
        removed.res = removal.research->before;
    return removed;
}

ModChange packageRestoration(const ModDocument& document, const RemovedPackage& removed)
{
    ModChange change;
    // Clamping keeps the position valid for the list as it is now: id 7 with 4 packages restores
    // at 4, the end, and a negative id restores at 0.
    const qsizetype at = std::clamp<qsizetype>(removed.id, 0, document.packages.size());
    change.package = RecordChange<PackageRecord>{at, std::nullopt, removed.pckg};
    if (removed.res) {
        // The entry goes to the end, not to its old index, which RemovedPackage does not keep.
        change.research = RecordChange<ResearchRecord>{document.researchOrEmpty().size(), std::nullopt, removed.res};
        change.createsResearchList = !document.research;
    }
    return change;
}

ModChange packageAddition(const ModDocument& document)
{
    ModChange change;
    // An index equal to the size appends after the last package.
    change.package = RecordChange<PackageRecord>{document.packages.size(), std::nullopt, newPackage()};
    return change;
}

ModChange headerCommit(const ModDocument& document, const ModMeta& meta)
{
    ModChange change;
    if (!(document.meta == meta))
        change.meta = MetaChange{document.meta, meta};
    return change;
}

QString cleanHeaderText(const QString& typed, int limit)
{
    // Brackets go first and trimming second, so "[ Bob ]" becomes " Bob " and then "Bob"; the cut
    // comes last, so the limit counts the trimmed text.
    return cutAtCharacter(trimmedText(withoutBrackets(typed)), limit);
}

std::optional<ModMeta> committableMeta(const ModMeta& typed, const QString& appVersion)
{
    ModMeta meta = typed;
    meta.name = cleanHeaderText(typed.name, MAX_MOD_NAME_LENGTH);
    meta.author = cleanHeaderText(typed.author, MAX_AUTHOR_LENGTH);
    meta.version = cleanHeaderText(typed.version, MAX_MOD_VERSION_LENGTH);
    // An empty appVersion keeps the typed tool version.
    if (!appVersion.isEmpty())
        meta.toolVersion = withoutBrackets(appVersion);
    // Emptiness is judged after cleaning, so a name made only of brackets and spaces counts as
    // empty.
    if (meta.name.isEmpty() || meta.author.isEmpty() || meta.version.isEmpty())
        return std::nullopt;
    return meta;
}

}  // namespace vlt
