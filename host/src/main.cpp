// Voltaria Mod Tool: one window in which modders edit the CPU packages of a mod.

#include <QApplication>
#include <QPixmap>
#include <csignal>
#include <cstdio>
#include <exception>

#include "AppIdentity.h"
#include "EmbeddedAssets.h"
#include "MainWindow.h"
#include "MainWindowConfig.h"
#include "QtHostOperations.h"
#include "AppRoutes.h"
#include "ScreenFrame.h"
#include "Theme.h"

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

QIcon windowIcon(const vlt::EmbeddedAssets& assets, const QString& key)
{
    QPixmap pixmap;
    if (const auto bytes = assets.load(key))
        pixmap.loadFromData(*bytes);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

int run(int argc, char** argv)
{
    const vlt::AppIdentity identity = vlt::appIdentity();
    const vlt::MainWindowConfig config;

    QApplication app(argc, argv);
    QApplication::setApplicationName(identity.productName);
    QApplication::setApplicationDisplayName(identity.productName);
    QApplication::setApplicationVersion(identity.version);

    const vlt::EmbeddedAssets assets;
    vlt::Theme theme(assets);
    theme.install(app);
    vlt::QtHostOperations host(identity);

    auto* frame = new vlt::ScreenFrame(vlt::ROUTES, host, theme);
    vlt::MainWindow window(config, identity, frame, windowIcon(assets, config.iconAsset));
    host.setDialogParent(&window);
    frame->showRoute(vlt::HOME_ROUTE.toString());
    window.show();
    return app.exec();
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
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "running the application failed: %s\n", error.what());
        return 1;
    }
}
