#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "FileScope.h"

namespace vlt {
namespace {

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
    for (const auto& row : cases)
        EXPECT_EQ(FileScope::comparableForm(QString::fromUtf8(row.path)), QString::fromUtf8(row.form)) << row.path;
}

TEST(FileScope, ForbiddenBeatsGrantedAndAllowedAndNothingElsePasses)
{
    // None of these exist, so they are compared as given.
    FileScope scope({"/nowhere/allowed.vltmod"}, {"/nowhere/forbidden.vltmod"});
    scope.grantChosenFile("/nowhere/chosen.vltmod");
    scope.grantChosenFile("/nowhere/forbidden.vltmod");

    EXPECT_TRUE(scope.permits("/nowhere/allowed.vltmod"));
    EXPECT_TRUE(scope.permits("/nowhere//chosen.vltmod"));
    EXPECT_FALSE(scope.permits("/nowhere/forbidden.vltmod"));
    EXPECT_FALSE(scope.permits("/nowhere/other.vltmod"));
    EXPECT_FALSE(scope.permits("/nowhere"));
    EXPECT_FALSE(scope.permits(""));
}

TEST(FileScope, APathWithANulInsideIsRefusedEvenWhereItsStartIsGranted)
{
    // The system would stop reading the path at the NUL and open the granted file.
    QTemporaryDir folder;
    const QString chosen = folder.filePath("chosen.vltmod");
    QFile(chosen).open(QIODevice::WriteOnly);
    FileScope scope;
    scope.grantChosenFile(chosen);
    ASSERT_TRUE(scope.permits(chosen));
    EXPECT_FALSE(scope.permits(chosen + QChar(0) + "/../other"));
}

}  // namespace
}  // namespace vlt
