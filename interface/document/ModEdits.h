#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

#include "ModDocument.h"

namespace vlt {

// The changes the editor commits to a mod, as pure steps over the document. A package
// and its research entry are paired by name; a table row stands for the first package
// of the document that bears its name.

inline constexpr char16_t INVALID_PACKAGE_NAME_MESSAGE[] =
    u"Package name is invalid!<br>It may only contain latin alphanumeric characters, () parentheses, and "
    u"'!' '@' '#' '$' '%' '^' '&' '*' '-' '_' '=' '+' '.' ',' '?' '/' symbols.";
inline constexpr char16_t DUPLICATE_IN_MOD_MESSAGE[] = u"A package with the same name already exists in this mod.";
inline constexpr char16_t DUPLICATE_IN_BASE_GAME_MESSAGE[] =
    u"A package with the same name already exists in the base game.";

// The index of the first package named exactly `name`.
std::optional<qsizetype> firstPackageNamed(const QList<PackageRecord>& packages, QStringView name);

// Why `name` may not be given to the package at `editIndex`, as markup, or empty when it
// may: a name that is too long or breaks the package-name rule, then a name another
// package of the mod bears, then the name of a base-game CPU entry. First fault wins.
QString packageNameProblem(const ModDocument& document, qsizetype editIndex, const QString& name);

// Puts `edited` in place of the package at `editIndex` (which must exist) together with
// its research entry, found by the package's name before the edit. A package that needs
// research gets `research` renamed after it, replacing the old entry or appended; without
// a working entry it gets the default one for its name. A package that needs none loses
// its old entry.
void commitPackage(ModDocument& document, qsizetype editIndex, const PackageRecord& edited,
                   std::optional<ResearchRecord> research);

// A removal, kept so that it can be undone: the package, the table position its row had,
// and the research entry removed with it.
struct RemovedPackage {
    PackageRecord pckg;
    qsizetype id = 0;
    std::optional<ResearchRecord> res;

    friend bool operator==(const RemovedPackage&, const RemovedPackage&) = default;
};

// Removes the first package named like `row` and, when the row's `res` is below 2, the first
// research entry of that name. `tablePosition` is where the row stood in the table.
// Nothing when the document holds no package of that name.
std::optional<RemovedPackage> removePackage(ModDocument& document, const PackageRecord& row,
                                            qsizetype tablePosition);

// Puts a removed package back at its table position (the end when the list is shorter)
// and appends the research entry removed with it.
void restorePackage(ModDocument& document, const RemovedPackage& removed);

// A header text as the mod settings commit it: without square brackets, trimmed, cut to `limit`.
QString cleanHeaderText(const QString& typed, int limit);

// The settings as they would be committed: name, authors and version cleaned, and the tool
// version taken from `appVersion` (without brackets) unless that is empty. Nothing when the
// name, the authors or the version is empty after cleaning.
std::optional<ModMeta> committableMeta(const ModMeta& typed, const QString& appVersion);

}  // namespace vlt
