/*
 * Sets up one session: the application's names and version come from the program identity, the
 * theme is installed, then the host operations, a screen frame over the routes and the main window
 * holding it are made, and the frame shows the home route. show delivers events posted during
 * setup before the window appears.
 */
#include "AppSession.h"

#include <QPixmap>

#include "AppRoutes.h"
#include "ScreenFrame.h"

namespace vlt {

namespace {

QIcon windowIcon(const EmbeddedAssets& assets, const QString& key)
{
    QPixmap pixmap;
    if (const auto bytes = assets.load(key))
        pixmap.loadFromData(*bytes, "PNG");  // named, so no image plugin is loaded to guess
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

}  // namespace

AppSession::AppSession(QApplication& app) : identity_(appIdentity()), theme_(assets_)
{
    QApplication::setApplicationName(identity_.productName);
    QApplication::setApplicationDisplayName(identity_.productName);
    QApplication::setApplicationVersion(identity_.version);

    theme_.install(app);
    host_ = std::make_unique<QtHostOperations>(identity_);
    auto* frame = new ScreenFrame(ROUTES, *host_, theme_);
    window_ = std::make_unique<MainWindow>(config_, identity_, frame, windowIcon(assets_, config_.iconAsset));
    // Set only once the window exists, since dialogs are parented to it.
    host_->setDialogParent(window_.get());
    frame->showRoute(HOME_ROUTE.toString());
}

AppSession::~AppSession() = default;

void AppSession::show()
{
    // Events posted during setup are handled before the window first shows.
    QCoreApplication::sendPostedEvents();
    window_->show();
}

}  // namespace vlt
