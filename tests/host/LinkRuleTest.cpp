// Which symbolic links a save or a load follows: the user's own and root's, never another
// user's. In a folder that everyone may write to, another user could plant a link under the
// name the user is about to choose, leading onto a private file of the user's.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "AtomicFileWriter.h"
#include "ChildProcess.h"
#include "FileScope.h"
#include "HostHarness.h"
#include "MemoryContentKeeper.h"
#include "TextFileReader.h"

namespace vlt::test {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr uid_t USER = 4243;  // the one who saves and loads
constexpr uid_t OTHER_USER = 4244;
const ChildUser THE_USER{USER, USER};

// The scratch folder as the tests lay it out: a shared sticky folder anyone may write to (as
// /tmp), the user's private home, and a second disk of the user's.
struct Layout {
    QString shared;
    QString home;
    QString disk;
    QString privateFile;  // in the home, readable by the user only
};

void makeFolder(const QString& path, uid_t owner, mode_t mode)
{
    const QByteArray native = QFile::encodeName(path);
    ASSERT_EQ(mkdir(native.constData(), mode), 0) << path.toStdString();
    ASSERT_EQ(chown(native.constData(), owner, owner), 0);
    ASSERT_EQ(chmod(native.constData(), mode), 0);
}

void makeFileOf(const QString& path, uid_t owner, mode_t mode, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    file.close();
    const QByteArray native = QFile::encodeName(path);
    ASSERT_EQ(chown(native.constData(), owner, owner), 0);
    ASSERT_EQ(chmod(native.constData(), mode), 0);
}

void makeLinkOf(const QString& target, const QString& link, uid_t owner)
{
    const QByteArray native = QFile::encodeName(link);
    ASSERT_EQ(symlink(QFile::encodeName(target).constData(), native.constData()), 0) << link.toStdString();
    ASSERT_EQ(lchown(native.constData(), owner, owner), 0);
}

struct LinkCase {
    const char* name;
    bool saving;
    // As root: plants the links; answers the path the user then chooses in the dialog.
    std::function<QString(const Layout&)> arrange;
    QString outcome;  // "{path}" stands for the chosen path
    // What must hold on disk afterwards, besides the private file staying untouched.
    std::function<void(const Layout&)> verify = {};
};

QString outcomeOf(const HostResult<HostDone>& result)
{
    if (const auto* failure = std::get_if<HostFailure>(&result))
        return u"failure: "_s + failure->message;
    return u"done"_s;
}

QString outcomeOf(const HostResult<Utf8Text>& result)
{
    if (const auto* failure = std::get_if<HostFailure>(&result))
        return u"failure: "_s + failure->message;
    return u"text: "_s + std::get<Utf8Text>(result).toString();
}

const QString DENIED = u"failure: path: {path}: Permission denied (os error 13)"_s;

TEST(LinkRule, AnotherUsersLinkIsNeverFollowedTheUsersOwnAndRootsAre)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as two users";
    const LinkCase cases[] = {
        {"another user's link as the chosen name, saving", true,
         [](const Layout& l) {
             makeLinkOf(l.privateFile, l.shared + u"/mod.vltmod"_s, OTHER_USER);
             return l.shared + u"/mod.vltmod"_s;
         },
         DENIED},
        {"another user's link as the chosen name, loading", false,
         [](const Layout& l) {
             makeLinkOf(l.privateFile, l.shared + u"/mod.vltmod"_s, OTHER_USER);
             return l.shared + u"/mod.vltmod"_s;
         },
         DENIED},
        {"another user's link to a folder on the way", true,
         [](const Layout& l) {
             makeLinkOf(l.home, l.shared + u"/docs"_s, OTHER_USER);
             return l.shared + u"/docs/private.txt"_s;
         },
         DENIED},
        {"another user's link to a link of the user's", false,
         [](const Layout& l) {
             makeLinkOf(l.privateFile, l.home + u"/own-link"_s, USER);
             makeLinkOf(l.home + u"/own-link"_s, l.shared + u"/mod.vltmod"_s, OTHER_USER);
             return l.shared + u"/mod.vltmod"_s;
         },
         DENIED},
        {"the user's own link as the chosen name", true,
         [](const Layout& l) {
             makeFileOf(l.home + u"/mine.vltmod"_s, USER, 0644, "mine");
             makeLinkOf(l.home + u"/mine.vltmod"_s, l.shared + u"/own.vltmod"_s, USER);
             return l.shared + u"/own.vltmod"_s;
         },
         u"done"_s,
         [](const Layout& l) {
             EXPECT_EQ(contentOf(l.home + u"/mine.vltmod"_s), "new");
             EXPECT_TRUE(QFileInfo(l.shared + u"/own.vltmod"_s).isSymLink());
         }},
        {"the user's own link to a folder on another disk", true,
         [](const Layout& l) {
             makeLinkOf(l.disk, l.home + u"/Documents"_s, USER);
             return l.home + u"/Documents/mod.vltmod"_s;
         },
         u"done"_s, [](const Layout& l) { EXPECT_EQ(contentOf(l.disk + u"/mod.vltmod"_s), "new"); }},
        {"root's link on the way", false,
         [](const Layout& l) {
             makeFileOf(l.home + u"/mine.vltmod"_s, USER, 0644, "mine");
             makeLinkOf(l.home, l.shared + u"/system"_s, 0);
             return l.shared + u"/system/mine.vltmod"_s;
         },
         u"text: mine"_s},
    };
    for (const LinkCase& row : cases) {
        SCOPED_TRACE(row.name);
        QTemporaryDir scratch;
        ASSERT_EQ(chmod(QFile::encodeName(scratch.path()).constData(), 0755), 0);
        Layout layout{scratch.filePath(u"shared"_s), scratch.filePath(u"home"_s), scratch.filePath(u"disk"_s),
                      scratch.filePath(u"home/private.txt"_s)};
        makeFolder(layout.shared, 0, 01777);
        makeFolder(layout.home, USER, 0700);
        makeFolder(layout.disk, USER, 0755);
        makeFileOf(layout.privateFile, USER, 0600, "private");
        const QString chosen = row.arrange(layout);

        const QString outcome = runInChildAs(THE_USER, [&] {
            FileScope scope;
            scope.grantChosenFile(chosen);
            return row.saving ? outcomeOf(writeFileSafely(scope, chosen, "new", MemoryContentKeeper()))
                              : outcomeOf(readTextFile(scope, chosen));
        });

        QString expected = row.outcome;
        expected.replace(u"{path}"_s, chosen);
        EXPECT_EQ(outcome.toStdString(), expected.toStdString());
        EXPECT_EQ(contentOf(layout.privateFile), "private");
        if (row.verify)
            row.verify(layout);
    }
}

}  // namespace
}  // namespace vlt::test
