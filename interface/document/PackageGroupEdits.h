#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "ModChange.h"
#include "ModDocument.h"

namespace vlt {

// The changes that touch many packages at once (removing a selection, pasting, importing) and
// the excerpt that copying puts on the clipboard, as pure functions of the document. A package
// goes with its research entry as a single removal takes it: when its `res` is below 2, the
// first entry of its name that no earlier package of the group took.

// The change that removes the packages at the document positions `positions` (any order; a
// position given twice or outside the list counts once or not at all) with their research entries.
ModChange packagesRemoval(const ModDocument& document, const QList<qsizetype>& positions);

// A mod of `document`'s header, the packages at `positions` in that order, and their research
// entries in the order of their packages: what the writer writes of it reads back as those packages.
ModDocument packagesExcerpt(const ModDocument& document, const QList<qsizetype>& positions);

// What pasting a mod's packages into a document does.
struct PackagesPaste {
    ModChange change;     // empty when nothing is added
    qsizetype added = 0;  // how many packages it adds
    QStringList leftOut;  // names of the packages left out, in the pasted order
};

// The change that appends the packages of `pasted` after `document`'s last package, and their
// research entries after its last entry. A package whose name the document or the base game
// already has, or an earlier package of `pasted`, is left out with its research entry.
PackagesPaste packagesPaste(const ModDocument& document, const ModDocument& pasted);

// The change that appends `package` as a new package, with `research` renamed after it (or the
// default entry for its name) appended when it needs research.
ModChange packageInsertion(const ModDocument& document, const PackageRecord& package,
                           std::optional<ResearchRecord> research);

}  // namespace vlt
