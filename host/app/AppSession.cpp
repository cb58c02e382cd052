#include "AppSession.h"

#include <QPixmap>
#include <QSessionManager>
#include <QSettings>
#include <QStandardPaths>

#include "AppRoutes.h"
#include "LeftToProcessEnd.h"
#include "OldContentCopies.h"
#include "PngImage.h"
#include "ScreenFrame.h"

namespace vlt {

namespace {

QIcon windowIcon(const EmbeddedAssets& assets, const QString& key)
{
    const auto bytes = assets.load(key);
    const QImage image = bytes ? decodePng(*bytes) : QImage();
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

// The program keeps no history and no settings. Qt's file dialog would read and write the folders
// visited in the user's settings ("QtProject.conf"): the user's settings are placed where no file
// can ever be (under a file that is no folder), so each dialog starts afresh and leaves nothing.
void keepNoSettings()
{
    const QString nowhere = QStringLiteral("/dev/null");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
}

}  // namespace

AppSession::AppSession(QApplication& app, const std::optional<QString>& launchFile)
    : identity_(appIdentity()), theme_(assets_)
{
    QApplication::setApplicationName(identity_.productName);
    QApplication::setApplicationDisplayName(identity_.productName);
    QApplication::setApplicationVersion(identity_.version);

#ifndef Q_OS_MACOS
    // The menus stay in the window: asking the desktop for a global menu bar would cost a
    // D-Bus call at every start.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
#endif
    keepNoSettings();
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // A file rewritten in place keeps its old content beside the recovery copies meanwhile.
    host_ = std::make_unique<QtHostOperations>(identity_, std::make_shared<OldContentCopies>(dataFolder));
    if (launchFile)
        host_->setLaunchFile(*launchFile);
    recovery_ = std::make_unique<FolderRecovery>(dataFolder);
    // Quit and closing the window end the session normally: the held mod goes, as promised, and
    // its copy with it. The desktop session ending, a crash or a kill leave the copy behind.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, recovery_.get(),
                     [this] { desktopSessionEnding_ = true; });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, recovery_.get(), [this] {
        if (!desktopSessionEnding_)
            recovery_->endSession();
    });
    auto* frame = new ScreenFrame(ROUTES, *host_, theme_);
    frame->keepRecoveryCopies(*recovery_);
    // The look is the screens' own: Qt's dialogs and the About box keep Qt's.
    theme_.install(app, frame);
    window_ = std::make_unique<MainWindow>(config_, identity_, frame, frame->documentHistory(),
                                           windowIcon(assets_, config_.iconAsset));
    host_->setDialogParent(window_.get());
    frame->showRoute(HOME_ROUTE.toString());
}

AppSession::~AppSession() = default;

void AppSession::show()
{
    QCoreApplication::sendPostedEvents();
    window_->show();
}

void AppSession::leaveWindowToProcessEnd()
{
    if (!window_)
        return;
    window_->hide();
    leaveToProcessEnd(std::move(window_));
}

}  // namespace vlt
