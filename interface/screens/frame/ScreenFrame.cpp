/*
 * Hosts one screen at a time. navigateTo queues showRoute, which deletes the old screen, records
 * the route, builds the new screen from the first route whose path matches, and emits routeShown.
 * A factory that fails gives a 500 error screen and an unknown path gives a 404, and each is
 * logged to stderr. The store, its undo group and the recovery keeper live on across screens.
 */
#include "ScreenFrame.h"

#include <QApplication>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <exception>

#include "ErrorScreen.h"
#include "InputSuppressor.h"
#include "RecoveryKeeper.h"
#include "ScreenContext.h"

namespace vlt {

ScreenFrame::ScreenFrame(std::span<const Route> routes, HostOperations& host, const Theme& theme, QWidget* parent)
    : QWidget(parent), routes_(routes), host_(host), theme_(theme),
      inputSuppressor_(std::make_unique<InputSuppressor>(this))
{
    setObjectName(QStringLiteral("screenFrame"));
    // Installed on the whole application, so it sees events for child widgets before they do.
    qApp->installEventFilter(inputSuppressor_.get());
    // The store's history joins the group here but is not made the active stack.
    documentHistory_.addStack(&store_.history());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

ScreenFrame::~ScreenFrame()
{
    // Screens observe the store: drop them while it still exists.
    delete screen_;
    screen_ = nullptr;
}

void ScreenFrame::keepRecoveryCopies(RecoveryOperations& recovery)
{
    recoveryKeeper_ = std::make_unique<RecoveryKeeper>(store_, recovery);
}

void ScreenFrame::navigateTo(QStringView route)
{
    // A zero timer lets the caller, possibly the screen about to be deleted, finish its handler
    // first. The route is copied because the view need not outlive this call.
    QTimer::singleShot(0, this, [this, target = route.toString()] { showRoute(target); });
}

void ScreenFrame::showRoute(const QString& route)
{
    // The old screen goes first, so that it stops observing before the new one starts.
    replaceScreen(nullptr);
    // Recorded even when nothing matches it, so currentRoute also reports a path that gave a 404.
    history_.append(route);
    replaceScreen(buildScreen(route));
    emit routeShown(route);
}

std::unique_ptr<QWidget> ScreenFrame::buildScreen(const QString& route)
{
    for (const Route& candidate : routes_) {
        if (candidate.path != route)
            continue;
        try {
            ScreenContext context{store_, host_, *this, theme_, recoveryKeeper_.get()};
            // A factory that returns null falls through to the same 500 screen as one that throws.
            if (auto screen = candidate.create(context))
                return screen;
            std::fprintf(stderr, "Error 500: the screen of %s could not be created\n", qUtf8Printable(route));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "Error 500: the screen of %s could not be created: %s\n", qUtf8Printable(route),
                         error.what());
        }
        return std::make_unique<ErrorScreen>(500, QStringLiteral("Internal Error"));
    }
    std::fprintf(stderr, "Error 404: no route matches %s\n", qUtf8Printable(route));
    return std::make_unique<ErrorScreen>(404, QStringLiteral("Not Found"));
}

void ScreenFrame::replaceScreen(std::unique_ptr<QWidget> screen)
{
    // Deleting null does nothing, so the first navigation and the clearing call in showRoute need
    // no check.
    delete screen_;
    screen_ = screen.release();
    if (screen_) {
        screen_->setParent(this);
        layout()->addWidget(screen_);
        screen_->show();
    }
}

}  // namespace vlt
