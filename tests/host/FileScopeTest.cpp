/*
 * Checks the path rules of FileScope. Paths are brought to a comparable form one component at a
 * time. A forbidden path wins over both allowed paths and chosen-file grants, and any other path
 * is refused. A path with a NUL inside is refused even when the part before the NUL is granted.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "FileScope.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

// Repeated separators, "." components and a trailing separator are dropped. ".." and wildcards are
// kept as written.
TEST(FileScope, ComparesPathsComponentByComponent)
{
    const struct {
        const char* path;
        const char* form;
    } cases[] = {
        {"/a/b.vltmod", "/a/b.vltmod"},
        {"//a///b.vltmod", "/a/b.vltmod"},
        {"/a/./b.vltmod/.", "/a/b.vltmod"},
        {"/a/b/", "/a/b"},
        {"a/./b", "a/b"},
        {"/a/../b", "/a/../b"},  // ".." names another entry and counts
        {"/a/*.vltmod", "/a/*.vltmod"},
    };
    // Each path on the left must come out exactly as its form on the right.
    for (const auto& row : cases)
        EXPECT_EQ(FileScope::comparableForm(QString::fromUtf8(row.path)), QString::fromUtf8(row.form)) << row.path;
}

TEST(FileScope, ForbiddenBeatsGrantedAndAllowedAndNothingElsePasses)
{
    // None of these exist, so they are compared as given.
    FileScope scope({u"/nowhere/allowed.vltmod"_s}, {u"/nowhere/forbidden.vltmod"_s});
    scope.grantChosenFile(u"/nowhere/chosen.vltmod"_s);
    // The forbidden file is also granted, as if chosen in a dialog, to show that being forbidden
    // still wins.
    scope.grantChosenFile(u"/nowhere/forbidden.vltmod"_s);

    EXPECT_TRUE(scope.permits(u"/nowhere/allowed.vltmod"_s));
    // The doubled separator reaches the chosen file's grant through the comparable form.
    EXPECT_TRUE(scope.permits(u"/nowhere//chosen.vltmod"_s));
    EXPECT_FALSE(scope.permits(u"/nowhere/forbidden.vltmod"_s));
    EXPECT_FALSE(scope.permits(u"/nowhere/other.vltmod"_s));
    // Granting files in a folder does not grant the folder itself, and an empty path is never
    // permitted.
    EXPECT_FALSE(scope.permits(u"/nowhere"_s));
    EXPECT_FALSE(scope.permits(u""_s));
}

TEST(FileScope, APathWithANulInsideIsRefusedEvenWhereItsStartIsGranted)
{
    // The system would stop reading the path at the NUL and open the granted file.
    QTemporaryDir folder;
    const QString chosen = folder.filePath(u"chosen.vltmod"_s);
    // The chosen file is created so that the path exists when it is granted and checked.
    QFile(chosen).open(QIODevice::WriteOnly);
    FileScope scope;
    scope.grantChosenFile(chosen);
    ASSERT_TRUE(scope.permits(chosen));
    // Everything before the NUL names the granted file.
    EXPECT_FALSE(scope.permits(chosen + QChar(0) + u"/../other"_s));
}

}  // namespace
}  // namespace vlt
