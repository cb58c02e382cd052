#include "ModEdits.h"

#include <algorithm>

#include "ModConstants.h"
#include "PackageName.h"
#include "RecordDefaults.h"
#include "ResearchCatalogue.h"
#include "ResearchLookup.h"
#include "TextTrim.h"

namespace vlt {

namespace {

// At most `limit` UTF-16 code units, never half of a surrogate pair.
QString cutToLength(QString text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    text.truncate(limit);
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    return text;
}

QString withoutBrackets(QString text)
{
    text.remove(u'[');
    text.remove(u']');
    return text;
}

}  // namespace

std::optional<qsizetype> firstPackageNamed(const QList<PackageRecord>& packages, QStringView name)
{
    for (qsizetype i = 0; i < packages.size(); ++i) {
        if (packages[i].name == name)
            return i;
    }
    return std::nullopt;
}

QString packageNameProblem(const ModDocument& document, qsizetype editIndex, const QString& name)
{
    if (name.size() > MAX_COMMITTED_PACKAGE_NAME_LENGTH || !parsePackageName(name) || name.contains(u'|') ||
        name.contains(u';'))
        return QString::fromUtf16(INVALID_PACKAGE_NAME_MESSAGE);
    for (qsizetype i = 0; i < document.packages.size(); ++i) {
        if (i != editIndex && document.packages[i].name == name)
            return QString::fromUtf16(DUPLICATE_IN_MOD_MESSAGE);
    }
    if (isBaseGameCpuName(name))
        return QString::fromUtf16(DUPLICATE_IN_BASE_GAME_MESSAGE);
    return {};
}

void commitPackage(ModDocument& document, qsizetype editIndex, const PackageRecord& edited,
                   std::optional<ResearchRecord> research)
{
    const std::optional<ResearchMatch> linked =
        findResearchByName(document.research, document.packages[editIndex].name);
    if (edited.needsResearch()) {
        if (!research) {
            // A package read as needing research but without an entry of its own.
            const std::optional<PackageNameParts> parts = parsePackageName(edited.name);
            research = newResearchEntry(parts ? parts->packageType : QStringLiteral("Custom"), edited.name);
        }
        research->name = edited.name;
        if (!document.research)
            document.research.emplace();
        if (linked)
            (*document.research)[linked->id] = *research;
        else
            document.research->append(*research);
    } else if (linked && !document.research->isEmpty()) {
        document.research->removeAt(linked->id);
    }
    document.packages[editIndex] = edited;
}

std::optional<RemovedPackage> removePackage(ModDocument& document, const PackageRecord& row,
                                            qsizetype tablePosition)
{
    const std::optional<qsizetype> index = firstPackageNamed(document.packages, row.name);
    if (!index)
        return std::nullopt;
    RemovedPackage removed{document.packages.takeAt(*index), tablePosition, std::nullopt};
    if (row.res < 2) {
        if (const std::optional<ResearchMatch> entry = findResearchByName(document.research, row.name)) {
            removed.res = entry->res;
            document.research->removeAt(entry->id);
        }
    }
    return removed;
}

void restorePackage(ModDocument& document, const RemovedPackage& removed)
{
    const qsizetype at = std::clamp<qsizetype>(removed.id, 0, document.packages.size());
    document.packages.insert(at, removed.pckg);
    if (removed.res) {
        if (!document.research)
            document.research.emplace();
        document.research->append(*removed.res);
    }
}

QString cleanHeaderText(const QString& typed, int limit)
{
    return cutToLength(trimmedText(withoutBrackets(typed)), limit);
}

std::optional<ModMeta> committableMeta(const ModMeta& typed, const QString& appVersion)
{
    ModMeta meta = typed;
    meta.name = cleanHeaderText(typed.name, MAX_MOD_NAME_LENGTH);
    meta.author = cleanHeaderText(typed.author, MAX_AUTHOR_LENGTH);
    meta.version = cleanHeaderText(typed.version, MAX_MOD_VERSION_LENGTH);
    if (!appVersion.isEmpty())
        meta.toolVersion = withoutBrackets(appVersion);
    if (meta.name.isEmpty() || meta.author.isEmpty() || meta.version.isEmpty())
        return std::nullopt;
    return meta;
}

}  // namespace vlt
