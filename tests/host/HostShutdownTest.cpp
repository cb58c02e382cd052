// Destroying the host, as quitting does, never waits on a worker stuck on the disk, yet
// gives a save that is about to finish the moment it needs.

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

#include "QtHostOperations.h"
#include "RecordingLinkOpener.h"
#include "ScriptedDialogPresenter.h"
#include "ThenOn.h"

namespace vlt::test {
namespace {

using namespace std::chrono_literals;

// A disk whose reads and writes hang until released, or take a set time.
struct StuckDisk {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::chrono::milliseconds writeTime{0};
    bool writesHang = false;
    std::atomic<int> entered{0};
    std::atomic<int> writesFinished{0};
};

// The workers keep the disk alive: they may finish after the test has moved on.
HostFileAccess accessTo(const std::shared_ptr<StuckDisk>& disk)
{
    return {[disk](const FileScope&, const QString&) -> HostResult<Utf8Text> {
                ++disk->entered;
                disk->released.wait();
                return Utf8Text{{QByteArray("late")}};
            },
            [disk](const FileScope&, const QString&, const ByteSource&) -> HostResult<HostDone> {
                ++disk->entered;
                if (disk->writesHang)
                    disk->released.wait();
                else
                    std::this_thread::sleep_for(disk->writeTime);
                ++disk->writesFinished;
                return HostDone{};
            }};
}

struct ShutdownCase {
    const char* label;
    bool write;
    bool writesHang;
    std::chrono::milliseconds writeTime;
    bool saveFinishedFirst;
    std::chrono::milliseconds longestWait;
};

TEST(HostShutdown, DestroyingTheHostWaitsForNoStuckWorker)
{
    const ShutdownCase cases[] = {
        {"a read that never ends", false, false, 0ms, false, 500ms},
        {"a save that ends soon is let finish", true, false, 300ms, true, QtHostOperations::SAVE_GRACE},
        {"a save that never ends is abandoned", true, true, 0ms, false, QtHostOperations::SAVE_GRACE + 1000ms},
    };
    for (const ShutdownCase& c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("stuck.vltmod"));
        auto disk = std::make_shared<StuckDisk>();
        disk->writesHang = c.writesHang;
        disk->writeTime = c.writeTime;
        auto dialogs = std::make_unique<ScriptedDialogPresenter>();
        dialogs->choose(path);
        AppIdentity identity;
        auto host = std::make_unique<QtHostOperations>(identity, std::move(dialogs),
                                                       std::make_unique<RecordingLinkOpener>(), accessTo(disk));

        QObject receiver;
        bool granted = false;
        thenOn(host->openFileDialog({}), &receiver, [&](HostResult<std::optional<QString>>) { granted = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return granted; }, 5000));

        int answers = 0;
        if (c.write)
            thenOn(host->writeFileText(path, [] { return QByteArray("x"); }), &receiver,
                   [&](HostResult<HostDone>) { ++answers; });
        else
            thenOn(host->readFileText(path), &receiver, [&](HostResult<Utf8Text>) { ++answers; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return disk->entered > 0; }, 5000));

        QElapsedTimer clock;
        clock.start();
        host.reset();
        EXPECT_LT(clock.elapsed(), c.longestWait.count());
        EXPECT_EQ(disk->writesFinished > 0, c.saveFinishedFirst);

        // The worker wakes after the host is gone: it must neither crash nor answer.
        disk->release.set_value();
        QTest::qWait(50);
        EXPECT_EQ(answers, 0);
    }
}

}  // namespace
}  // namespace vlt::test
