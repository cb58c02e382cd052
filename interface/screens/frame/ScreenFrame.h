#pragma once

#include <QStringList>
#include <QUndoGroup>
#include <QWidget>
#include <memory>
#include <span>

#include "ModStore.h"
#include "Navigator.h"
#include "Routes.h"

namespace vlt {

class HostOperations;
class InputSuppressor;
class RecoveryKeeper;
class RecoveryOperations;
class Theme;

// Holds whichever screen the current route shows, and the document store that
// outlives every screen. Each navigation drops the old screen and builds a fresh one.
class ScreenFrame : public QWidget, public Navigator {
    Q_OBJECT
public:
    ScreenFrame(std::span<const Route> routes, HostOperations& host, const Theme& theme, QWidget* parent = nullptr);
    ~ScreenFrame() override;

    ModStore& store() { return store_; }

    // From now on the held mod has a recovery copy in `recovery`, and the screens offer what
    // earlier instances left there. `recovery` must outlive the frame.
    void keepRecoveryCopies(RecoveryOperations& recovery);
    RecoveryKeeper* recoveryKeeper() const { return recoveryKeeper_.get(); }

    // What the Edit menu's Undo and Redo act on outside text fields: the held document's
    // history, while a screen that edits the document has made it the active one.
    QUndoGroup& documentHistory() { return documentHistory_; }

    // Asynchronous: the route changes once control returns to the event loop.
    void navigateTo(QStringView route) override;

    // Shows the route's screen now; used at start-up and by the queued navigation.
    void showRoute(const QString& route);

    QString currentRoute() const { return history_.isEmpty() ? QString() : history_.last(); }
    const QStringList& history() const { return history_; }
    QWidget* currentScreen() const { return screen_; }

signals:
    void routeShown(const QString& route);

private:
    std::unique_ptr<QWidget> buildScreen(const QString& route);
    void replaceScreen(std::unique_ptr<QWidget> screen);

    std::span<const Route> routes_;
    ModStore store_;
    QUndoGroup documentHistory_;
    std::unique_ptr<RecoveryKeeper> recoveryKeeper_;  // goes before the store it observes
    HostOperations& host_;
    const Theme& theme_;
    std::unique_ptr<InputSuppressor> inputSuppressor_;
    QWidget* screen_ = nullptr;
    QStringList history_;
};

}  // namespace vlt
