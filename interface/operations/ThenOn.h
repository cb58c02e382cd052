#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <utility>

namespace vlt {

// Hands the value `future` gives to `handle` on the thread of `receiver`, through its event loop
// (never inside the call, nor inside whatever finishes the future), exactly once, and only while
// `receiver` lives: a screen that has been left gets nothing. A future cancelled, or ended without
// a value, hands nothing either.
// This is `QFuture::then(receiver, …)` as the screens need it. Qt 6.4's own asserts that the
// context is still alive when the future finishes and runs the continuation anyway, so a screen
// left while the host works would be reached after its end; a watcher owned by the receiver goes
// with it, and what it was to deliver goes with the watcher.
template <typename T, typename Handle>
void thenOn(QFuture<T> future, QObject* receiver, Handle handle)
{
    auto* watcher = new QFutureWatcher<T>(receiver);
    QObject::connect(watcher, &QFutureWatcherBase::canceled, watcher, &QObject::deleteLater);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, handle = std::move(handle)]() mutable {
        watcher->deleteLater();
        QFuture<T> answered = watcher->future();
        if (answered.isCanceled() || answered.resultCount() == 0)
            return;
        handle(answered.takeResult());
    });
    watcher->setFuture(std::move(future));
}

}  // namespace vlt
