// The recovery folder on disk: made private, reached through no planted link, written whole or not
// at all, also on a full disk, and refused where the user may not write.
#include "RecoveryFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ChildProcess.h"
#include "FileWriting.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

// A user id other than the test's own, used only when the test runs as root, to give a folder or
// link away with chown or lchown.
constexpr uid_t NOBODY = 65534;

// lstat reports a link's own mode rather than its target's, and the 07777 mask drops the file type
// so results compare directly with 0700 or 0600; if lstat fails, a failure is recorded and the
// zeroed stat gives 0.
mode_t modeOf(const QString& path)
{
    struct stat info {};
    EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// ASSERT_TRUE in a void helper returns only from this helper; the calling test goes on after the
// recorded failure.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// A refusal is reported with its reason, after which std::get on the wrong alternative throws
// std::bad_variant_access and the test ends there.
RecoveryFolder opened(const QString& dataFolder)
{
    auto folder = RecoveryFolder::open(dataFolder);
    if (const QString* reason = std::get_if<QString>(&folder))
        ADD_FAILURE() << reason->toStdString();
    return std::move(std::get<RecoveryFolder>(folder));
}

// Each test gets a fresh temporary folder; data is not created here, so open must make every
// missing folder on the way.
class RecoveryFolderTest : public ::testing::Test {
protected:
    QTemporaryDir temp;
    QString data = temp.path() + u"/share/Voltaria Mod Tool"_s;
};

TEST_F(RecoveryFolderTest, MakesAPrivateFolderAndWritesPrivateFilesWhole)
{
    // With umask 0 nothing narrows the modes the code asks for, so the 0700 and 0600 checks below
    // pass only if open and write set those modes themselves; the old mask is restored at once.
    const mode_t mask = umask(0);  // whatever the user allows others, the copies stay private
    RecoveryFolder folder = opened(data);
    umask(mask);
    EXPECT_EQ(folder.path(), data + u"/recovery"_s);
    EXPECT_EQ(modeOf(data + u"/recovery"_s), 0700u);

    // Writing the same name twice, the second time longer, shows the file is replaced as a whole;
    // the listing with Hidden then shows no temporary name or dot file is left.
    ASSERT_EQ(folder.write("a.vltrecovery", "a.tmp", "first"), 0);
    ASSERT_EQ(folder.write("a.vltrecovery", "a.tmp", "second, longer"), 0);
    EXPECT_EQ(contentOf(folder.pathOf("a.vltrecovery")), "second, longer");
    EXPECT_EQ(modeOf(folder.pathOf("a.vltrecovery")), 0600u);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"a.vltrecovery"_s});

    // A folder someone opened up is made private again.
    ASSERT_EQ(chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
    // Reopening brings a folder loosened to 0755 back to 0700.
    opened(data);
    EXPECT_EQ(modeOf(data + u"/recovery"_s), 0700u);
}

