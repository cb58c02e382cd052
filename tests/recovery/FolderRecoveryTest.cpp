// The recovery copies of running and ended instances, each instance a FolderRecovery over the same
// data folder: what one keeps, the next one finds once it has ended (and only then), reads back,
// restores or discards; what is damaged is moved aside with a line saying why; without a folder
// the program carries on.
#include "FolderRecovery.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

#include "HostTextResult.h"
#include "OldContentCopies.h"
#include "RecoveryCopyFile.h"
#include "ThenOn.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

// The lines an instance says, kept for the test (they are said on the worker thread).
class Lines {
public:
    FolderRecovery::Report reporter()
    {
        return [this](const QString& line) {
            const std::lock_guard guard(mutex_);
            lines_.append(line);
        };
    }
    QStringList said() const
    {
        const std::lock_guard guard(mutex_);
        return lines_;
    }

private:
    mutable std::mutex mutex_;
    QStringList lines_;
};

RecoverySnapshot snapshot(const QByteArray& text, const QString& name, const QDateTime& changedAt,
                          std::optional<QString> file = {})
{
    return {[text] { return text; }, name, changedAt, std::move(file)};
}

QDateTime at(int hour)
{
    return QDateTime(QDate(2024, 5, 12), QTime(hour, 0), Qt::UTC);
}

class FolderRecoveryTest : public ::testing::Test {
protected:
    // An instance that has finished its start.
    std::unique_ptr<FolderRecovery> start()
    {
        auto instance = std::make_unique<FolderRecovery>(data, lines.reporter());
        settle(*instance);
        return instance;
    }
    // Everything asked has been done, and its news have reached the UI thread.
    static void settle(FolderRecovery& instance)
    {
        EXPECT_TRUE(instance.waitUntilIdle(std::chrono::seconds(10)));
        QCoreApplication::processEvents();
    }
    QStringList folderEntries() const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // Leaves a copy as an instance killed after keeping it would.
    void leaveCopy(const QByteArray& text, const QString& name, const QDateTime& changedAt)
    {
        auto instance = start();
        instance->keepCopy(snapshot(text, name, changedAt));
        settle(*instance);
    }

    QTemporaryDir temp;
    QString data = temp.path() + u"/Voltaria Mod Tool"_s;
    QString folder = data + u"/recovery"_s;
    Lines lines;
};

