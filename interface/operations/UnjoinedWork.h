#pragma once

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrentRun>
#include <functional>
#include <limits>
#include <type_traits>

namespace vlt {

// The one pool the program's background work runs on: the host's reads, writes and grants, the
// reading of a mod's text, the preview's layout of a big mod. Nothing joins its threads. It is not
// Qt's global pool, which the application waits for as it ends, and it is never destroyed, since a
// pool waits for its work when it goes: quitting never waits for a read stuck on a pipe, a stalled
// disk or a long parse, and what such work would answer goes nowhere. Work that should finish
// before the end (a save under way) is waited for by its owner, for a limited time.
// Its threads are not limited in number, so that a read stuck on a pipe never holds up a save.
inline QThreadPool& unjoinedPool()
{
    static QThreadPool* const pool = [] {
        auto* made = new QThreadPool;
        made->setMaxThreadCount(std::numeric_limits<int>::max());
        return made;
    }();
    return *pool;
}

// Runs `work` on the pool. `work` must not throw: an exception on a worker ends the program.
inline void startUnjoined(std::function<void()> work)
{
    unjoinedPool().start(std::move(work));
}

// Runs `work` on the pool and answers what it makes through the future. Cancelling the future
// before a thread takes the work up means the work never runs; what it makes once the future is
// cancelled is dropped. `work` is let go on the worker, so what it holds never burdens the UI
// thread. `work` must not throw.
template <typename Work>
QFuture<std::invoke_result_t<Work&>> runUnjoined(Work work)
{
    return QtConcurrent::run(&unjoinedPool(), std::move(work));
}

}  // namespace vlt
