// Saving never leaves the user's previous file damaged, and keeps what the file was.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <atomic>
#include <csignal>
#include <grp.h>
#include <gtest/gtest.h>
#include <iostream>
#include <mutex>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

#include "AtomicFileWriter.h"
#include "ChildProcess.h"
#include "HostHarness.h"
#include "LinkFreeFolder.h"
#include "MemoryContentKeeper.h"
#include "SiblingTemporaryFile.h"
#include "TextFileReader.h"

namespace vlt::test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Reduces a save result to its failure message or "done", so outcomes are compared as plain
// strings, also when they come back from a child process.
QString describe(const HostResult<HostDone>& result)
{
    if (const auto* failure = std::get_if<HostFailure>(&result))
        return failure->message;
    return QStringLiteral("done");
}

// Hidden and system entries are listed too, since a temporary file beside the target would have a
// leading dot.
QStringList entriesOf(const QTemporaryDir& folder)
{
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// lstat reports a symbolic link's own bits, not its target's; the 07777 mask keeps the permission,
// setuid, setgid and sticky bits and drops the file type.
mode_t permissionBits(const QString& path)
{
    struct stat info {};
    EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &info), 0);
    return info.st_mode & 07777;
}

// ASSERT_TRUE only returns from this helper, so the calling test goes on after a failed open; an
// existing file is truncated.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(SafeSave, AWriteThatFailsHalfwayLeavesTheOldFileWholeAndNoTemporaryFile)
{
    QTemporaryDir folder;
    const QString target = folder.filePath(u"mod.vltmod"_s);
    const QByteArray previous = "the mod as it was saved last time\n";
    writeFile(target, previous);

    // Only 100 bytes may be written in the child: the first write stops short, the next fails.
    const QString outcome = runInChild([&] {
        // Left at its default, SIGXFSZ would end the child at the limit; ignored, the write that
        // crosses it fails with EFBIG, error 27, the outcome expected below.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limits are both 100 bytes against 4096 to write, so the save cannot
        // finish.
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        return describe(writeFileSafely(target, QByteArray(4096, 'x'), MemoryContentKeeper()));
    });

    EXPECT_EQ(outcome, u"File too large (os error 27)"_s);
    EXPECT_EQ(contentOf(target), previous);
    // Only the target is left: the failed save took its temporary file away again.
    EXPECT_EQ(entriesOf(folder), QStringList{u"mod.vltmod"_s});
}

TEST(SafeSave, KeepsAnExistingFilesPermissionsAndGivesANewFileTheUmasksShare)
{
    QTemporaryDir folder;
    const QString existing = folder.filePath(u"existing.vltmod"_s);
    writeFile(existing, "old");
    // Bits the umask below would never give a new file.
    QFile::setPermissions(existing, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);

    // Mask 027 strips group write and all other-user bits from new files: 0666 & ~027 = 0640,
    // expected for new.vltmod, while the existing file's 0604 would have become 0600 under it.
    const mode_t previousMask = umask(027);
    const auto savedExisting = writeFileSafely(existing, "new", MemoryContentKeeper());
    const auto savedNew = writeFileSafely(folder.filePath(u"new.vltmod"_s), "new", MemoryContentKeeper());
    // The mask is restored at once so that no later file in this process is created under it.
    umask(previousMask);

    EXPECT_EQ(describe(savedExisting), u"done"_s);
    EXPECT_EQ(describe(savedNew), u"done"_s);
    EXPECT_EQ(permissionBits(existing), mode_t(0604));
    EXPECT_EQ(permissionBits(folder.filePath(u"new.vltmod"_s)), mode_t(0640));
    EXPECT_EQ(contentOf(existing), "new");
}

TEST(SafeSave, ThroughASymbolicLinkReplacesItsTargetAndTheLinkStays)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(u"store"_s);
    const QString target = folder.filePath(u"store/real.vltmod"_s);
    const QString link = folder.filePath(u"link.vltmod"_s);
    writeFile(target, "old content, longer than the new");
    // The link's text is relative, resolved from the link's own folder, so it points into store.
    ASSERT_TRUE(QFile::link(u"store/real.vltmod"_s, link));

    EXPECT_EQ(describe(writeFileSafely(link, "new", MemoryContentKeeper())), u"done"_s);

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // symLinkTarget answers an absolute path, hence the comparison with target.
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    EXPECT_EQ(contentOf(target), "new");
    // Only real.vltmod remains in store: no temporary file was left next to the resolved file.
    EXPECT_EQ(QDir(folder.filePath(u"store"_s)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{u"real.vltmod"_s});
}