TEST_F(FolderRecoveryTest, AKeptCopyIsPrivateAndANormalEndTakesItAndTheLockAway)
{
    auto instance = start();
    EXPECT_TRUE(instance->leftovers().isEmpty());
    instance->keepCopy(snapshot("first", u"A"_s, at(9)));
    instance->keepCopy(snapshot("[mod text]", u"Tiny Chips"_s, at(10), u"/mods/tiny.vltmod"_s));
    settle(*instance);

    QFile written(instance->copyPath());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const auto decoded = decodeRecoveryCopyFile(written.readAll());
    ASSERT_TRUE(std::holds_alternative<RecoveryCopyFile>(decoded));
    const RecoveryCopyFile& copy = std::get<RecoveryCopyFile>(decoded);
    EXPECT_EQ(copy.text, "[mod text]");
    EXPECT_EQ(copy.modName, u"Tiny Chips"_s);
    EXPECT_EQ(copy.changedAt, at(10));
    EXPECT_EQ(copy.file, u"/mods/tiny.vltmod"_s);
    EXPECT_EQ(written.permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(folderEntries().size(), 2);  // the lock and the copy

    instance->removeCopy();
    settle(*instance);
    EXPECT_FALSE(QFile::exists(instance->copyPath()));
    instance->keepCopy(snapshot("again", u"A"_s, at(11)));
    instance->endSession();
    instance->keepCopy(snapshot("too late", u"A"_s, at(12)));
    settle(*instance);
    EXPECT_TRUE(folderEntries().isEmpty());
    EXPECT_TRUE(lines.said().isEmpty());
}

// Quit right after a change to a big mod: the copy being written is of no more use. The end stops
// it between two pieces rather than waiting for it, and nothing of it is left.
TEST_F(FolderRecoveryTest, ANormalEndStopsACopyBeingWrittenAndLeavesNothing)
{
    auto instance = start();
    std::atomic<int> pieces = 0;
    std::atomic<bool> stopped = false;
    // A text made slowly, as a big mod's is: it would take minutes.
    instance->keepCopy({ByteSource([&](const ByteSource::Sink& write) {
                            const QByteArray piece(4096, 'x');
                            for (int made = 0; made < 100'000; ++made) {
                                if (!write(piece)) {
                                    stopped = true;
                                    return false;
                                }
                                ++pieces;
                                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                            }
                            return true;
                        }),
                        u"Big"_s, at(9), std::nullopt});
    ASSERT_TRUE(QTest::qWaitFor([&] { return pieces > 0; }, 10'000));
    instance->endSession();
    settle(*instance);
    EXPECT_TRUE(stopped);
    EXPECT_LT(pieces, 100'000);
    EXPECT_TRUE(folderEntries().isEmpty());
    EXPECT_TRUE(lines.said().isEmpty());
}

TEST_F(FolderRecoveryTest, WhatAnEndedInstanceLeftIsOfferedNewestFirstAndAsItWasKept)
{
    leaveCopy("[older]", u"Older"_s, at(9));
    leaveCopy("[newer]", u"Newer \u00e9"_s, at(15));
    auto next = start();
    const QList<RecoveryLeftover> offered = next->leftovers();
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered[0].modName, u"Newer \u00e9"_s);
    EXPECT_EQ(offered[0].changedAt, at(15));
    EXPECT_EQ(offered[1].modName, u"Older"_s);
    EXPECT_EQ(offered[1].file, std::nullopt);

    std::optional<HostResult<QString>> read;
    QObject receiver;
    thenOn(next->readLeftover(offered[0].id), &receiver,
           [&read](HostResult<Utf8Text> answer) { read = test::textOf(std::move(answer)); });
    settle(*next);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, HostResult<QString>(u"[newer]"_s));
}

// Nothing is held for a leftover while it is offered: two instances may offer the same one, and
// the first to restore it takes it; the other finds it gone.
TEST_F(FolderRecoveryTest, TheCopyOfARunningInstanceIsNotOfferedAndALeftoverGoesToTheFirstToRestoreIt)
{
    auto running = start();
    running->keepCopy(snapshot("[live]", u"Live"_s, at(9)));
    settle(*running);
    leaveCopy("[left]", u"Left"_s, at(8));

    FolderRecovery first(data, lines.reporter());
    FolderRecovery second(data, lines.reporter());
    settle(first);
    settle(second);
    for (const FolderRecovery* instance : {&first, &second}) {
        ASSERT_EQ(instance->leftovers().size(), 1);
        EXPECT_EQ(instance->leftovers()[0].modName, u"Left"_s);
    }
    const QString id = first.leftovers()[0].id;
    std::optional<HostResult<QString>> firstRead;
    std::optional<HostResult<QString>> secondRead;
    QObject receiver;
    thenOn(first.readLeftover(id), &receiver,
           [&firstRead](HostResult<Utf8Text> answer) { firstRead = test::textOf(std::move(answer)); });
    settle(first);
    thenOn(second.readLeftover(id), &receiver,
           [&secondRead](HostResult<Utf8Text> answer) { secondRead = test::textOf(std::move(answer)); });
    settle(second);
    EXPECT_EQ(firstRead, HostResult<QString>(u"[left]"_s));
    EXPECT_EQ(secondRead, HostResult<QString>(HostFailure{u"This recovery copy is no longer there."_s}));
    EXPECT_TRUE(second.leftovers().isEmpty());
    first.adoptLeftover(id);
    second.discardLeftover(id);
    settle(first);
    settle(second);
    EXPECT_TRUE(QFile::exists(first.copyPath()));
    EXPECT_TRUE(QFile::exists(running->copyPath()));
    EXPECT_TRUE(lines.said().isEmpty()) << lines.said().join(u'\n').toStdString();
}

TEST_F(FolderRecoveryTest, ARestoredLeftoverBecomesTheInstancesCopyAndADiscardedOneGoes)
{
    leaveCopy("[restored]", u"Restored"_s, at(10));
    leaveCopy("[discarded]", u"Discarded"_s, at(9));
    auto next = start();
    ASSERT_EQ(next->leftovers().size(), 2);
    const RecoveryLeftover restored = next->leftovers()[0];
    int changes = 0;
    QObject watcher;
    next->watchLeftovers(&watcher, [&changes] { ++changes; });
    next->adoptLeftover(restored.id);
    next->discardLeftover(next->leftovers()[0].id);
    EXPECT_TRUE(next->leftovers().isEmpty());
    EXPECT_EQ(changes, 2);
    settle(*next);

    // Only this instance's lock and copy are left, and the copy is the restored one.
    EXPECT_EQ(folderEntries().size(), 2);
    QFile copy(next->copyPath());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    const auto decoded = decodeRecoveryCopyFile(copy.readAll());
    ASSERT_TRUE(std::holds_alternative<RecoveryCopyFile>(decoded));
    EXPECT_EQ(std::get<RecoveryCopyFile>(decoded).text, "[restored]");
    next.reset();
    EXPECT_TRUE(start()->leftovers().size() == 1);  // the restored copy, left as this instance ended
}

// The texts of snapshots, each recorded by its name as it is made; "A" waits until the test lets
// it go on, as a big mod's text takes a while to make.
class RecordedTexts {
public:
    RecoverySnapshot operator()(const QString& name) const
    {
        return {[state = state_, name] {
                    if (name == u"A"_s) {
                        state->entered = true;
                        state->released.wait();
                    }
                    const std::lock_guard guard(state->mutex);
                    state->made.append(name);
                    return name.toUtf8();
                },
                name, at(9), std::nullopt};
    }
    bool entered() const { return state_->entered; }
    void release() { state_->release.set_value(); }
    QStringList made() const
    {
        const std::lock_guard guard(state_->mutex);
        return state_->made;
    }

private:
    struct State {
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        std::atomic<bool> entered = false;
        std::mutex mutex;
        QStringList made;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

QByteArray copyTextAt(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<none>";
    const auto decoded = decodeRecoveryCopyFile(file.readAll());
    return std::holds_alternative<RecoveryCopyFile>(decoded) ? std::get<RecoveryCopyFile>(decoded).text : "<damaged>";
}

// While a copy is being written, a snapshot waiting behind it gives way to a newer one; what was
// asked in between (a removal, a restore) keeps its place in the order.
TEST_F(FolderRecoveryTest, OnlyTheNewestSnapshotWaitingBehindACopyBeingWrittenIsWritten)
{
    using Meanwhile = std::function<void(FolderRecovery&, const RecordedTexts&)>;
    const struct Case {
        const char* what;
        Meanwhile meanwhile;
        QStringList made;
        QByteArray copy;
    } cases[] = {
        {"newer snapshots take the waiting one's place",
         [](FolderRecovery& instance, const RecordedTexts& text) {
             instance.keepCopy(text(u"B"_s));
             instance.keepCopy(text(u"C"_s));
         },
         {u"A"_s, u"C"_s},
         "C"},
        {"a removal takes the waiting one back",
         [](FolderRecovery& instance, const RecordedTexts& text) {
             instance.keepCopy(text(u"B"_s));
             instance.removeCopy();
         },
         {u"A"_s},
         "<none>"},
        {"a restore between two snapshots keeps them apart",
         [](FolderRecovery& instance, const RecordedTexts& text) {
             instance.keepCopy(text(u"B"_s));
             instance.adoptLeftover(instance.leftovers().value(0).id);
             instance.keepCopy(text(u"C"_s));
         },
         {u"A"_s, u"B"_s, u"C"_s},
         "C"},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data = temp.path() + u"/case %1"_s.arg(++number);
        leaveCopy("[left]", u"Left"_s, at(8));
        auto instance = start();
        ASSERT_EQ(instance->leftovers().size(), 1);
        RecordedTexts text;
        instance->keepCopy(text(u"A"_s));
        ASSERT_TRUE(QTest::qWaitFor([&] { return text.entered(); }, 10'000));
        c.meanwhile(*instance, text);
        text.release();
        settle(*instance);
        EXPECT_EQ(text.made(), c.made);
        EXPECT_EQ(copyTextAt(instance->copyPath()), c.copy);
    }
    EXPECT_TRUE(lines.said().isEmpty()) << lines.said().join(u'\n').toStdString();
}

// Quitting never waits long for a disk that does not answer: the end gives the worker its grace,
// then leaves it to the disk, where it finishes what was asked once the disk answers. A read
// still owed ends cancelled, and is never answered.
TEST_F(FolderRecoveryTest, AnEndWaitsForADiskThatDoesNotAnswerNoLongerThanItsGrace)
{
    using namespace std::chrono_literals;
    const struct Case {
        const char* what;
        bool normalEnd;
        std::chrono::milliseconds grace;
    } cases[] = {
        {"an end without a normal end first", false, FolderRecovery::END_GRACE},
        {"an end after a normal end", true, FolderRecovery::QUIT_GRACE},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data = temp.path() + u"/case %1"_s.arg(++number);
        folder = data + u"/recovery"_s;
        leaveCopy("[left]", u"Left"_s, at(8));
        auto instance = start();
        ASSERT_EQ(instance->leftovers().size(), 1);
        const QString copyPath = instance->copyPath();
        RecordedTexts text;
        instance->keepCopy(text(u"A"_s));
        ASSERT_TRUE(QTest::qWaitFor([&] { return text.entered(); }, 10'000));
        const HostFuture<Utf8Text> owed = instance->readLeftover(instance->leftovers()[0].id);
        if (c.normalEnd) {
            EXPECT_FALSE(instance->endSession());  // the worker is still held by the disk
        }

        QElapsedTimer ending;
        ending.start();
        instance.reset();
        const auto waited = std::chrono::milliseconds(ending.elapsed());
        EXPECT_GE(waited, c.grace - 50ms);
        EXPECT_LT(waited, c.grace + 1500ms);

        EXPECT_TRUE(owed.isCanceled());

        // Let go, the worker does what was asked: the copy, the read, the normal end's removals.
        text.release();
        const QString ownLock = QString(copyPath).replace(u".vltrecovery"_s, u".lock"_s);
        const auto done = [&] {
            return owed.isFinished() && (c.normalEnd ? !QFile::exists(ownLock) : copyTextAt(copyPath) == "A");
        };
        EXPECT_TRUE(QTest::qWaitFor(done, 10'000)) << folderEntries().join(u' ').toStdString();
        EXPECT_EQ(owed.resultCount(), 0);
    }
    EXPECT_TRUE(lines.said().isEmpty()) << lines.said().join(u'\n').toStdString();
}

// A save rewriting a file in place keeps its old content here while it runs: not offered while
// the save holds it, taken away when the save ends well, offered when the save was cut short.
TEST_F(FolderRecoveryTest, TheOldContentOfASaveCutShortIsOfferedOnceTheSaveIsGone)
{
    const QString target = temp.filePath(u"mods/tiny.vltmod"_s);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(target).path()));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.write("[old \xc3\xa9 text]");
    file.flush();
    const QDateTime lastChanged = QFileInfo(target).lastModified().toUTC();
    const OldContentCopies copies(data);

    auto finished = copies.keep(file.handle(), target);
    ASSERT_TRUE(std::holds_alternative<OldContentKeeper::Removal>(finished));
    {
        auto cutShort = copies.keep(file.handle(), target);
        ASSERT_TRUE(std::holds_alternative<OldContentKeeper::Removal>(cutShort));
        EXPECT_TRUE(start()->leftovers().isEmpty());  // both saves still run
        std::get<OldContentKeeper::Removal>(finished)();
        EXPECT_EQ(file.pos(), file.size());  // the save goes on writing where it was
    }
    // The save that was cut short let go of its copy without taking it away.
    auto next = start();
    ASSERT_EQ(next->leftovers().size(), 1);
    const RecoveryLeftover offered = next->leftovers()[0];
    EXPECT_EQ(offered.kind, RecoveryLeftover::Kind::FileBeforeSave);
    EXPECT_EQ(offered.modName, u"tiny.vltmod"_s);
    EXPECT_EQ(offered.file, target);
    EXPECT_EQ(offered.changedAt.toMSecsSinceEpoch() / 1000, lastChanged.toMSecsSinceEpoch() / 1000);
    std::optional<HostResult<QString>> read;
    QObject receiver;
    thenOn(next->readLeftover(offered.id), &receiver,
           [&read](HostResult<Utf8Text> answer) { read = test::textOf(std::move(answer)); });
    settle(*next);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, HostResult<QString>(u"[old \u00e9 text]"_s));
    QFile copy(folder + u'/' + offered.id);
    EXPECT_EQ(copy.permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    next->discardLeftover(offered.id);
    next->endSession();
    settle(*next);
    EXPECT_TRUE(folderEntries().isEmpty());
    EXPECT_TRUE(lines.said().isEmpty());
}

TEST_F(FolderRecoveryTest, WhatDoesNotReadBackIsMovedAsideWithALineSayingWhy)
{
    leaveCopy("[cut]", u"Cut"_s, at(9));
    leaveCopy("[whole]", u"Whole"_s, at(8));
    leaveCopy("[not utf-8 \xff]", u"Bytes"_s, at(7));
    const QString outside = temp.path() + u"/outside.txt"_s;
    {
        QFile file(outside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's own file");
    }
    QString cutCopy;
    for (const QString& name : folderEntries()) {
        const QString path = folder + u'/' + name;
        QFile file(path);
        if (!name.endsWith(u".vltrecovery"_s) || !file.open(QIODevice::ReadOnly))
            continue;
        if (file.readAll().endsWith("[cut]")) {
            file.close();
            ASSERT_TRUE(file.resize(file.size() - 2));
            cutCopy = path;
        }
    }
    ASSERT_FALSE(cutCopy.isEmpty());
    ASSERT_TRUE(QFile::link(outside, folder + u"/0123456789abcdef.vltrecovery"_s));
    {
        QFile oversized(folder + u"/fedcba9876543210.vltrecovery"_s);  // no disk taken: it has no data
        ASSERT_TRUE(oversized.open(QIODevice::WriteOnly));
        ASSERT_TRUE(oversized.resize(qint64(300) << 20));
    }

    // The start reads headers only: a copy whose text is not UTF-8 is found out when it is restored.
    auto next = start();
    ASSERT_EQ(next->leftovers().size(), 2);
    EXPECT_EQ(next->leftovers()[0].modName, u"Whole"_s);
    EXPECT_EQ(next->leftovers()[1].modName, u"Bytes"_s);
    EXPECT_EQ(lines.said().size(), 3);
    std::optional<HostResult<QString>> read;
    QObject receiver;
    thenOn(next->readLeftover(next->leftovers()[1].id), &receiver,
           [&read](HostResult<Utf8Text> answer) { read = test::textOf(std::move(answer)); });
    settle(*next);
    ASSERT_TRUE(read && std::holds_alternative<HostFailure>(*read));
    EXPECT_TRUE(std::get<HostFailure>(*read).message.endsWith(u": stream did not contain valid UTF-8"_s));
    EXPECT_EQ(next->leftovers().size(), 1);
    const QStringList said = lines.said();
    ASSERT_EQ(said.size(), 4);
    EXPECT_TRUE(said.contains(u"A damaged recovery copy was moved aside to %1/0123456789abcdef.vltrecovery.damaged: "
                              u"it is a symbolic link"_s.arg(folder)));
    EXPECT_TRUE(said.contains(u"A damaged recovery copy was moved aside to %1/fedcba9876543210.vltrecovery.damaged: "
                              u"file is larger than 257 MiB"_s.arg(folder)));
    EXPECT_TRUE(said.contains(u"A damaged recovery copy was moved aside to "_s + cutCopy +
                              u".damaged: it is cut short or damaged"_s));
    EXPECT_TRUE(said.filter(u".damaged: stream did not contain valid UTF-8"_s).size() == 1);
    EXPECT_TRUE(QFile::exists(cutCopy + u".damaged"_s));
    QFile userFile(outside);
    ASSERT_TRUE(userFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(userFile.readAll(), "the user's own file");
}

TEST_F(FolderRecoveryTest, WithoutAFolderTheProgramGoesOnWithoutCopies)
{
    ASSERT_TRUE(QDir().mkpath(data));
    {
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    auto instance = start();
    instance->keepCopy(snapshot("[text]", u"A"_s, at(9)));
    instance->endSession();
    EXPECT_TRUE(instance->leftovers().isEmpty());
    EXPECT_EQ(lines.said(), QStringList{u"Recovery copies are off: %1 is not a folder"_s.arg(folder)});
    EXPECT_EQ(QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{u"recovery"_s});
    EXPECT_EQ(QFileInfo(folder).size(), 0);
}

TEST_F(FolderRecoveryTest, AFullDiskIsSaidOnceAndKeepsTheCopyWrittenBefore)
{
    ASSERT_TRUE(QDir().mkpath(data));
    if (mount("tmpfs", QFile::encodeName(data).constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no small file system can be mounted here: " << std::strerror(errno);
    const struct Unmount {
        QByteArray at;
        ~Unmount() { umount2(at.constData(), MNT_DETACH); }
    } unmount{QFile::encodeName(data)};

    auto instance = start();
    instance->keepCopy(snapshot("[fits]", u"A"_s, at(9)));
    settle(*instance);
    instance->keepCopy(snapshot(QByteArray(200'000, 'x'), u"A"_s, at(10)));
    settle(*instance);
    instance->keepCopy(snapshot(QByteArray(300'000, 'x'), u"A"_s, at(11)));
    settle(*instance);
    EXPECT_EQ(
        lines.said(),
        QStringList{u"The recovery copy could not be written: path: %1: No space left on device (os error 28)"_s.arg(
            instance->copyPath())});
    instance.reset();

    auto next = start();
    ASSERT_EQ(next->leftovers().size(), 1);
    EXPECT_EQ(next->leftovers()[0].changedAt, at(9));
    next->endSession();
}

// How many descriptors this process holds open.
int openDescriptors()
{
    return int(QDir(u"/proc/self/fd"_s).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
}

// A copy put straight into the folder, as an ended instance of id `id` left it.
void plantCopy(const QString& folder, const QByteArray& id, const QString& name, const QDateTime& changedAt)
{
    QFile file(folder + u'/' + QString::fromLatin1(id) + u".vltrecovery"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(encodeRecoveryCopyFile({RecoveryCopyFile::Kind::UnsavedMod, changedAt, name, std::nullopt, "[text]"}));
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

// Thousands of leftovers cost no descriptor each: each is listed by its header, and only the one
// being restored has its instance's lock held.
TEST_F(FolderRecoveryTest, ThousandsOfLeftoversAreOfferedWithoutADescriptorEach)
{
    start()->endSession();  // makes the folder
    constexpr int MANY = 2000;
    for (int i = 0; i < MANY; ++i)
        plantCopy(folder, QByteArray::number(0x1000000000000000ULL + quint64(i), 16), u"Mod %1"_s.arg(i),
                  at(0).addSecs(i));
    const int before = openDescriptors();
    auto next = std::make_unique<FolderRecovery>(data, lines.reporter());
    ASSERT_TRUE(next->waitUntilIdle(std::chrono::seconds(60)));
    QCoreApplication::processEvents();
    ASSERT_EQ(next->leftovers().size(), MANY);
    EXPECT_EQ(next->leftovers()[0].modName, u"Mod %1"_s.arg(MANY - 1));
    EXPECT_LT(openDescriptors() - before, 10);
    EXPECT_TRUE(lines.said().isEmpty());

    QStringList ids;
    for (const RecoveryLeftover& leftover : next->leftovers())
        ids.append(leftover.id);
    next->discardLeftovers(ids.mid(1));
    EXPECT_EQ(next->leftovers().size(), 1);
    EXPECT_TRUE(next->waitUntilIdle(std::chrono::seconds(60)));
    EXPECT_EQ(folderEntries().size(), 3);  // this instance's lock, and the last leftover with its lock
}

// Only the user's own plain files are read or offered: another user's file, a device or a pipe
// planted as a copy is moved aside unopened, with one line; a lock that is not the user's leaves
// its instance alone.
TEST_F(FolderRecoveryTest, WhatIsNotTheUsersOwnPlainFileIsNeverOffered)
{
    start()->endSession();
    const bool root = geteuid() == 0;
    constexpr uid_t OTHER_USER = 65534;
    const QString whole = folder + u"/1000000000000001.vltrecovery"_s;
    const QString foreign = folder + u"/1000000000000002.vltrecovery"_s;
    const QString device = folder + u"/1000000000000003.vltrecovery"_s;
    const QString foreignLock = folder + u"/1000000000000004.lock"_s;
    plantCopy(folder, "1000000000000001", u"Own"_s, at(9));
    plantCopy(folder, "1000000000000002", u"Planted"_s, at(10));
    plantCopy(folder, "1000000000000004", u"Behind a planted lock"_s, at(11));
    {
        QFile lock(foreignLock);
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    }
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), OTHER_USER, OTHER_USER), 0);
        ASSERT_EQ(::chown(QFile::encodeName(foreignLock).constData(), OTHER_USER, OTHER_USER), 0);
        ASSERT_EQ(::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)), 0);  // a null device
    } else {
        ASSERT_EQ(::mkfifo(QFile::encodeName(device).constData(), 0600), 0);
    }

    auto next = start();
    QStringList offered;
    for (const RecoveryLeftover& leftover : next->leftovers())
        offered << leftover.modName;
    QStringList expectedOffer{u"Own"_s};
    QStringList expectedLines{
        u"A damaged recovery copy was moved aside to %1.damaged: not a regular file"_s.arg(device)};
    if (root)
        expectedLines << u"A recovery copy was moved aside to %1.damaged: it belongs to another user"_s.arg(foreign);
    else
        expectedOffer = QStringList{u"Behind a planted lock"_s, u"Planted"_s, u"Own"_s};
    EXPECT_EQ(offered, expectedOffer);
    QStringList said = lines.said();
    said.sort();
    expectedLines.sort();
    EXPECT_EQ(said, expectedLines);
    EXPECT_TRUE(QFile::exists(whole));
}

}  // namespace
}  // namespace vlt
