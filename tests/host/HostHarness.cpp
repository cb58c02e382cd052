/*
 * Builds a real QtHostOperations over a scripted dialog presenter and a recording link opener, and
 * gives it file-system access backed by an in-memory content keeper. The helpers make files in the
 * scratch folder and pick them through the host's own dialogs, which grants them. Reads and writes
 * go through await, which waits for the one answer as a screen would get it. contentOf reads the
 * disk directly, without the host, so tests can check what a save really left.
 */
#include "HostHarness.h"

#include "HostTextResult.h"

#include <QFile>
#include <gtest/gtest.h>

#include "MemoryContentKeeper.h"

namespace vlt::test {

namespace {

AppIdentity testIdentity()
{
    AppIdentity identity;
    identity.productName = QStringLiteral("Voltaria Mod Tool");
    identity.version = QStringLiteral("1.0.0");
    return identity;
}

}  // namespace

HostHarness::HostHarness()
{
    // The raw pointers are taken before ownership moves into the host, so they stay valid only as
    // long as host_ does.
    auto dialogs = std::make_unique<ScriptedDialogPresenter>();
    auto links = std::make_unique<RecordingLinkOpener>();
    dialogs_ = dialogs.get();
    links_ = links.get();
    host_ = std::make_unique<QtHostOperations>(testIdentity(), std::move(dialogs), std::move(links),
                                               HostFileAccess::fileSystem(std::make_shared<MemoryContentKeeper>()));
}

QString HostHarness::makeFile(const QString& name, const QByteArray& bytes) const
{
    const QString filePath = path(name);
    QFile file(filePath);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << filePath.toStdString();
    file.write(bytes);
    return filePath;
}

std::optional<QString> HostHarness::choose(FileDialogKind kind, std::optional<QString> choice)
{
    dialogs_->choose(std::move(choice));
    const FileDialogOptions options{{modFileFilter()}, {}, {}};
    const auto result =
        await(kind == FileDialogKind::Open ? host_->openFileDialog(options) : host_->saveFileDialog(options));
    const auto* answered = std::get_if<std::optional<QString>>(&result);
    // A missing answer is recorded as a test failure and then reported as a cancel (nullopt), so
    // the calling test can go on.
    EXPECT_NE(answered, nullptr) << "a dialog never fails";
    return answered != nullptr ? *answered : std::nullopt;
}

HostResult<QString> HostHarness::read(const QString& path)
{
    return test::textOf(await(host_->readFileText(path)));
}

HostResult<HostDone> HostHarness::write(const QString& path, const QByteArray& bytes)
{
    // The lambda holds its own copy of bytes, so the source stays valid whenever the host calls
    // it, even after this call has returned.
    return await(host_->writeFileText(path, [bytes] { return bytes; }));
}

// A missing file and an empty file both give an empty array, so tests cannot tell them apart here.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace vlt::test
