/*
 * Formats the checker's output: one line per problem or unreadable file, a tally of all files that
 * yields a summary sentence and the process exit status.
 */
#include "CheckReport.h"

namespace vlt {

namespace {

// The singular is chosen only for exactly one, so zero reads "0 errors".
QString counted(qsizetype count, const QString& one, const QString& many)
{
    return QString::number(count) + u' ' + (count == 1 ? one : many);
}

}  // namespace

QString problemLine(const QString& file, const ModProblem& problem)
{
    const QString kind =
        problem.severity == ProblemSeverity::Error ? QStringLiteral("error") : QStringLiteral("warning");
    return file + u':' + QString::number(problem.line) + QStringLiteral(": ") + kind + QStringLiteral(": ") +
           problem.message;
}

QString unreadableFileLine(const QString& file, const QString& message)
{
    return file + QStringLiteral(": error: ") + message;
}

void CheckTally::add(const ModProblem& problem)
{
    if (problem.severity == ProblemSeverity::Error)
        ++errors;
    else
        ++warnings;
}

int CheckTally::exitStatus() const
{
    // An unreadable file outranks errors: one unreadable file and three errors still give 2.
    if (unreadable > 0)
        return 2;
    return errors > 0 ? 1 : 0;
}

QString summaryLine(const CheckTally& tally)
{
    QString line = QStringLiteral("Checked ") + counted(tally.files, QStringLiteral("file"), QStringLiteral("files")) +
                   QStringLiteral(": ") + counted(tally.errors, QStringLiteral("error"), QStringLiteral("errors")) +
                   QStringLiteral(", ") +
                   counted(tally.warnings, QStringLiteral("warning"), QStringLiteral("warnings"));
    // The unreadable count is added only when nonzero, so a clean run ends "0 errors, 0
    // warnings.".
    if (tally.unreadable > 0)
        line += QStringLiteral(", ") + counted(tally.unreadable, QStringLiteral("file could not be read"),
                                               QStringLiteral("files could not be read"));
    return line + u'.';
}

}  // namespace vlt
