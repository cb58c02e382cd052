#pragma once

#include <QList>
#include <QString>

#include "ModDocument.h"
#include "ModProblem.h"
#include "Utf8Text.h"

namespace vlt {

// What a modder would want to fix in a document read from a file, in file order: header texts
// the settings would refuse, a game version other than the supported one, package names the
// editor would refuse on commit, packages and research entries that do not pair up, positions
// the game does not show, numbers that read as not-a-number, and research boxes that overlap
// others in the R&D tree. Pure: the document alone decides.
QList<ModProblem> checkModDocument(const ModDocument& document);
// The same problems, handed to `sink` one by one in the same order as they are found.
void checkModDocument(const ModDocument& document, const ProblemSink& sink);

// A file's whole text read as the program reads it, from its UTF-8 piece by piece as the window
// loads a file: a text the reader refuses is one error with the reader's own message, otherwise
// the document's problems, handed to `sink` one by one in file order, none held. No document is
// made: the rows are checked as they are read, in two passes over the text, which is held
// whole, with a few facts per row.
void checkModText(Utf8Text text, const ProblemSink& sink);

}  // namespace vlt
