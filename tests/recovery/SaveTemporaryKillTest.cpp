// A save killed while it writes its temporary file beside the target leaves that file behind; it
// noted it in the recovery folder first, so the next start removes it, and nothing else.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

#include "AtomicFileWriter.h"
#include "FolderRecovery.h"
#include "OldContentCopies.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList hiddenEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// Starts a child that saves over `target` and stops for good once the first MiB is in its
// temporary file; answers once it is there.
pid_t startStuckSave(const QString& target, const QString& data)
{
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        ::close(ready[0]);
        const ByteSource stuck([fd = ready[1]](const ByteSource::Sink& write) {
            if (!write(QByteArray(1 << 20, 'x')))
                return false;
            std::ignore = ::write(fd, "!", 1);
            for (;;)
                ::pause();
        });
        writeFileSafely(target, stuck, OldContentCopies(data));
        _exit(1);
    }
    ::close(ready[1]);
    char said = 0;
    std::ignore = ::read(ready[0], &said, 1);
    ::close(ready[0]);
    return child;
}

TEST(SaveTemporaryKill, TheNextStartRemovesTheTemporaryOfAKilledSaveAndNothingElse)
{
    QTemporaryDir temp;
    const QString data = temp.filePath(u"data"_s);
    const QString mods = temp.filePath(u"mods"_s);
    ASSERT_TRUE(QDir().mkpath(mods));
    const QString target = mods + u"/chips.vltmod"_s;
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[old]");
    }
    // A note planted by hand that names one of the user's own files, not a save's temporary.
    const QString own = mods + u"/notes.txt"_s;
    {
        QFile file(own);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("mine");
    }

    const pid_t child = startStuckSave(target, data);
    ASSERT_GT(child, 0);
    const QStringList during = hiddenEntries(mods);
    ASSERT_EQ(during.size(), 3) << during.join(u' ').toStdString();  // the target, the notes and the temporary
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    {
        QFile note(data + u"/recovery/0123456789abcdef.savenote"_s);
        ASSERT_TRUE(note.open(QIODevice::WriteOnly));
        note.write(QFile::encodeName(own));
    }

    FolderRecovery next(data, [](const QString& line) { ADD_FAILURE() << line.toStdString(); });
    ASSERT_TRUE(next.waitUntilIdle(std::chrono::seconds(30)));
    QCoreApplication::processEvents();
    EXPECT_EQ(hiddenEntries(mods), (QStringList{u"chips.vltmod"_s, u"notes.txt"_s}));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "[old]");
    EXPECT_TRUE(next.leftovers().isEmpty());
    next.endSession();
    EXPECT_TRUE(hiddenEntries(data + u"/recovery"_s).isEmpty());
}

}  // namespace
}  // namespace vlt