// Permission checks do not apply to root, so these run in a child that has become "nobody".
TEST(SafeSave, FilesAndFoldersTheUserMayNotTouchAreRefusedWithTheSystemsReason)
{
    QTemporaryDir folder;
    // The folder is open to every user so the unprivileged child can enter it and create files
    // there; the refusals below must come from the files' modes and from locked.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                             QFile::WriteOther | QFile::ExeOther);
    const QString unreadable = folder.filePath(u"unreadable.vltmod"_s);
    const QString readOnly = folder.filePath(u"read-only.vltmod"_s);
    writeFile(unreadable, "secret");
    writeFile(readOnly, "keep");
    // No permission bits at all, so an unprivileged read fails.
    QFile::setPermissions(unreadable, {});
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadOther);
    QDir(folder.path()).mkdir(u"locked"_s);
    const QString locked = folder.filePath(u"locked"_s);
    // locked can be listed and entered but not written, so no new file can be created in it.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);

    const QString outcome = runInChild(
        [&] {
            const auto read = readTextFile(unreadable);
            // The three outcomes are joined by newlines so one string carries them all out of the
            // child.
            return (std::holds_alternative<HostFailure>(read) ? std::get<HostFailure>(read).message : u"read"_s) +
                   u'\n' + describe(writeFileSafely(readOnly, "new", MemoryContentKeeper())) + u'\n' +
                   describe(writeFileSafely(locked + u"/new.vltmod"_s, "new", MemoryContentKeeper()));
        },
        true);

    // Each refusal names the path that was handed in, followed by the system's text and number 13
    // (EACCES).
    EXPECT_EQ(outcome.split(u'\n'),
              (QStringList{u"path: "_s + unreadable + u": Permission denied (os error 13)"_s,
                           u"path: "_s + readOnly + u": Permission denied (os error 13)"_s,
                           u"path: "_s + locked + u"/new.vltmod: Permission denied (os error 13)"_s}));
    // The refused saves changed nothing, and left no temporary file inside locked.
    EXPECT_EQ(contentOf(readOnly), "keep");
    EXPECT_TRUE(QDir(locked).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

constexpr uid_t NOBODY = 65534;
constexpr gid_t SHARED_GROUP = 4242;

// In a child only: a private copy of the mount table, so that the test may mount things.
bool enterPrivateMounts()
{
    // unshare gives the child its own mount table; marking / recursively private keeps any mount
    // made afterwards from propagating back outside the child.
    return unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool mountSmallDisk(const QString& folder)
{
    // A 64 KiB tmpfs holds the 40 KiB old content but not a second 40 KiB copy beside it, nor the
    // 80 KiB longer content.
    return QDir().mkpath(folder) && mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") == 0;
}

// In a child only: from root to "nobody", a member of `groups` besides its own.
void becomeNobody(const std::vector<gid_t>& groups = {})
{
    // Groups and gid are set before the uid, because once the uid is no longer root they may not
    // be changed; any failure exits with 3 rather than running on as root.
    if (setgroups(groups.size(), groups.data()) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0)
        _exit(3);
}

void setMode(const QString& path, mode_t mode)
{
    // chmod follows symbolic links; ASSERT_EQ returns only from this helper and names the path on
    // failure.
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

ino_t inodeOf(const QString& path)
{
    struct stat info {};
    // Answers 0 when stat fails, which never equals the inode of a file that exists.
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// Sizes measured against the 64 KiB disk: one 40 KiB copy fits, two do not, and 80 KiB never does.
const QByteArray OLD_CONTENT(40 * 1024, 'o');
const QByteArray NEW_CONTENT(40 * 1024, 'n');
const QByteArray LONGER_CONTENT(80 * 1024, 'l');

// Every entry of `folder`, hidden ones too, with what it holds: "old", "new", "longer" or a size.
QStringList holdings(const QString& folder)
{
    QStringList entries;
    for (const QString& name :
         QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const QByteArray bytes = contentOf(folder + u'/' + name);
        const QString held = bytes == OLD_CONTENT      ? QStringLiteral("old")
                             : bytes == NEW_CONTENT    ? QStringLiteral("new")
                             : bytes == LONGER_CONTENT ? QStringLiteral("longer")
                                                       : QString::number(bytes.size()) + QStringLiteral(" bytes");
        entries.append(name + u'=' + held);
    }
    return entries;
}

struct InPlaceCase {
    const char* name;
    // Runs in the child, as root, in the scratch folder: answers the file to save over, or
    // nothing when the system refuses the arrangement (no right to mount here).
    std::function<std::optional<QString>(QDir&)> arrange;
    QByteArray contents;
    // The expected string from describe.
    QString outcome;
    QStringList holdings;  // of the saved file's folder afterwards
    // When true, the child drops to the unprivileged user after arranging and taking the inode,
    // just before saving.
    bool asNobody = false;
    // Run in the child right before the save, after any change of user.
    std::function<void()> limit = {};
};

// The route through a temporary file is barred, or would split the file's hard links: the file
// is rewritten where it is, and a lack of room shows before any old byte changes.
TEST(SafeSave, WhereTheFileCannotBeReplacedItIsRewrittenInPlace)
{
    const auto fileIn = [](QDir& d, const QString& name, const QByteArray& bytes) {
        writeFile(d.filePath(name), bytes);
        return d.filePath(name);
    };
    const InPlaceCase cases[] = {
        {"a file with another hard link",
         [&](QDir& d) -> std::optional<QString> {
             // With a second hard link, replacing the path would leave other.vltmod holding the
             // old content, so both names must read "new" afterwards.
             const QString file = fileIn(d, u"mod.vltmod"_s, OLD_CONTENT);
             EXPECT_EQ(link(QFile::encodeName(file).constData(),
                            QFile::encodeName(d.filePath(u"other.vltmod"_s)).constData()),
                       0);
             return file;
         },
         NEW_CONTENT,
         u"done"_s,
         {u"mod.vltmod=new"_s, u"other.vltmod=new"_s}},
        {"a writable file in a folder the user may not write to",
         [&](QDir& d) -> std::optional<QString> {
             d.mkdir(u"locked"_s);
             // Owned by root and 0755, the folder lets the unprivileged user write the 0666 file
             // but create no temporary file beside it.
             setMode(d.filePath(u"locked"_s), 0755);
             const QString file = fileIn(d, u"locked/mod.vltmod"_s, OLD_CONTENT);
             setMode(file, 0666);
             return file;
         },
         NEW_CONTENT,
         u"done"_s,
         {u"mod.vltmod=new"_s},
         true},
        {"another user's writable file in a sticky shared folder",
         [&](QDir& d) -> std::optional<QString> {
             d.mkdir(u"shared"_s);
             // Sticky and 01777: the unprivileged user may create files here but may not replace a
             // file owned by root, though it may write into this 0666 one.
             setMode(d.filePath(u"shared"_s), 01777);
             const QString file = fileIn(d, u"shared/mod.vltmod"_s, OLD_CONTENT);
             setMode(file, 0666);
             return file;
         },
         NEW_CONTENT,
         u"done"_s,
         {u"mod.vltmod=new"_s},
         true},
        {"a file mounted over another",
         [&](QDir& d) -> std::optional<QString> {
             const QString outside = fileIn(d, u"outside.vltmod"_s, OLD_CONTENT);
             d.mkdir(u"mounted"_s);
             const QString file = fileIn(d, u"mounted/mod.vltmod"_s, "covered");
             // A bind mount over the file makes the path a mount point that cannot be renamed
             // over; the save must write through it into outside.vltmod, which holdings then
             // shows.
             if (!enterPrivateMounts() || mount(QFile::encodeName(outside).constData(),
                                                QFile::encodeName(file).constData(), nullptr, MS_BIND, nullptr) != 0)
                 return std::nullopt;
             return file;
         },
         NEW_CONTENT,
         u"done"_s,
         {u"mod.vltmod=new"_s}},
        {"a disk without room for a second copy",
         [&](QDir& d) -> std::optional<QString> {
             // The 40 KiB file leaves the 64 KiB disk without room for a 40 KiB temporary copy.
             if (!enterPrivateMounts() || !mountSmallDisk(d.filePath(u"small"_s)))
                 return std::nullopt;
             return fileIn(d, u"small/mod.vltmod"_s, OLD_CONTENT);
         },
         NEW_CONTENT,
         u"done"_s,
         {u"mod.vltmod=new"_s}},
        {"a disk without room for the longer content fails before anything changes",
         [&](QDir& d) -> std::optional<QString> {
             // 80 KiB does not fit even in place, and the failure must come while the file still
             // holds the old content.
             if (!enterPrivateMounts() || !mountSmallDisk(d.filePath(u"small"_s)))
                 return std::nullopt;
             return fileIn(d, u"small/mod.vltmod"_s, OLD_CONTENT);
         },
         LONGER_CONTENT,
         u"No space left on device (os error 28)"_s,
         {u"mod.vltmod=old"_s}},
        {"a size limit below the longer content fails before anything changes",
         [&](QDir& d) -> std::optional<QString> {
             const QString file = fileIn(d, u"mod.vltmod"_s, OLD_CONTENT);
             // The hard link forces the in-place route, where the size limit then applies.
             EXPECT_EQ(link(QFile::encodeName(file).constData(),
                            QFile::encodeName(d.filePath(u"other.vltmod"_s)).constData()),
                       0);
             return file;
         },
         LONGER_CONTENT,
         u"File too large (os error 27)"_s,
         {u"mod.vltmod=old"_s, u"other.vltmod=old"_s},
         false,
         [] {
             std::signal(SIGXFSZ, SIG_IGN);
             // One byte above the old size: the file may stay as it is, but growing to 80 KiB
             // fails with error 27, since SIGXFSZ is ignored.
             const rlimit limit{rlim_t(OLD_CONTENT.size() + 1), rlim_t(OLD_CONTENT.size() + 1)};
             setrlimit(RLIMIT_FSIZE, &limit);
         }},
    };
    for (const InPlaceCase& row : cases) {
        SCOPED_TRACE(row.name);
        QTemporaryDir scratch;
        // 0755 lets the unprivileged user pass through scratch to reach locked and shared.
        setMode(scratch.path(), 0755);
        // Each case runs in its own child so its mounts, change of user and limits end with it.
        const QString report = runInChild([&] {
            QDir d(scratch.path());
            const auto target = row.arrange(d);
            if (!target)
                return QStringLiteral("cannot arrange");
            // An unchanged inode after the save shows the file was rewritten where it was rather
            // than replaced.
            const ino_t before = inodeOf(*target);
            if (row.asNobody)
                becomeNobody();
            if (row.limit)
                row.limit();
            const MemoryContentKeeper keeper;
            const QString outcome = describe(writeFileSafely(*target, row.contents, keeper));
            const QString sameFile =
                inodeOf(*target) == before ? QStringLiteral("same file") : QStringLiteral("new file");
            QStringList copies;
            // Each copy the keeper got is reduced to whether it was the target's old content and
            // whether the save removed it again.
            for (const MemoryContentKeeper::Copy& copy : keeper.kept())
                copies << (copy.path == *target && copy.content == OLD_CONTENT ? u"old content kept"_s
                                                                               : u"other content kept"_s) +
                              (copy.removed ? u", then removed"_s : u""_s);
            // Four lines: outcome, same or new file, holdings of the target's folder, and the kept
            // copies.
            return QStringList{outcome, sameFile, holdings(QFileInfo(*target).path()).join(u' '), copies.join(u"; ")}
                .join(u'\n');
        });
        // A case the system would not arrange is reported and skipped rather than failed.
        if (report == QStringLiteral("cannot arrange")) {
            std::cerr << "  skipped, no right to mount here: " << row.name << '\n';
            continue;
        }
        // The old content was copied before anything changed, and the copy went once the file
        // was whole again, the new content or still the old.
        EXPECT_EQ(report.toStdString(), QStringList({row.outcome, u"same file"_s, row.holdings.join(u' '),
                                                     u"old content kept, then removed"_s})
                                            .join(u'\n')
                                            .toStdString());
    }
}

// Where no copy of the old content can be kept, the file is not rewritten in place at all.
TEST(SafeSave, WithoutACopyOfTheOldContentNothingIsRewrittenInPlace)
{
    QTemporaryDir scratch;
    QDir d(scratch.path());
    const QString target = d.filePath(u"mod.vltmod"_s);
    writeFile(target, OLD_CONTENT);
    // The hard link forces the in-place route, the only one that needs a kept copy.
    ASSERT_EQ(link(QFile::encodeName(target).constData(), QFile::encodeName(d.filePath(u"other.vltmod"_s)).constData()),
              0);
    MemoryContentKeeper keeper;
    // With refusal set, keep answers this message and keeps nothing.
    keeper.refusal = u"No space left on device (os error 28)"_s;
    // The save fails with the keeper's reason wrapped in a message naming the path.
    EXPECT_EQ(
        describe(writeFileSafely(target, NEW_CONTENT, keeper)),
        u"path: "_s + target +
            u": no copy of its content could be kept while it is rewritten: No space left on device (os error 28)"_s);
    // Both names still read the old content: nothing was written once the copy was refused.
    EXPECT_EQ(holdings(d.path()), (QStringList{u"mod.vltmod=old"_s, u"other.vltmod=old"_s}));
}

// A save killed halfway leaves a file that only its owner can read and that says whose save
// it was; the next save to the same file removes it, and nothing that might still be in use.
TEST(SafeSave, WhatAKilledSaveLeavesIsPrivateAndTheNextSaveRemovesIt)
{
    QTemporaryDir scratch;
    QDir d(scratch.path());
    const QString target = d.filePath(u"mod.vltmod"_s);
    writeFile(target, "old");
    setMode(target, 0644);

    const QString killed = runInChild([&] {
        const rlimit noCore{0, 0};
        // No core dump is written when the child is killed.
        setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, SIG_DFL);  // exceeding the limit ends the process, as a kill would
        // 100 bytes against 4096, so the child is ended partway through writing its temporary
        // file.
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        return describe(writeFileSafely(target, QByteArray(4096, 'x'), MemoryContentKeeper()));
    });
    // runInChild reports a child that did not return normally with text beginning "<child failed".
    EXPECT_TRUE(killed.startsWith(QStringLiteral("<child failed"))) << killed.toStdString();
    EXPECT_EQ(contentOf(target), "old");
    const QStringList left = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    ASSERT_EQ(left.size(), 2);
    // Of the two entries, the leftover is whichever is not the target.
    const QString leftover = left.first() == QStringLiteral("mod.vltmod") ? left.last() : left.first();
    // The leftover's name is a dot, the target's name, ".vltsave-" and 16 hex digits.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\.mod\\.vltmod\\.vltsave-[0-9a-f]{16}$")).match(leftover).hasMatch())
        << leftover.toStdString();
    // 0600 although the target is 0644, so only the owner can read what the killed save left.
    EXPECT_EQ(permissionBits(d.filePath(leftover)), mode_t(0600));

    // Names that look alike but are not leftovers of a finished save to this file.
    const QString running = QStringLiteral(".mod.vltmod.vltsave-00000000000000aa");
    writeFile(d.filePath(running), "a save under way");
    QFile runningFile(d.filePath(running));
    ASSERT_TRUE(runningFile.open(QIODevice::ReadOnly));
    // The lock lasts as long as runningFile stays open, which is to the end of the test.
    ASSERT_EQ(flock(runningFile.handle(), LOCK_EX), 0);
    const QString otherUsers = QStringLiteral(".mod.vltmod.vltsave-00000000000000bb");
    writeFile(d.filePath(otherUsers), "x");
    // Owned by another user, this one must also stay.
    ASSERT_EQ(chown(QFile::encodeName(d.filePath(otherUsers)).constData(), NOBODY, NOBODY), 0);
    // Another file's name, too few hex digits and no leading dot: none of these is a leftover of
    // this file.
    const QStringList unrelated{QStringLiteral(".other.vltmod.vltsave-00000000000000cc"),
                                QStringLiteral(".mod.vltmod.vltsave-0123"),
                                QStringLiteral("mod.vltmod.vltsave-00000000000000dd")};
    for (const QString& name : unrelated)
        writeFile(d.filePath(name), "x");

    EXPECT_EQ(describe(writeFileSafely(target, "new", MemoryContentKeeper())), u"done"_s);
    EXPECT_EQ(contentOf(target), "new");
    // The target keeps 0644 though the leftover it replaced had 0600.
    EXPECT_EQ(permissionBits(target), mode_t(0644));
    // Everything but the killed save's leftover remains.
    QStringList expected = unrelated + QStringList{QStringLiteral("mod.vltmod"), running, otherUsers};
    expected.sort();
    QStringList remaining = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    remaining.sort();
    EXPECT_EQ(remaining.join(u' ').toStdString(), expected.join(u' ').toStdString());
}

TEST(SafeSave, AMemberOfASharedFilesGroupKeepsTheGroupAndItsRights)
{
    QTemporaryDir scratch;
    // 0777 lets the unprivileged child create a file next to the target.
    setMode(scratch.path(), 0777);
    const QString target = QDir(scratch.path()).filePath(u"shared.vltmod"_s);
    writeFile(target, "old");
    // Owned by root with group SHARED_GROUP and mode 0664, so the child can write it only through
    // that group.
    ASSERT_EQ(chown(QFile::encodeName(target).constData(), 0, SHARED_GROUP), 0);
    setMode(target, 0664);

    const QString outcome = runInChild([&] {
        // The child is unprivileged but a member of SHARED_GROUP.
        becomeNobody({SHARED_GROUP});
        return describe(writeFileSafely(target, "new", MemoryContentKeeper()));
    });

    EXPECT_EQ(outcome, u"done"_s);
    EXPECT_EQ(contentOf(target), "new");
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(target).constData(), &info), 0);
    // The group and mode are unchanged after the save.
    EXPECT_EQ(info.st_gid, SHARED_GROUP);
    EXPECT_EQ(info.st_mode & 07777, mode_t(0664));
}

constexpr uid_t SAVING_USER = 4243;
constexpr uid_t OTHER_USER = 4244;
constexpr gid_t GROUP_OF_OTHERS = 4246;  // the saving user is not in it

struct OwnershipCase {
    const char* name;
    uid_t folderOwner;
    gid_t folderGroup;
    mode_t folderMode;
    uid_t fileOwner;
    gid_t fileGroup;
    mode_t fileMode;
    QString after;  // "<outcome> <owner>:<group> <mode> <same file or new file>"
};

// Whoever may read the file before the save may read it after: where the replacing file
// cannot have the old one's owner and group, the file is rewritten in place.
TEST(SafeSave, ASaveNeverChangesTheFilesOwnerOrGroup)
{
    // Handing files and folders to arbitrary users and groups needs root.
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as two users";
    // The saving user's own group is 4243, and it is also in SHARED_GROUP.
    const ChildUser savingUser{SAVING_USER, SAVING_USER, {SHARED_GROUP}};
    const OwnershipCase cases[] = {
        {"the user's own file of a group the user is not in", SAVING_USER, SAVING_USER, 0755, SAVING_USER,
         GROUP_OF_OTHERS, 0640, u"done 4243:4246 640 same file"_s},
        {"another user's file in a shared folder that passes its group on", 0, SHARED_GROUP, 02775, OTHER_USER,
         SHARED_GROUP, 0664, u"done 4244:4242 664 same file"_s},
        {"the user's own file of a group the user is in", SAVING_USER, SAVING_USER, 0755, SAVING_USER, SHARED_GROUP,
         0640, u"done 4243:4242 640 new file"_s},
        {"the user's own file in a folder that passes another group on", 0, SHARED_GROUP, 02777, SAVING_USER,
         SAVING_USER, 0644, u"done 4243:4243 644 new file"_s},
    };
    for (const OwnershipCase& row : cases) {
        SCOPED_TRACE(row.name);
        QTemporaryDir scratch;
        // 0755 lets the saving user pass through scratch to reach folder.
        setMode(scratch.path(), 0755);
        const QString folder = QDir(scratch.path()).filePath(u"folder"_s);
        ASSERT_TRUE(QDir().mkdir(folder));
        ASSERT_EQ(chown(QFile::encodeName(folder).constData(), row.folderOwner, row.folderGroup), 0);
        setMode(folder, row.folderMode);
        const QString target = QDir(folder).filePath(u"mod.vltmod"_s);
        writeFile(target, OLD_CONTENT);
        ASSERT_EQ(chown(QFile::encodeName(target).constData(), row.fileOwner, row.fileGroup), 0);
        setMode(target, row.fileMode);
        const ino_t before = inodeOf(target);

        const QString outcome = runInChildAs(
            savingUser, [&] { return describe(writeFileSafely(target, NEW_CONTENT, MemoryContentKeeper())); });

        struct stat info {};
        ASSERT_EQ(stat(QFile::encodeName(target).constData(), &info), 0);
        const QString after = QStringLiteral("%1 %2:%3 %4 %5")
                                  .arg(outcome)
                                  .arg(info.st_uid)
                                  .arg(info.st_gid)
                                  .arg(info.st_mode & 07777, 0, 8)
                                  .arg(info.st_ino == before ? u"same file"_s : u"new file"_s);
        EXPECT_EQ(after.toStdString(), row.after.toStdString());
        // Every case ends with the new content and no temporary file left in the folder.
        EXPECT_EQ(holdings(folder), QStringList{u"mod.vltmod=new"_s});
    }
}

// Each save clears away what killed saves left, while other saves of the same file may be
// creating their temporary files: a clean-up takes none that a live save holds.
TEST(SafeSave, SavesOfTheSameFileAtOnceAllSucceedWhileLeftoversAreClearedAway)
{
    QTemporaryDir scratch;
    const QString target = QDir(scratch.path()).filePath(u"mod.vltmod"_s);
    writeFile(target, "old");
    // The cleaner needs a descriptor of the folder, opened without following links.
    auto folder = openFolderWithoutLinks(QFile::encodeName(scratch.path()));
    ASSERT_TRUE(std::holds_alternative<FileDescriptor>(folder));

    // A clean-up without end, as from a stream of other saves finishing, beside two saving threads.
    std::atomic<bool> saving{true};
    std::thread cleaner([&] {
        // removeLeftovers runs in a loop until both savers are done, racing each save's creation
        // of its temporary file.
        while (saving)
            SiblingTemporaryFile::removeLeftovers(std::get<FileDescriptor>(folder).get(), "mod.vltmod");
    });
    // 300 saves in each of two threads.
    constexpr int SAVES = 300;
    std::atomic<int> failures{0};
    QString firstFailure;
    std::mutex failureMutex;
    const auto saveMany = [&](char mark) {
        for (int i = 0; i < SAVES; ++i) {
            const QString outcome = describe(writeFileSafely(target, QByteArray(64, mark), MemoryContentKeeper()));
            // Only the failure that finds the count at zero records its message, under the mutex.
            if (outcome != u"done"_s && failures++ == 0) {
                const std::lock_guard lock(failureMutex);
                firstFailure = outcome;
            }
        }
    };
    // One thread writes 'b' while this one writes 'a'.
    std::thread second(saveMany, 'b');
    saveMany('a');
    second.join();
    saving = false;
    cleaner.join();

    EXPECT_EQ(failures, 0) << firstFailure.toStdString();
    const QByteArray last = contentOf(target);
    // Whichever save finished last, the file is 64 bytes of one mark, never a mix.
    EXPECT_TRUE(last == QByteArray(64, 'a') || last == QByteArray(64, 'b'));
    // Neither the saves nor the cleaner left anything beside the target.
    EXPECT_EQ(entriesOf(scratch), QStringList{u"mod.vltmod"_s});
}

TEST(SafeSave, ExtendedAttributesMoveToTheReplacingFile)
{
    QTemporaryDir scratch;
    const QString target = QDir(scratch.path()).filePath(u"mod.vltmod"_s);
    writeFile(target, "old");
    const QByteArray native = QFile::encodeName(target);
    // A user-namespace attribute; the test is skipped where the file system refuses it.
    if (setxattr(native.constData(), "user.vlt.note", "kept", 4, 0) != 0)
        GTEST_SKIP() << "no extended attributes on this file system";
    const ino_t before = inodeOf(target);

    EXPECT_EQ(describe(writeFileSafely(target, "new", MemoryContentKeeper())), u"done"_s);

    EXPECT_NE(inodeOf(target), before);  // replaced, not rewritten
    char value[16] = {};
    // getxattr answers the value's length, 4; value is zeroed and longer than that, so
    // EXPECT_STREQ finds the terminator.
    EXPECT_EQ(getxattr(native.constData(), "user.vlt.note", value, sizeof value), 4);
    EXPECT_STREQ(value, "kept");
}

}  // namespace
}  // namespace vlt::test
