// A save that rewrites a file in place, killed at any moment, leaves the file's old content or its
// new one: in the file itself, or in the copy the next start offers, byte for byte.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <csignal>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

#include "AtomicFileWriter.h"
#include "FolderRecovery.h"
#include "OldContentCopies.h"
#include "ThenOn.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray textOf(const QByteArray& line, qsizetype size)
{
    QByteArray text;
    text.reserve(size + line.size());
    while (text.size() < size)
        text += line;
    return text;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Puts `bytes` into the file it is, keeping its other names.
void rewrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Starts a child that saves `bytes` over `target`, keeping the old content in `data`.
pid_t startSave(const QString& target, const QByteArray& bytes, const QString& data)
{
    const pid_t child = fork();
    if (child == 0) {
        const auto saved = writeFileSafely(target, bytes, OldContentCopies(data));
        _exit(std::holds_alternative<HostDone>(saved) ? 0 : 1);
    }
    return child;
}

// What the next start offers of the file's old content, read back, each offer discarded after.
QList<QByteArray> offeredOldContents(const QString& data, const QString& target)
{
    FolderRecovery next(data, [](const QString& line) { std::cerr << qPrintable(line) << '\n'; });
    EXPECT_TRUE(next.waitUntilIdle(std::chrono::seconds(30)));
    QCoreApplication::processEvents();
    QList<QByteArray> offered;
    QObject receiver;
    for (const RecoveryLeftover& leftover : next.leftovers()) {
        EXPECT_EQ(leftover.kind, RecoveryLeftover::Kind::FileBeforeSave);
        EXPECT_EQ(leftover.file, target);
        // Read back as the bytes they were: the old content need not be a mod the reader takes.
        std::optional<HostResult<QByteArray>> read;
        thenOn(next.readLeftoverBytes(leftover.id), &receiver,
               [&read](HostResult<QByteArray> answer) { read = std::move(answer); });
        EXPECT_TRUE(next.waitUntilIdle(std::chrono::seconds(30)));
        QCoreApplication::processEvents();
        const QByteArray* bytes = read ? std::get_if<QByteArray>(&*read) : nullptr;
        offered.append(bytes ? *bytes : QByteArray("(unread)"));
        next.discardLeftover(leftover.id);
    }
    next.endSession();
    EXPECT_TRUE(next.waitUntilIdle(std::chrono::seconds(30)));
    return offered;
}

TEST(InPlaceSaveKill, AKilledSaveAlwaysLeavesTheOldOrTheNewContentToBeHad)
{
    QTemporaryDir temp;
    const QString data = temp.filePath(u"data"_s);
    const QString target = temp.filePath(u"mod.vltmod"_s);
    // Another name for the file makes every save rewrite it in place. The new text is the longer
    // by far, so that most kills fall while it is being written. The old one is no mod the reader
    // would take (line ends of two bytes, a byte that is no UTF-8): it comes back byte for byte.
    const QByteArray oldText = textOf("old line \xc3\xa9\r\n\xff"_ba, 256 << 10);
    const QByteArray newText = textOf("the new line\n"_ba, 24 << 20);
    rewrite(target, oldText);
    ASSERT_EQ(
        ::link(QFile::encodeName(target).constData(), QFile::encodeName(temp.filePath(u"other.vltmod"_s)).constData()),
        0);

    // How long a whole save takes here, so that the kills fall all over it.
    QElapsedTimer clock;
    clock.start();
    int status = 0;
    ASSERT_GT(waitpid(startSave(target, newText, data), &status, 0), 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const qint64 wholeSave = std::max<qint64>(clock.nsecsElapsed() / 1000, 1000);
    ASSERT_EQ(contentOf(target), newText);
    EXPECT_TRUE(offeredOldContents(data, target).isEmpty());

    int mixed = 0;
    constexpr int KILLS = 40;
    for (int kill = 0; kill < KILLS; ++kill) {
        SCOPED_TRACE(kill);
        rewrite(target, oldText);
        const pid_t child = startSave(target, newText, data);
        ::usleep(useconds_t(QRandomGenerator::global()->bounded(wholeSave * 11 / 10)));
        ::kill(child, SIGKILL);
        ASSERT_EQ(waitpid(child, &status, 0), child);

        const QByteArray left = contentOf(target);
        const QList<QByteArray> offered = offeredOldContents(data, target);
        for (const QByteArray& copy : offered)
            EXPECT_TRUE(copy == oldText) << "an offered copy that is not the old content";
        // Either the file holds one of the two, or the next start offers the old one.
        if (left != oldText && left != newText) {
            ++mixed;
            EXPECT_EQ(offered.size(), 1) << "a damaged file without its old content offered";
        }
    }
    std::cerr << "  " << mixed << " of " << KILLS << " kills left a mixed file, each with its old content offered\n";
    EXPECT_TRUE(QDir(data + u"/recovery"_s).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

}  // namespace

}  // namespace vlt
