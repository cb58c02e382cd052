#pragma once

#include <QString>

#include "ModProblem.h"

namespace vlt {

// "FILE:LINE: error: message", one problem as the checker prints it.
QString problemLine(const QString& file, const ModProblem& problem);

// "FILE: error: message", for a file that could not be read at all.
QString unreadableFileLine(const QString& file, const QString& message);

// What a run of the checker found in all its files together.
struct CheckTally {
    qsizetype files = 0;
    qsizetype errors = 0;
    qsizetype warnings = 0;
    qsizetype unreadable = 0;  // files that could not be read

    void add(const ModProblem& problem);
    // 0 when nothing is wrong, 1 with errors, 2 when a file could not be read.
    int exitStatus() const;
};

// "Checked 2 files: 1 error, 0 warnings." with ", 1 file could not be read" before the stop
// when one could not.
QString summaryLine(const CheckTally& tally);

}  // namespace vlt
