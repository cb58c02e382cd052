// Voltaria Mod Tool: one window in which modders edit the CPU packages of a mod.

#include <QString>
#include <QtGlobal>
#include <csignal>
#include <cstdio>
#include <exception>

#include "AppLaunch.h"

namespace {

// Qt ends the process itself when it cannot start (no display, no platform plugin):
// say first that running the application failed, then Qt's own reason.
QtMessageHandler& standardMessageHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void reportFatalStartFailure(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "running the application failed: %s\n", qUtf8Printable(message));
    else if (QtMessageHandler standard = standardMessageHandler())
        standard(type, context, message);
}

}  // namespace

int main(int argc, char** argv)
{
    // A save that hits a file-size limit or a vanished pipe reader must fail with a
    // message, not end the process and take the unsaved mod with it.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    standardMessageHandler() = qInstallMessageHandler(reportFatalStartFailure);
    try {
        return vlt::runProgram(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "running the application failed: %s\n", error.what());
        return 1;
    }
}
