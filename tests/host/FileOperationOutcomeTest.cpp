// What the screens are told when they read or write a file, across the ways it can go wrong.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "AtomicFileWriter.h"
#include "FileScope.h"
#include "HostHarness.h"
#include "HostTextResult.h"
#include "MemoryContentKeeper.h"
#include "TextFileReader.h"

namespace vlt::test {

using namespace Qt::Literals::StringLiterals;

namespace {

// The request a table row's arrange step hands back: whether to read or to write, the path exactly
// as it will be passed on, and for a write the bytes to put there. The loop at the end of the
// table test turns it into a call on the harness.
struct FileRequest {
    enum class Kind { Read, Write } kind;
    QString path;
    QByteArray bytes;
};

FileRequest readOf(const QString& path)
{
    // A read carries an empty byte array; the loop passes bytes on only for writes.
    return {FileRequest::Kind::Read, path, {}};
}

FileRequest writeOf(const QString& path, const QByteArray& bytes)
{
    return {FileRequest::Kind::Write, path, bytes};
}

// The answer as one line a table row can spell out.
QString outcomeOf(const HostResult<QString>& result)
{
    // A failure is spelled as "failure: " and its message, and anything else as "text: " and the
    // text. An empty file therefore reads as "text: " with nothing after it.
    if (const auto* failure = std::get_if<HostFailure>(&result))
        return QStringLiteral("failure: ") + failure->message;
    return QStringLiteral("text: ") + std::get<QString>(result);
}

QString outcomeOf(const HostResult<Utf8Text>& result)
{
    // The pieces are first made into one string by textOf and then spelled as above, so a row
    // expects the same line however the read cut the file.
    return outcomeOf(test::textOf(result));
}

QString outcomeOf(const HostResult<HostDone>& result)
{
    // A write that succeeds has no text to show, so its whole spelling is "done".
    if (const auto* failure = std::get_if<HostFailure>(&result))
        return QStringLiteral("failure: ") + failure->message;
    return QStringLiteral("done");
}

void makeLink(const QString& target, const QString& link)
{
    // ASSERT_TRUE inside a void helper returns from the helper only, so the row's arrange step
    // goes on even when the link could not be made.
    ASSERT_TRUE(QFile::link(target, link)) << link.toStdString();
}

// Leaves a socket file at `path`, as a program serving on it would.
void makeSocketFile(const QString& path)
{
    // Binding a Unix socket creates its entry in the file system. The entry stays after the
    // descriptor is closed, which leaves a socket file for the read to meet.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    // sun_path has room for a fixed number of bytes, the closing NUL included, so the path must be
    // strictly shorter. The zero-initialised address then supplies that NUL after the copy.
    ASSERT_LT(size_t(native.size()), sizeof address.sun_path);
    std::copy(native.begin(), native.end(), address.sun_path);
    EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// One row of the outcome table: its name for the trace, the steps that set up files and grants and
// return the request, and the one line the screen must be told.
struct OutcomeCase {
    const char* name;
    std::function<FileRequest(HostHarness&)> arrange;  // prepares files and grants
    QString expected;                                  // "{path}" stands for the requested path
    // Left empty when nothing on disk needs checking; the loop calls it only when it is set.
    std::function<void(HostHarness&)> verify = {};     // what must hold on disk afterwards
};

// The answer to any path the scope does not cover. The loop replaces "{path}" with the path as
// requested.
const QString REFUSED = QStringLiteral("failure: path not allowed on the configured scope: {path}");

TEST(FileOperationOutcome, TellsTheScreenExactlyWhatHappened)
{
    const QList<OutcomeCase> cases = {
        {"cancelled open grants nothing",
         [](HostHarness& h) {
             // Cancelling the dialog returns no path, so the file exists but was never granted and
             // the read is refused.
             const QString file = h.makeFile(u"mod.vltmod"_s, "x");
             EXPECT_EQ(h.choose(FileDialogKind::Open, std::nullopt), std::nullopt);
             return readOf(file);
         },
         REFUSED},
        {"cancelled save grants nothing",
         [](HostHarness& h) {
             // A cancelled save grants nothing, and the verify step checks that the refused write
             // did not create the file either.
             EXPECT_EQ(h.choose(FileDialogKind::Save, std::nullopt), std::nullopt);
             return writeOf(h.path(u"new.vltmod"_s), "x");
         },
         REFUSED, [](HostHarness& h) { EXPECT_FALSE(QFile::exists(h.path(u"new.vltmod"_s))); }},
        {"read of a file no dialog returned",
         [](HostHarness& h) {
             // Granting one file does not extend to a sibling in the same folder.
             h.grant(h.makeFile(u"chosen.vltmod"_s, "x"));
             return readOf(h.makeFile(u"other.vltmod"_s, "y"));
         },
         REFUSED},
        {"write over a file no dialog returned leaves it alone",
         [](HostHarness& h) {
             h.grant(h.makeFile(u"chosen.vltmod"_s, "x"));
             // The refused write must leave the ungranted file's old bytes untouched, as the
             // verify step checks.
             return writeOf(h.makeFile(u"other.vltmod"_s, "keep me"), "new");
         },
         REFUSED, [](HostHarness& h) { EXPECT_EQ(contentOf(h.path(u"other.vltmod"_s)), "keep me"); }},
        {"wildcards in a grant are ordinary characters",
         [](HostHarness& h) {
             // The grant is for a file literally named "*.vltmod", so "a.vltmod" does not match
             // it.
             h.choose(FileDialogKind::Save, h.path(u"*.vltmod"_s));
             return readOf(h.makeFile(u"a.vltmod"_s, "x"));
         },
         REFUSED},
        {"chosen file deleted before the read",
         [](HostHarness& h) {
             // The path passes the scope check but is gone by the time of the read, so the failure
             // carries the system's own error 2 text after the path.
             const QString file = h.makeFile(u"gone.vltmod"_s, "x");
             h.grant(file);
             QFile::remove(file);
             return readOf(file);
         },
         QStringLiteral("failure: path: {path}: No such file or directory (os error 2)")},
        {"bytes that are not UTF-8",
         [](HostHarness& h) {
             // 0xE9 opens a multi-byte UTF-8 sequence, but the line feed after it is no
             // continuation byte, so the read fails as invalid UTF-8.
             const QString file = h.makeFile(u"latin1.vltmod"_s, "caf\xe9\n");
             h.grant(file);
             return readOf(file);
         },
         QStringLiteral("failure: path: {path}: stream did not contain valid UTF-8")},
        {"a named pipe is refused without waiting for a writer",
         [](HostHarness& h) {
             // Opening a pipe for reading would block until a writer appears. The expected answer
             // refuses it as not a regular file, so the test cannot hang.
             EXPECT_EQ(mkfifo(QFile::encodeName(h.path(u"pipe.vltmod"_s)).constData(), 0600), 0);
             h.grant(h.path(u"pipe.vltmod"_s));
             return readOf(h.path(u"pipe.vltmod"_s));
         },
         QStringLiteral("failure: path: {path}: not a regular file")},
        {"a link to a device that never ends",
         [](HostHarness& h) {
             // The grant is on the link, and the device behind it never ends; it must be refused
             // as not a regular file rather than read.
             makeLink(QStringLiteral("/dev/zero"), h.path(u"zero.vltmod"_s));
             h.grant(h.path(u"zero.vltmod"_s));
             return readOf(h.path(u"zero.vltmod"_s));
         },
         QStringLiteral("failure: path: {path}: not a regular file")},
        {"a socket",
         [](HostHarness& h) {
             // The socket file left by makeSocketFile is refused like the pipe and the device.
             makeSocketFile(h.path(u"socket.vltmod"_s));
             h.grant(h.path(u"socket.vltmod"_s));
             return readOf(h.path(u"socket.vltmod"_s));
         },
         QStringLiteral("failure: path: {path}: not a regular file")},
        {"a sparse file far beyond the ceiling is refused before it is read",
         [](HostHarness& h) {
             const QString file = h.makeFile(u"sparse.vltmod"_s, "[");
             // 100 << 30 is 107374182400 bytes, a file that takes no disk blocks. Its stated size
             // is far past the 256 MiB ceiling, so it must be refused from the size alone, before
             // any byte is read.
             EXPECT_TRUE(QFile::resize(file, qint64(100) << 30));
             h.grant(file);
             return readOf(file);
         },
         QStringLiteral("failure: path: {path}: file is larger than 256 MiB")},
        {"an empty file is empty text",
         [](HostHarness& h) {
             // An empty file is not a failure; its text is simply empty.
             const QString file = h.makeFile(u"empty.vltmod"_s, "");
             h.grant(file);
             return readOf(file);
         },
         QStringLiteral("text: ")},
        {"byte-order mark and line endings are kept",
         [](HostHarness& h) {
             // The expected text keeps the byte-order mark as U+FEFF, the CR LF pair and the lone
             // CR, so nothing is stripped or normalised on reading.
             const QString file = h.makeFile(u"bom.vltmod"_s, "\xef\xbb\xbf[a]\r\nx\ry\n");
             h.grant(file);
             return readOf(file);
         },
         QStringLiteral("text: \uFEFF[a]\r\nx\ry\n")},
        {"a folder cannot be read",
         [](HostHarness& h) {
             // A granted folder passes the scope check, and opening it for a read gives the
             // system's error 21.
             QDir(h.path({})).mkdir(u"folder.vltmod"_s);
             h.grant(h.path(u"folder.vltmod"_s));
             return readOf(h.path(u"folder.vltmod"_s));
         },
         QStringLiteral("failure: path: {path}: Is a directory (os error 21)")},
        {"a folder cannot be written",
         [](HostHarness& h) {
             // The write to a folder fails with the same error 21 as the read.
             QDir(h.path({})).mkdir(u"folder.vltmod"_s);
             h.grant(h.path(u"folder.vltmod"_s));
             return writeOf(h.path(u"folder.vltmod"_s), "x");
         },
         QStringLiteral("failure: path: {path}: Is a directory (os error 21)")},
        {"saving over a longer file leaves exactly the new bytes",
         [](HostHarness& h) {
             // The old file is 5000 bytes against 6 new ones. The verify step checks that none of
             // the old tail survives the save.
             const QString file = h.makeFile(u"long.vltmod"_s, QByteArray(5000, 'o'));
             h.choose(FileDialogKind::Save, file);
             return writeOf(file, "short\n");
         },
         QStringLiteral("done"), [](HostHarness& h) { EXPECT_EQ(contentOf(h.path(u"long.vltmod"_s)), "short\n"); }},
        {"saving under a new name creates the file",
         [](HostHarness& h) {
             // The entry list includes hidden entries, so the verify step also shows that no
             // temporary file is left beside the new one.
             h.choose(FileDialogKind::Save, h.path(u"fresh.vltmod"_s));
             return writeOf(h.path(u"fresh.vltmod"_s), "fresh");
         },
         QStringLiteral("done"),
         [](HostHarness& h) {
             EXPECT_EQ(contentOf(h.path(u"fresh.vltmod"_s)), "fresh");
             EXPECT_EQ(QDir(h.path({})).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                       QStringList{u"fresh.vltmod"_s});
         }},
        {"saving into a folder that no longer exists",
         [](HostHarness& h) {
             // The folder is removed after the choice, so the write fails with error 2. The verify
             // step checks that the write did not create the folder again.
             QDir(h.path({})).mkdir(u"sub"_s);
             h.choose(FileDialogKind::Save, h.path(u"sub/mod.vltmod"_s));
             QDir(h.path({})).rmdir(u"sub"_s);
             return writeOf(h.path(u"sub/mod.vltmod"_s), "x");
         },
         QStringLiteral("failure: path: {path}: No such file or directory (os error 2)"),
         [](HostHarness& h) { EXPECT_FALSE(QFile::exists(h.path(u"sub"_s))); }},
        {"a device is written in place and a failed write gives the reason alone",
         [](HostHarness& h) {
             // A device is written where it is, and the failure has no "path:" prefix: it is the
             // reason alone, error 28 from the device that is always full.
             h.choose(FileDialogKind::Save, QStringLiteral("/dev/full"));
             return writeOf(QStringLiteral("/dev/full"), "x");
         },
         QStringLiteral("failure: No space left on device (os error 28)")},
        {"a grant read back with doubled separators and dot components",
         [](HostHarness& h) {
             h.grant(h.makeFile(u"mod.vltmod"_s, "spelled"));
             // Doubled separators and a "." component are compared in their comparable form, so
             // this spelling still matches the grant made with the plain path.
             return readOf(h.path({}) + u"/.//mod.vltmod"_s);
         },
         QStringLiteral("text: spelled")},
        {"a grant made with doubled separators covers the plain spelling",
         [](HostHarness& h) {
             // The reverse of the row above: a grant spelled oddly covers a later request spelled
             // plainly.
             h.choose(FileDialogKind::Save, h.path({}) + u"//./new.vltmod"_s);
             return writeOf(h.path(u"new.vltmod"_s), "plain");
         },
         QStringLiteral("done"), [](HostHarness& h) { EXPECT_EQ(contentOf(h.path(u"new.vltmod"_s)), "plain"); }},
        {"a symbolic link to a granted file",
         [](HostHarness& h) {
             // The grant is on the real file, and a read through a link to it succeeds.
             h.grant(h.makeFile(u"real.vltmod"_s, "through a link"));
             makeLink(h.path(u"real.vltmod"_s), h.path(u"link.vltmod"_s));
             return readOf(h.path(u"link.vltmod"_s));
         },
         QStringLiteral("text: through a link")},
        {"a granted link to another file",
         [](HostHarness& h) {
             // Only the link is granted, and the read reaches the file it points at.
             h.makeFile(u"other.vltmod"_s, "behind the link");
             makeLink(h.path(u"other.vltmod"_s), h.path(u"link.vltmod"_s));
             h.grant(h.path(u"link.vltmod"_s));
             return readOf(h.path(u"link.vltmod"_s));
         },
         QStringLiteral("text: behind the link")},
        {"a granted link turned to another file afterwards",
         [](HostHarness& h) {
             // Together with the row above, this shows the grant covers the file the link pointed
             // at when it was granted. Once the link is re-pointed at another file, the same name
             // is refused.
             h.makeFile(u"chosen.vltmod"_s, "chosen");
             h.makeFile(u"secret.vltmod"_s, "secret");
             makeLink(h.path(u"chosen.vltmod"_s), h.path(u"link.vltmod"_s));
             h.grant(h.path(u"link.vltmod"_s));
             QFile::remove(h.path(u"link.vltmod"_s));
             makeLink(h.path(u"secret.vltmod"_s), h.path(u"link.vltmod"_s));
             return readOf(h.path(u"link.vltmod"_s));
         },
         REFUSED},
        {"a new name whose folder was turned into a link elsewhere after the choice",
         [](HostHarness& h) {
             // After the choice, the folder is replaced by a link to another folder. The write is
             // refused, and the verify step checks that nothing was created in the other folder.
             QDir(h.path({})).mkdir(u"chosen"_s);
             QDir(h.path({})).mkdir(u"elsewhere"_s);
             h.choose(FileDialogKind::Save, h.path(u"chosen/new.vltmod"_s));
             QDir(h.path({})).rmdir(u"chosen"_s);
             makeLink(h.path(u"elsewhere"_s), h.path(u"chosen"_s));
             return writeOf(h.path(u"chosen/new.vltmod"_s), "x");
         },
         REFUSED, [](HostHarness& h) { EXPECT_FALSE(QFile::exists(h.path(u"elsewhere/new.vltmod"_s))); }},
        {"a granted link left dangling",
         [](HostHarness& h) {
             // The granted link's target is removed, leaving the link dangling. The write is
             // refused and must not create the target through the link.
             h.makeFile(u"target.vltmod"_s, "x");
             makeLink(h.path(u"target.vltmod"_s), h.path(u"link.vltmod"_s));
             h.grant(h.path(u"link.vltmod"_s));
             QFile::remove(h.path(u"target.vltmod"_s));
             return writeOf(h.path(u"link.vltmod"_s), "x");
         },
         REFUSED, [](HostHarness& h) { EXPECT_FALSE(QFile::exists(h.path(u"target.vltmod"_s))); }},
    };

    for (const OutcomeCase& row : cases) {
        SCOPED_TRACE(row.name);
        // A fresh harness for each row, so files and grants from one row never reach the next.
        HostHarness harness;
        const FileRequest request = row.arrange(harness);
        // The request's kind picks the harness call. Only writes take the row's bytes.
        const QString outcome = request.kind == FileRequest::Kind::Read
                                    ? outcomeOf(harness.read(request.path))
                                    : outcomeOf(harness.write(request.path, request.bytes));
        QString expected = row.expected;
        // "{path}" becomes the path exactly as requested, spelling included, so rows with odd
        // spellings expect that spelling back.
        expected.replace(QStringLiteral("{path}"), request.path);
        EXPECT_EQ(outcome.toStdString(), expected.toStdString());
        // verify runs only for rows that set it, after the outcome has been compared.
        if (row.verify)
            row.verify(harness);
    }
}

// Between the access check and the use, another program turns the granted name, or a folder on
// the way to it, into a link to a file that was never granted. The check opened the folder it
// judged, so the use reaches the granted file where it now is, or nothing.
TEST(FileOperationOutcome, ASwapBetweenCheckAndUseReachesNoOtherFile)
{
    // One way another program might swap names between the check and the use. Each row is run once
    // reading and once writing.
    const struct {
        const char* name;
        const char* chosen;  // inside the scratch folder
        std::function<void(QDir&)> swap;
        // The answers a read and a write must give after the swap; "{path}" becomes the chosen
        // path.
        QString readOutcome;
        QString writeOutcome;
        const char* granted;  // where the granted file is afterwards
    } swaps[] = {
        {"the name becomes a link", "chosen.vltmod",
         [](QDir& d) {
             // The granted file moves aside and a link to the ungranted file takes its name. Both
             // read and write expect error 40, the error an open gives when it will not follow a
             // link in the last component.
             d.rename(u"chosen.vltmod"_s, u"chosen-moved.vltmod"_s);
             makeLink(d.filePath(u"secret/chosen.vltmod"_s), d.filePath(u"chosen.vltmod"_s));
         },
         u"failure: path: {path}: Too many levels of symbolic links (os error 40)"_s,
         u"failure: path: {path}: Too many levels of symbolic links (os error 40)"_s, "chosen-moved.vltmod"},
        {"a folder on the way becomes a link", "sub/chosen.vltmod",
         [](QDir& d) {
             // The folder on the way moves aside and a link to the secret folder takes its name.
             // The read and write still reach the granted file inside the moved folder.
             d.rename(u"sub"_s, u"sub-moved"_s);
             makeLink(d.filePath(u"secret"_s), d.filePath(u"sub"_s));
         },
         u"text: chosen"_s, u"done"_s, "sub-moved/chosen.vltmod"},
    };
    for (const auto& row : swaps) {
        for (const bool writing : {false, true}) {
            SCOPED_TRACE(testing::Message() << row.name << (writing ? ", writing" : ", reading"));
            // A new scratch folder for each pass, so the write pass does not start from what the
            // read pass left.
            QTemporaryDir scratch;
            QDir d(scratch.path());
            d.mkdir(u"secret"_s);
            d.mkdir(u"sub"_s);
            const auto fill = [&d](const char* name, const QByteArray& bytes) {
                QFile file(d.filePath(QString::fromUtf8(name)));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(bytes);
            };
            // The secret file has the chosen file's name, so reaching it through any swapped link
            // would look like success unless its contents are checked.
            fill("secret/chosen.vltmod", "never granted");
            fill(row.chosen, "chosen");
            const QString chosen = d.filePath(QString::fromUtf8(row.chosen));

            FileScope scope;
            scope.grantChosenFile(chosen);
            // The check happens here, before the swap. The location it returns is what the use is
            // handed afterwards.
            auto located = scope.locate(chosen);
            ASSERT_TRUE(std::holds_alternative<FileLocation>(located));
            row.swap(d);

            // The read and the write are given the location, not the scope, so the path is not
            // checked again after the swap.
            const QString outcome = writing ? outcomeOf(writeFileSafely(std::get<FileLocation>(located), chosen,
                                                                        "overwritten", MemoryContentKeeper()))
                                            : outcomeOf(readTextFile(std::get<FileLocation>(located), chosen));
            QString expected = writing ? row.writeOutcome : row.readOutcome;
            expected.replace(u"{path}"_s, chosen);
            EXPECT_EQ(outcome.toStdString(), expected.toStdString());
            // Whatever the row, the secret file is never read into the outcome or written over.
            EXPECT_EQ(contentOf(d.filePath(u"secret/chosen.vltmod"_s)), "never granted");
            // The granted file where it now is holds the new bytes only when the write answered
            // "done"; otherwise it still says "chosen".
            EXPECT_EQ(contentOf(d.filePath(QString::fromUtf8(row.granted))),
                      writing && outcome == u"done"_s ? "overwritten" : "chosen");
            // Checked afresh, the swapped name leads outside the grant.
            EXPECT_EQ(outcomeOf(readTextFile(scope, chosen)),
                      u"failure: path not allowed on the configured scope: "_s + chosen);
        }
    }
}

TEST(FileOperationOutcome, ReadingStopsAtTheCeilingEvenWhereTheSizeIsNotKnownBeforehand)
{
    QTemporaryDir scratch;
    // The QFile is destroyed when the lambda returns, which flushes and closes the file before its
    // name is used.
    const auto fileOf = [&scratch](const char* name, const QByteArray& bytes) {
        QFile file(scratch.filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const struct {
        const char* name;
        QString path;
        QString expected;  // "{path}" stands for the path
    } cases[] = {
        {"exactly the ceiling", fileOf("full.vltmod", "0123456789abcdef"), u"text: 0123456789abcdef"_s},
        {"one byte more", fileOf("over.vltmod", "0123456789abcdefg"),
         u"failure: path: {path}: file is larger than 16 bytes"_s},
        // The system's own files claim no size and are longer than the ceiling.
        {"a file whose size shows only while it is read", u"/proc/self/status"_s,
         u"failure: path: {path}: file is larger than 16 bytes"_s},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The scratch files and the proc file are never granted, so they are located without the
        // scope check.
        auto located = FileScope::locateWithoutCheck(row.path);
        ASSERT_TRUE(std::holds_alternative<FileLocation>(located));
        QString expected = row.expected;
        expected.replace(QStringLiteral("{path}"), row.path);
        // The third argument is the ceiling of 16 bytes, in place of the 256 MiB the table test
        // met.
        EXPECT_EQ(outcomeOf(readTextFile(std::get<FileLocation>(located), row.path, 16)), expected);
    }
}

// A big file comes in pieces of a few MiB, each cut just after a line feed, so that a reader can
// let each go once it has read its lines; together they are the file, byte for byte. Bytes held
// in memory (a recovery copy's text) are cut into the very same pieces.
TEST(TextFileReading, ABigFileComesInPiecesCutAfterLineFeeds)
{
    QTemporaryDir scratch;
    // A row of 22 bytes that includes a two-byte UTF-8 character.
    const QByteArray shortRow = "16 pin DIP\xc3\xa9|2500|12;\n";
    QByteArray rows;
    // The rows grow until they reach at least 9 << 20 bytes, 9 MiB, which is more than one piece.
    while (rows.size() < (9 << 20))
        rows.append(shortRow);
    // 9 MiB of one line. No cut after a line feed can fall inside it, so one piece must hold the
    // whole line.
    const QByteArray longLine = QByteArray(9 << 20, 'N') + "\n";
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"many short rows, a line feed at the end", rows},
        {"many short rows, none at the end", rows + "last"},
        {"a line longer than a piece between rows", rows + longLine + rows},
        {"one long line, then a short one", longLine + "x"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const QString path = scratch.filePath(u"big.vltmod"_s);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(row.bytes);
        file.close();

        const auto read = readTextFile(path);
        ASSERT_TRUE(std::holds_alternative<Utf8Text>(read));
        const QList<QByteArray>& pieces = std::get<Utf8Text>(read).pieces;
        // A file this big must come in more than one piece.
        EXPECT_GT(pieces.size(), 1);
        QByteArray whole;
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            // Every piece but the last ends on a line feed. The last may not, as in the row that
            // ends in "last".
            if (i + 1 < pieces.size()) {
                EXPECT_TRUE(pieces[i].endsWith('\n')) << "piece " << i;
            }
            whole.append(pieces[i]);
        }
        // Joined in order, the pieces give the file back byte for byte.
        EXPECT_TRUE(whole == row.bytes);
        // The same bytes held in memory must be cut into identical pieces.
        EXPECT_TRUE(inPieces(row.bytes) == std::get<Utf8Text>(read));
    }
}

}  // namespace
}  // namespace vlt::test
