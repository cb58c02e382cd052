/*
 * Runs the command-line check over the named files in order. It counts files, unreadable files and
 * problems in one CheckTally, prints each line through the caller's callback, and ends with a
 * summary line and the tally's exit status.
 */
#include "CheckCommand.h"

#include "CheckReport.h"
#include "ModCheck.h"
#include "TextFileReader.h"

#include <unistd.h>

namespace vlt {

int runCheckCommand(const QStringList& files, const std::function<void(const QString& line)>& print)
{
    CheckTally tally;
    for (const QString& file : files) {
        ++tally.files;
        HostResult<Utf8Text> text =
            file == STANDARD_INPUT_NAME ? readTextStream(STDIN_FILENO, file) : readTextFile(file);
        // An unreadable file is counted and reported, and the loop moves on, so the remaining
        // files are still checked.
        if (const auto* failure = std::get_if<HostFailure>(&text)) {
            ++tally.unreadable;
            print(unreadableFileLine(file, failure->message));
            continue;
        }
        // Each problem printed as it is found: none is held.
        checkModText(std::get<Utf8Text>(std::move(text)), [&](const ModProblem& problem) {
            tally.add(problem);
            print(problemLine(file, problem));
        });
    }
    print(summaryLine(tally));
    return tally.exitStatus();
}

}  // namespace vlt
