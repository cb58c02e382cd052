// What the screens are told when they read or write a file, across the ways it can go wrong.

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "AtomicFileWriter.h"
#include "FileScope.h"
#include "HostHarness.h"
#include "TextFileReader.h"

namespace vlt::test {
namespace {

struct FileRequest {
    enum class Kind { Read, Write } kind;
    QString path;
    QByteArray bytes;
};

FileRequest readOf(const QString& path)
{
    return {FileRequest::Kind::Read, path, {}};
}

FileRequest writeOf(const QString& path, const QByteArray& bytes)
{
    return {FileRequest::Kind::Write, path, bytes};
}

// The answer as one line a table row can spell out.
QString outcomeOf(const HostResult<QString>& result)
{
    if (const auto* failure = std::get_if<HostFailure>(&result))
        return QStringLiteral("failure: ") + failure->message;
    return QStringLiteral("text: ") + std::get<QString>(result);
}

QString outcomeOf(const HostResult<HostDone>& result)
{
    if (const auto* failure = std::get_if<HostFailure>(&result))
        return QStringLiteral("failure: ") + failure->message;
    return QStringLiteral("done");
}

void makeLink(const QString& target, const QString& link)
{
    ASSERT_TRUE(QFile::link(target, link)) << link.toStdString();
}

// Leaves a socket file at `path`, as a program serving on it would.
void makeSocketFile(const QString& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    ASSERT_LT(size_t(native.size()), sizeof address.sun_path);
    std::copy(native.begin(), native.end(), address.sun_path);
    EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

struct OutcomeCase {
    const char* name;
    std::function<FileRequest(HostHarness&)> arrange;  // prepares files and grants
    QString expected;                                  // "{path}" stands for the requested path
    std::function<void(HostHarness&)> verify = {};     // what must hold on disk afterwards
};

const QString REFUSED = QStringLiteral("failure: path not allowed on the configured scope: {path}");

TEST(FileOperationOutcome, TellsTheScreenExactlyWhatHappened)
{
    const QList<OutcomeCase> cases = {
        {"cancelled open grants nothing",
         [](HostHarness& h) {
             const QString file = h.makeFile("mod.vltmod", "x");
             EXPECT_EQ(h.choose(FileDialogKind::Open, std::nullopt), std::nullopt);
             return readOf(file);
         },
         REFUSED},
        {"cancelled save grants nothing",
         [](HostHarness& h) {
             EXPECT_EQ(h.choose(FileDialogKind::Save, std::nullopt), std::nullopt);
             return writeOf(h.path("new.vltmod"), "x");
         },
         REFUSED,
         [](HostHarness& h) { EXPECT_FALSE(QFile::exists(h.path("new.vltmod"))); }},
        {"read of a file no dialog returned",
         [](HostHarness& h) {
             h.grant(h.makeFile("chosen.vltmod", "x"));
             return readOf(h.makeFile("other.vltmod", "y"));
         },
         REFUSED},
        {"write over a file no dialog returned leaves it alone",
         [](HostHarness& h) {
             h.grant(h.makeFile("chosen.vltmod", "x"));
             return writeOf(h.makeFile("other.vltmod", "keep me"), "new");
         },
         REFUSED,
         [](HostHarness& h) { EXPECT_EQ(contentOf(h.path("other.vltmod")), "keep me"); }},
        {"wildcards in a grant are ordinary characters",
         [](HostHarness& h) {
             h.choose(FileDialogKind::Save, h.path("*.vltmod"));
             return readOf(h.makeFile("a.vltmod", "x"));
         },
         REFUSED},
        {"chosen file deleted before the read",
         [](HostHarness& h) {
             const QString file = h.makeFile("gone.vltmod", "x");
             h.grant(file);
             QFile::remove(file);
             return readOf(file);
         },
         QStringLiteral("failure: path: {path}: No such file or directory (os error 2)")},
        {"bytes that are not UTF-8",
         [](HostHarness& h) {
             const QString file = h.makeFile("latin1.vltmod", "caf\xe9\n");
             h.grant(file);
             return readOf(file);
         },
         QStringLiteral("failure: path: {path}: stream did not contain valid UTF-8")},
        {"a named pipe is refused without waiting for a writer",
         [](HostHarness& h) {
             EXPECT_EQ(mkfifo(QFile::encodeName(h.path("pipe.vltmod")).constData(), 0600), 0);
             h.grant(h.path("pipe.vltmod"));
             return readOf(h.path("pipe.vltmod"));
         },
         QStringLiteral("failure: path: {path}: not a regular file")},
        {"a link to a device that never ends",
         [](HostHarness& h) {
             makeLink(QStringLiteral("/dev/zero"), h.path("zero.vltmod"));
             h.grant(h.path("zero.vltmod"));
             return readOf(h.path("zero.vltmod"));
         },
         QStringLiteral("failure: path: {path}: not a regular file")},
        {"a socket",
         [](HostHarness& h) {
             makeSocketFile(h.path("socket.vltmod"));
             h.grant(h.path("socket.vltmod"));
             return readOf(h.path("socket.vltmod"));
         },
         QStringLiteral("failure: path: {path}: not a regular file")},
        {"a sparse file far beyond the ceiling is refused before it is read",
         [](HostHarness& h) {
             const QString file = h.makeFile("sparse.vltmod", "[");
             EXPECT_TRUE(QFile::resize(file, qint64(100) << 30));
             h.grant(file);
             return readOf(file);
         },
         QStringLiteral("failure: path: {path}: file is larger than 256 MiB")},
        {"an empty file is empty text",
         [](HostHarness& h) {
             const QString file = h.makeFile("empty.vltmod", "");
             h.grant(file);
             return readOf(file);
         },
         QStringLiteral("text: ")},
        {"byte-order mark and line endings are kept",
         [](HostHarness& h) {
             const QString file = h.makeFile("bom.vltmod", "\xef\xbb\xbf[a]\r\nx\ry\n");
             h.grant(file);
             return readOf(file);
         },
         QStringLiteral("text: \uFEFF[a]\r\nx\ry\n")},
        {"a folder cannot be read",
         [](HostHarness& h) {
             QDir(h.path({})).mkdir("folder.vltmod");
             h.grant(h.path("folder.vltmod"));
             return readOf(h.path("folder.vltmod"));
         },
         QStringLiteral("failure: path: {path}: Is a directory (os error 21)")},
        {"a folder cannot be written",
         [](HostHarness& h) {
             QDir(h.path({})).mkdir("folder.vltmod");
             h.grant(h.path("folder.vltmod"));
             return writeOf(h.path("folder.vltmod"), "x");
         },
         QStringLiteral("failure: path: {path}: Is a directory (os error 21)")},
        {"saving over a longer file leaves exactly the new bytes",
         [](HostHarness& h) {
             const QString file = h.makeFile("long.vltmod", QByteArray(5000, 'o'));
             h.choose(FileDialogKind::Save, file);
             return writeOf(file, "short\n");
         },
         QStringLiteral("done"),
         [](HostHarness& h) { EXPECT_EQ(contentOf(h.path("long.vltmod")), "short\n"); }},
        {"saving under a new name creates the file",
         [](HostHarness& h) {
             h.choose(FileDialogKind::Save, h.path("fresh.vltmod"));
             return writeOf(h.path("fresh.vltmod"), "fresh");
         },
         QStringLiteral("done"),
         [](HostHarness& h) {
             EXPECT_EQ(contentOf(h.path("fresh.vltmod")), "fresh");
             EXPECT_EQ(QDir(h.path({})).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                       QStringList{"fresh.vltmod"});
         }},
        {"saving into a folder that no longer exists",
         [](HostHarness& h) {
             QDir(h.path({})).mkdir("sub");
             h.choose(FileDialogKind::Save, h.path("sub/mod.vltmod"));
             QDir(h.path({})).rmdir("sub");
             return writeOf(h.path("sub/mod.vltmod"), "x");
         },
         QStringLiteral("failure: path: {path}: No such file or directory (os error 2)"),
         [](HostHarness& h) { EXPECT_FALSE(QFile::exists(h.path("sub"))); }},
        {"a device is written in place and a failed write gives the reason alone",
         [](HostHarness& h) {
             h.choose(FileDialogKind::Save, QStringLiteral("/dev/full"));
             return writeOf(QStringLiteral("/dev/full"), "x");
         },
         QStringLiteral("failure: No space left on device (os error 28)")},
        {"a grant read back with doubled separators and dot components",
         [](HostHarness& h) {
             h.grant(h.makeFile("mod.vltmod", "spelled"));
             return readOf(h.path({}) + "/.//mod.vltmod");
         },
         QStringLiteral("text: spelled")},
        {"a grant made with doubled separators covers the plain spelling",
         [](HostHarness& h) {
             h.choose(FileDialogKind::Save, h.path({}) + "//./new.vltmod");
             return writeOf(h.path("new.vltmod"), "plain");
         },
         QStringLiteral("done"),
         [](HostHarness& h) { EXPECT_EQ(contentOf(h.path("new.vltmod")), "plain"); }},
        {"a symbolic link to a granted file",
         [](HostHarness& h) {
             h.grant(h.makeFile("real.vltmod", "through a link"));
             makeLink(h.path("real.vltmod"), h.path("link.vltmod"));
             return readOf(h.path("link.vltmod"));
         },
         QStringLiteral("text: through a link")},
        {"a granted link to another file",
         [](HostHarness& h) {
             h.makeFile("other.vltmod", "behind the link");
             makeLink(h.path("other.vltmod"), h.path("link.vltmod"));
             h.grant(h.path("link.vltmod"));
             return readOf(h.path("link.vltmod"));
         },
         QStringLiteral("text: behind the link")},
        {"a granted link turned to another file afterwards",
         [](HostHarness& h) {
             h.makeFile("chosen.vltmod", "chosen");
             h.makeFile("secret.vltmod", "secret");
             makeLink(h.path("chosen.vltmod"), h.path("link.vltmod"));
             h.grant(h.path("link.vltmod"));
             QFile::remove(h.path("link.vltmod"));
             makeLink(h.path("secret.vltmod"), h.path("link.vltmod"));
             return readOf(h.path("link.vltmod"));
         },
         REFUSED},
        {"a new name whose folder was turned into a link elsewhere after the choice",
         [](HostHarness& h) {
             QDir(h.path({})).mkdir("chosen");
             QDir(h.path({})).mkdir("elsewhere");
             h.choose(FileDialogKind::Save, h.path("chosen/new.vltmod"));
             QDir(h.path({})).rmdir("chosen");
             makeLink(h.path("elsewhere"), h.path("chosen"));
             return writeOf(h.path("chosen/new.vltmod"), "x");
         },
         REFUSED,
         [](HostHarness& h) { EXPECT_FALSE(QFile::exists(h.path("elsewhere/new.vltmod"))); }},
        {"a granted link left dangling",
         [](HostHarness& h) {
             h.makeFile("target.vltmod", "x");
             makeLink(h.path("target.vltmod"), h.path("link.vltmod"));
             h.grant(h.path("link.vltmod"));
             QFile::remove(h.path("target.vltmod"));
             return writeOf(h.path("link.vltmod"), "x");
         },
         REFUSED,
         [](HostHarness& h) { EXPECT_FALSE(QFile::exists(h.path("target.vltmod"))); }},
    };

    for (const OutcomeCase& row : cases) {
        SCOPED_TRACE(row.name);
        HostHarness harness;
        const FileRequest request = row.arrange(harness);
        const QString outcome = request.kind == FileRequest::Kind::Read
                                    ? outcomeOf(harness.read(request.path))
                                    : outcomeOf(harness.write(request.path, request.bytes));
        QString expected = row.expected;
        expected.replace(QStringLiteral("{path}"), request.path);
        EXPECT_EQ(outcome.toStdString(), expected.toStdString());
        if (row.verify)
            row.verify(harness);
    }
}

// Between the access check and the use, another program turns the granted name, or a folder on
// the way to it, into a link to a file that was never granted.
TEST(FileOperationOutcome, ASwapBetweenCheckAndUseReachesNoOtherFile)
{
    const struct {
        const char* name;
        const char* chosen;  // inside the scratch folder
        std::function<void(QDir&)> swap;
        QString reason;
    } swaps[] = {
        {"the name becomes a link", "chosen.vltmod",
         [](QDir& d) {
             d.remove("chosen.vltmod");
             makeLink(d.filePath("secret/chosen.vltmod"), d.filePath("chosen.vltmod"));
         },
         QStringLiteral("Too many levels of symbolic links (os error 40)")},
        {"a folder on the way becomes a link", "sub/chosen.vltmod",
         [](QDir& d) {
             d.rename("sub", "sub-moved");
             makeLink(d.filePath("secret"), d.filePath("sub"));
         },
         QStringLiteral("Not a directory (os error 20)")},
    };
    for (const auto& row : swaps) {
        for (const bool writing : {false, true}) {
            SCOPED_TRACE(testing::Message() << row.name << (writing ? ", writing" : ", reading"));
            QTemporaryDir scratch;
            QDir d(scratch.path());
            d.mkdir("secret");
            d.mkdir("sub");
            const auto fill = [&d](const char* name, const QByteArray& bytes) {
                QFile file(d.filePath(name));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(bytes);
            };
            fill("secret/chosen.vltmod", "never granted");
            fill(row.chosen, "chosen");
            const QString chosen = d.filePath(row.chosen);

            FileScope scope;
            scope.grantChosenFile(chosen);
            const auto located = scope.locate(chosen);
            ASSERT_TRUE(std::holds_alternative<FileLocation>(located));
            row.swap(d);

            const QString outcome = writing
                ? outcomeOf(writeFileSafely(std::get<FileLocation>(located), chosen, "overwritten"))
                : outcomeOf(readTextFile(std::get<FileLocation>(located), chosen));
            EXPECT_EQ(outcome, "failure: path: " + chosen + ": " + row.reason);
            EXPECT_EQ(contentOf(d.filePath("secret/chosen.vltmod")), "never granted");
            // Checked afresh, the swapped name leads outside the grant.
            EXPECT_EQ(outcomeOf(readTextFile(scope, chosen)), "failure: path not allowed on the configured scope: " + chosen);
        }
    }
}

TEST(FileOperationOutcome, ReadingStopsAtTheCeilingEvenWhereTheSizeIsNotKnownBeforehand)
{
    QTemporaryDir scratch;
    const auto fileOf = [&scratch](const char* name, const QByteArray& bytes) {
        QFile file(scratch.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const struct {
        const char* name;
        QString path;
        QString expected;  // "{path}" stands for the path
    } cases[] = {
        {"exactly the ceiling", fileOf("full.vltmod", "0123456789abcdef"), "text: 0123456789abcdef"},
        {"one byte more", fileOf("over.vltmod", "0123456789abcdefg"),
         "failure: path: {path}: file is larger than 16 bytes"},
        // The system's own files claim no size and are longer than the ceiling.
        {"a file whose size shows only while it is read", "/proc/self/status",
         "failure: path: {path}: file is larger than 16 bytes"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const auto located = FileScope::locateWithoutCheck(row.path);
        ASSERT_TRUE(std::holds_alternative<FileLocation>(located));
        QString expected = row.expected;
        expected.replace(QStringLiteral("{path}"), row.path);
        EXPECT_EQ(outcomeOf(readTextFile(std::get<FileLocation>(located), row.path, 16)), expected);
    }
}

}  // namespace
}  // namespace vlt::test
