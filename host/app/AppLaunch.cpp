#include "AppLaunch.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

#include "AppIdentity.h"
#include "AppSession.h"
#include "CheckCommand.h"
#include "CommandLine.h"
#include "FontLibraryWarmUp.h"

namespace vlt {

namespace {

void printTo(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// Help, the version, a check or a refusal: everything but the window.
int runWithoutWindow(const CommandLine& commandLine)
{
    switch (commandLine.action) {
    case CommandLine::Action::PrintHelp:
    case CommandLine::Action::PrintVersion: printTo(stdout, commandLine.text); return 0;
    case CommandLine::Action::Check: {
        const int status =
            runCheckCommand(commandLine.files, [](const QString& line) { printTo(stdout, line + u'\n'); });
        std::fflush(stdout);
        return status;
    }
    case CommandLine::Action::Refuse:
    case CommandLine::Action::OpenWindow: break;
    }
    printTo(stderr, commandLine.text + u'\n');
    return 2;
}

}  // namespace

int launchApplication(int& argc, char** argv, const std::function<void(AppSession&)>& beforeShow)
{
    FontLibraryWarmUp fontLibrary;
    QApplication app(argc, argv);
    fontLibrary.finish();
    const CommandLine commandLine = readCommandLine(QCoreApplication::arguments(), appIdentity());
    if (commandLine.action != CommandLine::Action::OpenWindow)
        return runWithoutWindow(commandLine);
    // Named as a dialog names its choice: the whole path, whatever folder the program started in.
    std::optional<QString> launchFile;
    if (!commandLine.files.isEmpty())
        launchFile = QDir::current().absoluteFilePath(commandLine.files.first());
    AppSession session(app, launchFile);
    if (beforeShow)
        beforeShow(session);
    session.show();
    const int status = app.exec();
    session.leaveWindowToProcessEnd();
    return status;
}

int runProgram(int& argc, char** argv)
{
    // Read before any application object, which would need a display: whatever is not the window
    // (a mistyped option too) is answered without one.
    if (readCommandLine(argumentsOf(argc, argv), appIdentity()).action == CommandLine::Action::OpenWindow)
        return launchApplication(argc, argv);
    // Read again with the application object, whose name the help's usage line shows.
    const QCoreApplication app(argc, argv);
    return runWithoutWindow(readCommandLine(QCoreApplication::arguments(), appIdentity()));
}

}  // namespace vlt
