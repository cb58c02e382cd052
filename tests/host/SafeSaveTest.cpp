// Saving never leaves the user's previous file damaged, and keeps what the file was.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "AtomicFileWriter.h"
#include "ChildProcess.h"
#include "HostHarness.h"
#include "TextFileReader.h"

namespace vlt::test {
namespace {

QString describe(const HostResult<HostDone>& result)
{
    if (const auto* failure = std::get_if<HostFailure>(&result))
        return failure->message;
    return QStringLiteral("done");
}

QStringList entriesOf(const QTemporaryDir& folder)
{
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

mode_t permissionBits(const QString& path)
{
    struct stat info {};
    EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &info), 0);
    return info.st_mode & 07777;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(SafeSave, AWriteThatFailsHalfwayLeavesTheOldFileWholeAndNoTemporaryFile)
{
    QTemporaryDir folder;
    const QString target = folder.filePath("mod.vltmod");
    const QByteArray previous = "the mod as it was saved last time\n";
    writeFile(target, previous);

    // Only 100 bytes may be written in the child: the first write stops short, the next fails.
    const QString outcome = runInChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        return describe(writeFileSafely(target, QByteArray(4096, 'x')));
    });

    EXPECT_EQ(outcome, "File too large (os error 27)");
    EXPECT_EQ(contentOf(target), previous);
    EXPECT_EQ(entriesOf(folder), QStringList{"mod.vltmod"});
}

TEST(SafeSave, KeepsAnExistingFilesPermissionsAndGivesANewFileTheUmasksShare)
{
    QTemporaryDir folder;
    const QString existing = folder.filePath("existing.vltmod");
    writeFile(existing, "old");
    // Bits the umask below would never give a new file.
    QFile::setPermissions(existing, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);

    const mode_t previousMask = umask(027);
    const auto savedExisting = writeFileSafely(existing, "new");
    const auto savedNew = writeFileSafely(folder.filePath("new.vltmod"), "new");
    umask(previousMask);

    EXPECT_EQ(describe(savedExisting), "done");
    EXPECT_EQ(describe(savedNew), "done");
    EXPECT_EQ(permissionBits(existing), mode_t(0604));
    EXPECT_EQ(permissionBits(folder.filePath("new.vltmod")), mode_t(0640));
    EXPECT_EQ(contentOf(existing), "new");
}

TEST(SafeSave, ThroughASymbolicLinkReplacesItsTargetAndTheLinkStays)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkdir("store");
    const QString target = folder.filePath("store/real.vltmod");
    const QString link = folder.filePath("link.vltmod");
    writeFile(target, "old content, longer than the new");
    ASSERT_TRUE(QFile::link("store/real.vltmod", link));

    EXPECT_EQ(describe(writeFileSafely(link, "new")), "done");

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    EXPECT_EQ(contentOf(target), "new");
    EXPECT_EQ(QDir(folder.filePath("store")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"real.vltmod"});
}

// Permission checks do not apply to root, so these run in a child that has become "nobody".
TEST(SafeSave, FilesAndFoldersTheUserMayNotTouchAreRefusedWithTheSystemsReason)
{
    QTemporaryDir folder;
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                             | QFile::WriteOther | QFile::ExeOther);
    const QString unreadable = folder.filePath("unreadable.vltmod");
    const QString readOnly = folder.filePath("read-only.vltmod");
    writeFile(unreadable, "secret");
    writeFile(readOnly, "keep");
    QFile::setPermissions(unreadable, {});
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadOther);
    QDir(folder.path()).mkdir("locked");
    const QString locked = folder.filePath("locked");
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);

    const QString outcome = runInChild(
        [&] {
            const auto read = readTextFile(unreadable);
            return (std::holds_alternative<HostFailure>(read) ? std::get<HostFailure>(read).message : "read") + '\n'
                   + describe(writeFileSafely(readOnly, "new")) + '\n'
                   + describe(writeFileSafely(locked + "/new.vltmod", "new"));
        },
        true);

    EXPECT_EQ(outcome.split('\n'),
              (QStringList{"path: " + unreadable + ": Permission denied (os error 13)",
                           "path: " + readOnly + ": Permission denied (os error 13)",
                           "path: " + locked + "/new.vltmod: Permission denied (os error 13)"}));
    EXPECT_EQ(contentOf(readOnly), "keep");
    EXPECT_TRUE(QDir(locked).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

}  // namespace
}  // namespace vlt::test
