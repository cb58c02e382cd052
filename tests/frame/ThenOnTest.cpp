// How a screen hears a future's value: later, on its own thread, once, and never once it is gone
// or the value is no longer wanted.

#include <QCoreApplication>
#include <QPromise>
#include <QTest>
#include <QThread>
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

#include "ThenOn.h"
#include "UnjoinedWork.h"

namespace vlt {
namespace {

// What reached the receiver, and on which thread.
struct Heard {
    // Counts calls, so a second delivery of the same value shows up as 2.
    int times = 0;
    int value = 0;
    // Starts true and is overwritten on each call, so it reflects the last delivery.
    bool onReceiverThread = true;
};

void deliverPosted()
{
    // Several rounds, so that events posted while others are delivered, and deferred deletes, are
    // also handled.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(ThenOn, AValueArrivesOnceLaterOnTheReceiversThreadWhoeverFinishesTheFuture)
{
    for (const bool fromWorker : {false, true}) {
        SCOPED_TRACE(fromWorker ? "finished on a worker" : "finished on the UI thread");
        QObject receiver;
        Heard heard;
        // Shared, so the lambda that finishes the future, possibly on another thread, keeps the
        // promise alive.
        auto promise = std::make_shared<QPromise<int>>();
        promise->start();
        thenOn(promise->future(), &receiver, [&](int value) {
            ++heard.times;
            heard.value = value;
            heard.onReceiverThread = QThread::currentThread() == receiver.thread();
        });
        const auto finish = [promise] {
            promise->addResult(7);
            promise->finish();
        };
        if (fromWorker)
            std::thread(finish).join();
        else
            finish();
        // The value must not be delivered inside finish(); thenOn only posts it.
        EXPECT_EQ(heard.times, 0) << "heard inside whatever finished the future";
        ASSERT_TRUE(QTest::qWaitFor([&] { return heard.times > 0; }, 5000));
        // More delivery rounds after the first call would expose any duplicate call.
        deliverPosted();
        EXPECT_EQ(heard.times, 1);
        EXPECT_EQ(heard.value, 7);
        EXPECT_TRUE(heard.onReceiverThread);
    }
}

TEST(ThenOn, AFutureAlreadyFinishedIsStillHeardLater)
{
    QObject receiver;
    int heard = 0;
    // Even a future that is already ready is delivered through the event loop, not during thenOn.
    thenOn(QtFuture::makeReadyFuture(3), &receiver, [&](int value) { heard += value; });
    EXPECT_EQ(heard, 0);
    deliverPosted();
    EXPECT_EQ(heard, 3);
}

// Each way a value goes unheard: the receiver gone before the future finishes or after it but
// before the event loop hands the value over, the future cancelled, the promise dropped unkept.
TEST(ThenOn, NothingIsHeardByAReceiverGoneOrOfAFutureCancelledOrAbandoned)
{
    enum class Fault { ReceiverGoneBefore, ReceiverGoneAfter, Cancelled, CancelledAfterFinishing, Abandoned };
    const std::pair<Fault, const char*> cases[] = {
        {Fault::ReceiverGoneBefore, "receiver gone before the value"},
        {Fault::ReceiverGoneAfter, "receiver gone while the value is on its way"},
        {Fault::Cancelled, "future cancelled before the value"},
        {Fault::CancelledAfterFinishing, "future cancelled while the value is on its way"},
        {Fault::Abandoned, "promise dropped without a value"},
    };
    for (const auto& [fault, label] : cases) {
        SCOPED_TRACE(label);
        auto receiver = std::make_unique<QObject>();
        auto promise = std::make_unique<QPromise<int>>();
        promise->start();
        QFuture<int> future = promise->future();
        int heard = 0;
        thenOn(future, receiver.get(), [&](int) { ++heard; });

        // Each fault happens at a set point relative to finishing: before it, instead of it, or
        // after it and before deliverPosted.
        if (fault == Fault::ReceiverGoneBefore)
            receiver.reset();
        if (fault == Fault::Cancelled)
            future.cancel();
        if (fault == Fault::Abandoned) {
            // Destroying an unfinished QPromise cancels and finishes its future without any
            // result.
            promise.reset();
        } else {
            promise->addResult(1);
            promise->finish();
        }
        if (fault == Fault::ReceiverGoneAfter)
            receiver.reset();
        if (fault == Fault::CancelledAfterFinishing)
            future.cancel();
        deliverPosted();
        EXPECT_EQ(heard, 0);
    }
}

TEST(ThenOn, AValueThatCannotBeCopiedIsHandedOver)
{
    QObject receiver;
    std::unique_ptr<int> heard;
    // The lambda takes a move-only unique_ptr, so the result must be moved out of the future.
    thenOn(runUnjoined([] { return std::make_unique<int>(5); }), &receiver,
           [&](std::unique_ptr<int> value) { heard = std::move(value); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard != nullptr; }, 5000));
    EXPECT_EQ(*heard, 5);
}

TEST(RunUnjoined, WorkWhoseFutureIsCancelledFirstNeverRuns)
{
    // The pool's threads are held busy so that the work waits in the queue while it is cancelled.
    unjoinedPool().waitForDone();
    const int threads = unjoinedPool().maxThreadCount();
    // One thread only, so the blocking task below keeps the queued work from starting.
    unjoinedPool().setMaxThreadCount(1);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    startUnjoined([released] { released.wait(); });

    std::atomic<bool> ran = false;
    QFuture<int> future = runUnjoined([&ran] {
        ran = true;
        return 1;
    });
    // Cancelled while still queued behind the blocked task.
    future.cancel();
    release.set_value();
    unjoinedPool().waitForDone();
    unjoinedPool().setMaxThreadCount(threads);
    EXPECT_FALSE(ran);
    // A cancelled future counts as finished but holds no result.
    EXPECT_TRUE(future.isFinished());
    EXPECT_EQ(future.resultCount(), 0);
}

}  // namespace
}  // namespace vlt