TEST_F(RecoveryFolderTest, RefusesAFolderThatIsNotItsOwnAndFollowsNoLinkPlantedForIt)
{
    // Every planted link points here; it must stay empty, which shows nothing was created through
    // a link.
    const QString elsewhere = temp.path() + u"/elsewhere"_s;
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    // Each case plants one obstacle and names the exact reason open must give; an empty reason
    // marks a case that needs root.
    const struct {
        const char* label;
        std::function<void()> plant;
        QString reason;
    } cases[] = {
        {"a link in place of the recovery folder",
         [&] {
             QDir().mkpath(data);
             QFile::link(elsewhere, data + u"/recovery"_s);
         },
         data + u"/recovery is a symbolic link"_s},
        {"a file in place of the recovery folder",
         [&] {
             QDir().mkpath(data);
             writeFile(data + u"/recovery"_s, "not a folder");
         },
         data + u"/recovery is not a folder"_s},
        {"a link in place of the program's data folder",
         [&] {
             QDir().mkpath(temp.path() + u"/share"_s);
             QFile::link(elsewhere, data);
         },
         data + u" is a symbolic link"_s},
        {"a recovery folder of another user",
         [&] {
             QDir().mkpath(data + u"/recovery"_s);
             // Giving the folder to another user needs root; otherwise the reason is empty and the
             // case is skipped below.
             if (geteuid() == 0) {
                 ASSERT_EQ(chown(QFile::encodeName(data + u"/recovery"_s).constData(), NOBODY, NOBODY), 0);
             }
         },
         geteuid() == 0 ? data + u"/recovery belongs to another user"_s : QString()},
        {"another user's link on the way to the data folder",
         [&] {
             // The link is planted on the data folder's parent, and lchown changes the owner of
             // the link itself rather than that of its target.
             QFile::link(elsewhere, temp.path() + u"/share"_s);
             if (geteuid() == 0) {
                 ASSERT_EQ(lchown(QFile::encodeName(temp.path() + u"/share"_s).constData(), NOBODY, NOBODY), 0);
             }
         },
         geteuid() == 0 ? temp.path() + u"/share is a symbolic link of another user"_s : QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.reason.isEmpty())
            continue;  // needs a user who may give a folder away
        // The old obstacle is removed as a link or file first, so a link is taken away itself
        // before the recursive folder removal runs.
        QFile::remove(temp.path() + u"/share"_s);
        QDir(temp.path() + u"/share"_s).removeRecursively();
        QFile::remove(data);
        c.plant();
        const auto folder = RecoveryFolder::open(data);
        ASSERT_TRUE(std::holds_alternative<QString>(folder));
        EXPECT_EQ(std::get<QString>(folder), c.reason);
        EXPECT_TRUE(QDir(elsewhere).isEmpty());
    }

    // Links the user set up on the way to the data folder are theirs, and are followed.
    QFile::remove(temp.path() + u"/share"_s);
    QDir(temp.path() + u"/share"_s).removeRecursively();
    // The same kind of link owned by the test's own user is followed, and the recovery folder is
    // made inside its target.
    ASSERT_TRUE(QFile::link(elsewhere, temp.path() + u"/share"_s));
    opened(data);
    EXPECT_TRUE(QFileInfo(elsewhere + u"/Voltaria Mod Tool/recovery"_s).isDir());
}

TEST_F(RecoveryFolderTest, NoLinkInsideTheFolderIsFollowed)
{
    RecoveryFolder folder = opened(data);
    const QString outside = temp.path() + u"/outside.txt"_s;
    writeFile(outside, "the user's own file");
    // Links stand at all three names a copy uses: the copy, its temporary file and its lock.
    ASSERT_TRUE(QFile::link(outside, folder.pathOf("c.vltrecovery")));
    ASSERT_TRUE(QFile::link(outside, folder.pathOf("c.tmp")));
    ASSERT_TRUE(QFile::link(outside, folder.pathOf("c.lock")));

    const auto read = folder.read("c.vltrecovery", 1000);
    ASSERT_TRUE(std::holds_alternative<QString>(read));
    EXPECT_EQ(std::get<QString>(read), u"it is a symbolic link"_s);
    EXPECT_FALSE(folder.claimLock("c.lock"));
    // The write replaces the link at the copy's name with a regular file instead of writing
    // through it, so the outside file keeps its text.
    ASSERT_EQ(folder.write("c.vltrecovery", "c.tmp", "copy"), 0);
    EXPECT_EQ(contentOf(folder.pathOf("c.vltrecovery")), "copy");
    EXPECT_FALSE(QFileInfo(folder.pathOf("c.vltrecovery")).isSymLink());
    // Moving the lock aside renames the link itself under a new name it returns; its target is
    // left alone.
    const std::optional<QByteArray> aside = folder.moveAside("c.lock");
    ASSERT_TRUE(aside);
    EXPECT_TRUE(QFileInfo(folder.pathOf(*aside)).isSymLink());
    EXPECT_EQ(contentOf(outside), "the user's own file");

    // A pipe is not read, and not waited on.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.pathOf("p.vltrecovery")).constData(), 0600), 0);
    const auto pipe = folder.read("p.vltrecovery", 1000);
    ASSERT_TRUE(std::holds_alternative<QString>(pipe));
    EXPECT_EQ(std::get<QString>(pipe), u"not a regular file"_s);
}

