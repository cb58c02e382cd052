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

// Reads the program's arguments, the program itself first. Qt's own options (such as
// "-platform") are unknown here: the window's application object takes them out first.
CommandLine readCommandLine(const QStringList& arguments, const AppIdentity& identity);

// Whether the arguments are answered without a window, and so without an application object
// that needs a display: help, the version, a check, or a refusal that Qt's own options cannot
// be behind (an unknown option may be one of Qt's, which the window's application takes out).
bool answeredWithoutWindow(const QStringList& arguments);

// The arguments as an application object reads them.
QStringList argumentsOf(int argc, char** argv);

}  // namespace vlt
