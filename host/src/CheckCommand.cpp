/*
 * Checks each given mod file in turn and prints one line per problem or per file that cannot be
 * read, then one summary line, and returns the tally's exit status.
 */
#include "CheckCommand.h"

#include "CheckReport.h"
#include "ModCheck.h"
#include "TextFileReader.h"

namespace vlt {

int runCheckCommand(const QStringList& files, const std::function<void(const QString& line)>& print)
{
    CheckTally tally;
    for (const QString& file : files) {
        ++tally.files;
        const HostResult<Utf8Text> text = readTextFile(file);
        // An unreadable file is counted and reported, then skipped, and the remaining files are
        // still checked.
        if (const auto* failure = std::get_if<HostFailure>(&text)) {
            ++tally.unreadable;
            print(unreadableFileLine(file, failure->message));
            continue;
        }
        for (const ModProblem& problem : checkModText(std::get<Utf8Text>(text).toString())) {
            tally.add(problem);
            print(problemLine(file, problem));
        }
    }
    print(summaryLine(tally));
    return tally.exitStatus();
}

}  // namespace vlt
