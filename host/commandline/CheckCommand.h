#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

namespace vlt {

// The name that stands for standard input among the files to check.
inline constexpr QStringView STANDARD_INPUT_NAME = u"-";

// Checks mod files for the command line: each file is read as the program reads one (a regular
// file of UTF-8 text, within the size ceiling, in pieces; "-" is standard input, read alike), its
// problems are printed in file order, and a summary line ends the run. Nothing is written. Answers the exit status:
// 0 without errors, 1 with errors, 2 when a file could not be read.
int runCheckCommand(const QStringList& files, const std::function<void(const QString& line)>& print);

}  // namespace vlt
