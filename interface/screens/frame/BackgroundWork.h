#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <functional>
#include <utility>

#include "UnjoinedWork.h"

namespace vlt {

// Runs `work` on the pool nothing waits for (startUnjoined: quitting never waits for it), and
// hands what it makes to `done` on the UI thread, while `receiver` lives; once `receiver` is gone
// the result is dropped. `work` must not throw. Call it on the UI thread.
template <typename Result>
void runInBackground(QObject* receiver, std::function<Result()> work, std::function<void(Result)> done)
{
    // Made here, on the UI thread: the worker only moves it along.
    auto deliver = [guard = QPointer<QObject>(receiver), done = std::move(done)](Result result) {
        if (guard)
            done(std::move(result));
    };
    startUnjoined([work = std::move(work), deliver = std::move(deliver)]() mutable {
        Result result = work();
        work = {};  // what it held goes here, not on the UI thread
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [deliver = std::move(deliver), result = std::move(result)]() mutable { deliver(std::move(result)); },
            Qt::QueuedConnection);
    });
}

}  // namespace vlt
