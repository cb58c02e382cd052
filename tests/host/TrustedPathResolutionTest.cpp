// Resolving a path name by name, as the system would, for links the user may follow.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <unistd.h>

#include "TrustedPathResolution.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

// Where the path leads, as "<folder> | <name>", or the error's name.
QString resolved(const QByteArray& path)
{
    const auto result = resolveTrustedPath(path);
    if (const int* error = std::get_if<int>(&result)) {
        switch (*error) {
        case ENOENT: return u"ENOENT"_s;
        case ENOTDIR: return u"ENOTDIR"_s;
        case ELOOP: return u"ELOOP"_s;
        default: return u"errno "_s + QString::number(*error);
        }
    }
    const FileLocation& location = std::get<FileLocation>(result);
    EXPECT_TRUE(location.folder.isOpen());
    return QFile::decodeName(location.folderPath) + u" | "_s + QFile::decodeName(location.name);
}

TEST(TrustedPathResolution, LeadsWhereTheSystemWould)
{
    QTemporaryDir scratch;
    // The scratch folder itself may lie behind links (a temporary folder elsewhere).
    const QByteArray real = QFile::encodeName(QDir(scratch.path()).canonicalPath());
    const QByteArray s = QFile::encodeName(scratch.path());
    QDir(scratch.path()).mkpath(u"a/b"_s);
    QFile(scratch.filePath(u"a/file"_s)).open(QIODevice::WriteOnly);
    const auto link = [&s](const char* target, const char* name) {
        ASSERT_EQ(symlink(target, (s + '/' + name).constData()), 0);
    };
    link("a/b", "relative");  // to a folder, relative to its own folder
    link((real + "/a").constData(), "absolute");
    link("relative", "chain");  // a link to a link
    link("../file", "a/b/up");  // ".." from where the link stands
    link("missing", "dangling");
    link("loop", "loop");
    const QByteArray workingFolder = QFile::encodeName(QDir::currentPath());
    ASSERT_EQ(chdir(s.constData()), 0);

    const struct {
        QByteArray path;
        QString expected;
    } cases[] = {
        {"/", u"/ | ."_s},
        {s + "/a/file", QFile::decodeName(real) + u"/a | file"_s},
        {s + "/a/new.vltmod", QFile::decodeName(real) + u"/a | new.vltmod"_s},
        {s + "//a/./b/../file", QFile::decodeName(real) + u"/a | file"_s},
        {s + "/a/b/..", QFile::decodeName(real) + u" | a"_s},
        {"a/file", QFile::decodeName(real) + u"/a | file"_s},
        {s + "/relative/new.vltmod", QFile::decodeName(real) + u"/a/b | new.vltmod"_s},
        {s + "/absolute/file", QFile::decodeName(real) + u"/a | file"_s},
        {s + "/chain", QFile::decodeName(real) + u"/a | b"_s},
        {s + "/chain/up", QFile::decodeName(real) + u"/a | file"_s},
        {s + "/relative/../file", QFile::decodeName(real) + u"/a | file"_s},
        {s + "/dangling", u"ENOENT"_s},
        {s + "/missing/new.vltmod", u"ENOENT"_s},
        {s + "/a/file/new.vltmod", u"ENOTDIR"_s},
        {s + "/loop", u"ELOOP"_s},
        {"", u"ENOENT"_s},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.path.toStdString());
        EXPECT_EQ(resolved(row.path).toStdString(), row.expected.toStdString());
    }
    ASSERT_EQ(chdir(workingFolder.constData()), 0);
}

}  // namespace
}  // namespace vlt
