#pragma once

#include <QString>
#include <functional>

namespace vlt {

enum class ProblemSeverity { Error, Warning };

// One thing wrong with a mod file, at the line of the row it concerns (1 for the header and for
// the file as a whole). The message is plain text.
struct ModProblem {
    qsizetype line = 1;
    ProblemSeverity severity = ProblemSeverity::Error;
    QString message;

    friend bool operator==(const ModProblem&, const ModProblem&) = default;
};

// Takes each problem as it is found.
using ProblemSink = std::function<void(const ModProblem& problem)>;

}  // namespace vlt
