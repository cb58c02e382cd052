#pragma once

#include <QList>
#include <QString>

#include "ModDocument.h"
#include "ModProblem.h"

namespace vlt {

// What a modder would want to fix in a document read from a file, in file order: header texts
// the settings would refuse, a game version other than the supported one, package names the
// editor would refuse on commit, packages and research entries that do not pair up, positions
// the game does not show, numbers that read as not-a-number, and research boxes that overlap
// others in the R&D tree. Pure: the document alone decides.
QList<ModProblem> checkModDocument(const ModDocument& document);

// A file's whole text read as the program reads it: a text the reader refuses is one error with
// the reader's own message, otherwise the document's problems.
QList<ModProblem> checkModText(const QString& text);

}  // namespace vlt
