#pragma once

#include <QString>
#include <QStringList>

namespace vlt {

struct AppIdentity;

// What the program is asked to do on its command line.
struct CommandLine {
    enum class Action {
        OpenWindow,    // the window, loading the file in `files` when there is one
        PrintHelp,     // print `text` and end
        PrintVersion,  // print `text` and end
        Check,         // check every file in `files`, print what is wrong and end
        Refuse,        // print `text`, which says why, on standard error and end with status 2
    };
    Action action = Action::OpenWindow;
    QStringList files;
    QString text;
};

// Reads the program's arguments, the program itself first, before any application object or
// after the window's has taken Qt's own options (such as "-platform") out: they are known here
// and taken with their values, so that only what neither knows is refused.
CommandLine readCommandLine(const QStringList& arguments, const AppIdentity& identity);

// The arguments as an application object reads them.
QStringList argumentsOf(int argc, char** argv);

}  // namespace vlt
