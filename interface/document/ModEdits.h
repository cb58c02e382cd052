#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

#include "ModChange.h"
#include "ModDocument.h"

namespace vlt {

// The changes the editor commits to a mod, as pure functions of the document: each gives
// the change (ModChange) that the editor records and applies. A package and its research
// entry are paired by name.

inline constexpr char16_t INVALID_PACKAGE_NAME_MESSAGE[] =
    u"Package name is invalid!<br>It may only contain latin alphanumeric characters, () parentheses, and "
    u"'!' '@' '#' '$' '%' '^' '&' '*' '-' '_' '=' '+' '.' ',' '?' '/' symbols.";
inline constexpr char16_t DUPLICATE_IN_MOD_MESSAGE[] = u"A package with the same name already exists in this mod.";
inline constexpr char16_t DUPLICATE_IN_BASE_GAME_MESSAGE[] =
    u"A package with the same name already exists in the base game.";

// Why `name` may not be given to the package at `editIndex`, as markup, or empty when it
// may: a name that is too long or breaks the package-name rule, then a name another
// package of the mod bears, then the name of a base-game CPU entry. First fault wins.
QString packageNameProblem(const ModDocument& document, qsizetype editIndex, const QString& name);

// The change that puts `edited` in place of the package at `editIndex` (which must exist)
// together with its research entry, found by the package's name before the edit. A package
// that needs research gets `research` renamed after it, replacing the old entry or appended;
// without a working entry it gets the default one for its name, placed on the grid (x 1). A
// package that needs none loses its old entry. Records left as they were are not part of it.
ModChange packageCommit(const ModDocument& document, qsizetype editIndex, const PackageRecord& edited,
                        std::optional<ResearchRecord> research);

// A removal, kept so that it can be undone: the package, the table position its row had,
// and the research entry removed with it.
struct RemovedPackage {
    PackageRecord pckg;
    qsizetype id = 0;
    std::optional<ResearchRecord> res;

    friend bool operator==(const RemovedPackage&, const RemovedPackage&) = default;
};

// The change that removes the package at `index` (which must exist) and, when its `res` is
// below 2, the first research entry of its name.
ModChange packageRemoval(const ModDocument& document, qsizetype index);

// What the removal notice offers to undo after `removal` of the row at `tablePosition`.
RemovedPackage removedPackage(const ModChange& removal, qsizetype tablePosition);

// The change that puts a removed package back at its table position (the end when the list
// is shorter) and appends the research entry removed with it.
ModChange packageRestoration(const ModDocument& document, const RemovedPackage& removed);

// The change that appends the add row's new package.
ModChange packageAddition(const ModDocument& document);

// The change that makes `meta` the header; empty when it is the header already.
ModChange headerCommit(const ModDocument& document, const ModMeta& meta);

// A header text as the mod settings commit it: without square brackets, trimmed, cut to `limit`.
QString cleanHeaderText(const QString& typed, int limit);

// The settings as they would be committed: name, authors and version cleaned, and the tool
// version taken from `appVersion` (without brackets) unless that is empty. Nothing when the
// name, the authors or the version is empty after cleaning.
std::optional<ModMeta> committableMeta(const ModMeta& typed, const QString& appVersion);

}  // namespace vlt