TEST_F(RecoveryFolderTest, ALockIsHeldByOneOpeningAtATime)
{
    RecoveryFolder folder = opened(data);
    // While this descriptor is held, neither claimLock nor a second createLocked may take the
    // lock; resetting it releases the lock.
    std::optional<FileDescriptor> mine = folder.createLocked("a.lock");
    ASSERT_TRUE(mine);
    EXPECT_EQ(modeOf(folder.pathOf("a.lock")), 0600u);
    EXPECT_FALSE(folder.contains("a.lock.new"));
    EXPECT_FALSE(folder.claimLock("a.lock"));
    EXPECT_FALSE(folder.createLocked("a.lock"));  // taken already
    mine.reset();
    EXPECT_TRUE(folder.claimLock("a.lock"));
    EXPECT_TRUE(folder.claimLock("b.lock"));  // made when missing
    EXPECT_TRUE(folder.contains("b.lock"));
}

// A data folder on a file system that is nearly full: the write fails, and the copy written
// before stays whole.
TEST_F(RecoveryFolderTest, AFullDiskKeepsTheCopyWrittenBefore)
{
    const QString small = temp.path() + u"/small"_s;
    ASSERT_TRUE(QDir().mkpath(small));
    // Mounting needs privileges; without them the test is skipped. At 64 KiB, the 10,000-byte copy
    // fits and the 200,000-byte one cannot.
    if (mount("tmpfs", QFile::encodeName(small).constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no small file system can be mounted here: " << std::strerror(errno);
    // The destructor detaches the mount on every exit from the test, a failed assertion included;
    // MNT_DETACH does not wait for files still open on it.
    const struct Unmount {
        QByteArray at;
        ~Unmount() { umount2(at.constData(), MNT_DETACH); }
    } unmount{QFile::encodeName(small)};

    RecoveryFolder folder = opened(small + u"/data"_s);
    const QByteArray before(10'000, 'a');
    ASSERT_EQ(folder.write("a.vltrecovery", "a.tmp", before), 0);
    EXPECT_EQ(folder.write("a.vltrecovery", "a.tmp", QByteArray(200'000, 'b')), ENOSPC);
    EXPECT_EQ(contentOf(folder.pathOf("a.vltrecovery")), before);
    EXPECT_FALSE(folder.contains("a.tmp"));
}

// Whatever stops the filling of the new file (the system taking no bytes, any error), the copy
// written before stays whole and nothing of the new one is left.
TEST_F(RecoveryFolderTest, AFillThatFailsKeepsTheCopyWrittenBefore)
{
    RecoveryFolder folder = opened(data);
    ASSERT_EQ(folder.write("a.vltrecovery", "a.tmp", "whole"), 0);
    // Each fill writes "half" into the new file and then returns its error; write must hand back
    // that same code, keep the old copy and remove the temporary file.
    for (const int error : {WROTE_NOTHING, EIO, ECANCELED}) {
        SCOPED_TRACE(error);
        EXPECT_EQ(folder.write("a.vltrecovery", "a.tmp",
                               [error](int fd) {
                                   EXPECT_EQ(writeAll(fd, "half"), 0);
                                   return error;
                               }),
                  error);
        EXPECT_EQ(contentOf(folder.pathOf("a.vltrecovery")), "whole");
        EXPECT_FALSE(folder.contains("a.tmp"));
    }
}

TEST_F(RecoveryFolderTest, AFolderTheUserMayNotWriteToIsRefusedWithTheSystemsReason)
{
    const QString locked = temp.path() + u"/locked"_s;
    ASSERT_TRUE(QDir().mkpath(locked));
    // The temporary folder is opened to 0755 and the locked folder set to 0555, so creating share
    // inside locked is refused with EACCES.
    ASSERT_EQ(chmod(QFile::encodeName(temp.path()).constData(), 0755), 0);
    ASSERT_EQ(chmod(QFile::encodeName(locked).constData(), 0555), 0);
    const QString answer = test::runInChild(
        [&] {
            const auto folder = RecoveryFolder::open(locked + u"/share/App"_s);
            const QString* reason = std::get_if<QString>(&folder);
            return reason ? *reason : u"<opened>"_s;
        },
        true);
    // The reason names the first folder that could not be made, with the system's error text and
    // its number.
    EXPECT_EQ(answer, locked + u"/share: Permission denied (os error 13)"_s);
    EXPECT_TRUE(QDir(locked).isEmpty());
}

}  // namespace
}  // namespace vlt
