// The steps every written file goes through: whole writes that end on any answer of the system,
// a temporary file that is locked while it lives and takes its target's name only when asked,
// and the locks of files that programs which ended left behind.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "FileDescriptor.h"
#include "FileWriting.h"
#include "HostFailureText.h"
#include "LockedTemporaryFile.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

// One answer of a scripted write call: how many bytes it takes, or the error it sets.
struct Answer {
    // What the call returns. A negative value means it fails and sets `error` as errno.
    ssize_t taken;
    int error = 0;
};

TEST(FileWriting, AWriteEndsOnEveryAnswerTheSystemGives)
{
    const QByteArray bytes = "0123456789";
    // One script. `result` is 0 on success, WROTE_NOTHING or the errno of the refusal, and
    // `written` is what the system took in order.
    const struct Case {
        const char* what;
        std::vector<Answer> answers;
        int result;
        QByteArray written;
    } cases[] = {
        {"taken at once", {{10}}, 0, bytes},
        {"taken a few at a time", {{3}, {3}, {4}}, 0, bytes},
        {"interrupted, then taken", {{-1, EINTR}, {4}, {-1, EINTR}, {6}}, 0, bytes},
        // A call that takes nothing and names no error would take nothing again: it fails.
        {"nothing taken after a part", {{4}, {0}, {6}}, WROTE_NOTHING, "0123"},
        {"nothing taken at all", {{0}, {10}}, WROTE_NOTHING, ""},
        {"refused by the system", {{5}, {-1, ENOSPC}, {5}}, ENOSPC, "01234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray written;
        size_t calls = 0;
        // writeEvery is given this scripted call in place of the real write.
        const int result = writeEvery(bytes, [&](const char* next, size_t count) -> ssize_t {
            // A call past the end of the script is recorded as a failure and answered with EIO, so
            // a runaway loop still ends.
            if (calls >= c.answers.size()) {
                ADD_FAILURE() << "asked again after the last answer";
                errno = EIO;
                return -1;
            }
            const Answer answer = c.answers[calls++];
            if (answer.taken < 0) {
                errno = answer.error;
                return -1;
            }
            // Each call must be offered exactly the bytes not yet taken, starting where the last
            // call stopped.
            EXPECT_EQ(QByteArrayView(next, qsizetype(count)), bytes.sliced(written.size()));
            // The scripted counts never exceed what is offered, so only the bytes the system took
            // are appended.
            written.append(next, answer.taken);
            return answer.taken;
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(written, c.written);
        // The script ends where the writing should: nothing more is asked after a failure.
        EXPECT_EQ(calls, c.result == 0 ? c.answers.size() : c.answers.size() - 1);
    }
}

TEST(FileWriting, AFailedWriteIsToldByItsReason)
{
    // WROTE_NOTHING has its own reason text, while a system error is told in the system's words
    // with its number.
    EXPECT_EQ(writeFailureReason(WROTE_NOTHING), u"failed to write whole buffer"_s);
    EXPECT_EQ(writeFailureReason(ENOSPC), u"No space left on device (os error 28)"_s);
}

TEST(FileWriting, WritesAtAnOffsetWithoutMovingTheDescriptor)
{
    QTemporaryDir temp;
    const QByteArray path = QFile::encodeName(temp.filePath(u"file"_s));
    const FileDescriptor file(::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    ASSERT_TRUE(file.isOpen());
    // The 14 bytes leave the descriptor at offset 14.
    ASSERT_EQ(writeAll(file.get(), "head......tail"), 0);
    // The six bytes are written at offset 4, over the six dots, without moving the descriptor.
    ASSERT_EQ(writeAllAt(file.get(), "BODY!!", 4), 0);
    EXPECT_EQ(lseek(file.get(), 0, SEEK_CUR), 14);  // where writeAll left it
    // This write lands at offset 14, where writeAll left the descriptor, giving "headBODY!!tail+".
    ASSERT_EQ(writeAll(file.get(), "+"), 0);
    QFile written(temp.filePath(u"file"_s));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "headBODY!!tail+");
}

class LockedTemporaryFileTest : public ::testing::Test {
protected:
    QTemporaryDir temp;
    // temp is declared first, so the folder exists when it is opened here. The descriptor is also
    // closed before the folder is removed.
    FileDescriptor folder{::open(QFile::encodeName(temp.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};

    QStringList entries() const
    {
        // Hidden and system entries are listed too, so a temporary file left behind would show.
        return QDir(temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QByteArray contentOf(const QString& name) const
    {
        QFile file(temp.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    // Whether another opening of `name` could take its lock now.
    bool lockIsFree(const char* name) const
    {
        const FileDescriptor other(::openat(folder.get(), name, O_RDONLY | O_CLOEXEC));
        // The new opening is a separate open file description, so its flock conflicts with a lock
        // held by this same process. The non-blocking request answers at once instead of waiting.
        return other.isOpen() && flock(other.get(), LOCK_EX | LOCK_NB) == 0;
    }
};

TEST_F(LockedTemporaryFileTest, IsLockedWhileItLivesAndTakesItsTargetsNameOnlyWhenAsked)
{
    {
        LockedTemporaryFile dropped(folder.get());
        // The temporary file holds its lock from creation on, even before anything is written.
        ASSERT_EQ(dropped.create("dropped.tmp", 0600), 0);
        ASSERT_EQ(writeAll(dropped.fd(), "never used"), 0);
        EXPECT_FALSE(lockIsFree("dropped.tmp"));
        LockedTemporaryFile sameName(folder.get());
        // A second file cannot take a name that already exists; the create answers EEXIST.
        EXPECT_EQ(sameName.create("dropped.tmp", 0600), EEXIST);
    }
    EXPECT_TRUE(entries().isEmpty());  // one dropped, and the one that never got its name made nothing

    QFile old(temp.filePath(u"target"_s));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    {
        LockedTemporaryFile kept(folder.get());
        ASSERT_EQ(kept.create("target.tmp", 0600), 0);
        ASSERT_EQ(writeAll(kept.fd(), "new"), 0);
        ASSERT_EQ(kept.flush(), 0);
        // Until replace is called, the target keeps its old bytes even after the new ones are
        // flushed.
        EXPECT_EQ(contentOf(u"target"_s), "old");
        ASSERT_EQ(kept.replace("target"), 0);
        // After taking the target's name, the file is still locked under that name until the
        // object goes away.
        EXPECT_FALSE(lockIsFree("target"));  // still locked until it goes
    }
    EXPECT_EQ(entries(), QStringList{u"target"_s});
    EXPECT_EQ(contentOf(u"target"_s), "new");
    // Once the object is gone, nothing holds the lock on the target any more.
    EXPECT_TRUE(lockIsFree("target"));
}

TEST_F(LockedTemporaryFileTest, ALockIsTakenOnlyOfAPlainFileOfTheUsersThatNobodyHolds)
{
    LockedTemporaryFile held(folder.get());
    // `held` keeps its lock for the whole test, so a second locker must be refused.
    ASSERT_EQ(held.create("held", 0600), 0);
    QFile free(temp.filePath(u"free"_s));
    ASSERT_TRUE(free.open(QIODevice::WriteOnly));
    free.close();
    ASSERT_EQ(symlinkat("free", folder.get(), "link"), 0);
    ASSERT_EQ(mkdirat(folder.get(), "folder", 0700), 0);
    ASSERT_EQ(mkfifoat(folder.get(), "pipe", 0600), 0);

    // The cases list each name, how it is opened and whether a lock must be taken. A link is
    // refused even with O_CREAT, while a missing name is created only with O_CREAT.
    const struct Case {
        const char* name;
        int flags;
        bool taken;
    } cases[] = {
        {"free", O_RDONLY, true},          {"held", O_RDONLY, false},        {"link", O_RDONLY, false},
        {"folder", O_RDONLY, false},       {"pipe", O_RDONLY, false},        {"missing", O_RDONLY, false},
        {"link", O_RDWR | O_CREAT, false}, {"made", O_RDWR | O_CREAT, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileDescriptor lock = lockUnheldFile(folder.get(), c.name, c.flags);
        EXPECT_EQ(lock.isOpen(), c.taken);
        if (lock.isOpen()) {
            // A lock that was taken must still be held, so another opening cannot take it.
            EXPECT_FALSE(lockIsFree(c.name));
        }
    }
    // Opening read-only without O_CREAT created nothing under the missing name.
    EXPECT_FALSE(QFile::exists(temp.filePath(u"missing"_s)));
    struct stat made {};
    // The created file is a plain file, checked without following links, and has exactly mode
    // 0600.
    ASSERT_EQ(fstatat(folder.get(), "made", &made, AT_SYMLINK_NOFOLLOW), 0);
    EXPECT_EQ(made.st_mode & 07777, 0600u);
}

TEST(FileWriting, RandomNamePartsAreSixteenLowerCaseHexDigits)
{
    // Twenty fresh samples must each pass the check.
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(isRandomNameDigits(randomNameDigits()));
    // The rule is exactly sixteen characters, each a digit or a lower-case letter from a to f.
    // Upper case, 'g', one character too few or too many, and an empty text all fail it.
    const struct Case {
        QByteArrayView text;
        bool random;
    } cases[] = {
        {"0123456789abcdef", true},
        {"0000000000000000", true},
        {"0123456789abcde", false},
        {"0123456789abcdef0", false},
        {"0123456789ABCDEF", false},
        {"0123456789abcdeg", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isRandomNameDigits(c.text), c.random) << c.text.toByteArray().constData();
}

}  // namespace
}  // namespace vlt
