#pragma once

#include <QFuture>
#include <QPromise>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "HostOperations.h"

namespace vlt::test {

// A host whose answers the test scripts. Each call takes the next scripted answer of its kind
// and finishes its future with it at once (the screen still hears of it later, on the event
// loop). A call with no scripted answer left never answers (a dialog the user keeps open) until
// the test answers it with `answerPending`. While `holdAnswers` is set, answers wait until
// releaseAnswers().
class FakeHostOperations : public HostOperations {
public:
    std::deque<HostResult<std::optional<QString>>> openDialogAnswers;
    std::deque<HostResult<std::optional<QString>>> saveDialogAnswers;
    std::deque<HostResult<QString>> readAnswers;
    std::deque<HostResult<HostDone>> writeAnswers;
    HostResult<QString> versionAnswer = QStringLiteral("1.0.0");
    std::deque<HostResult<std::optional<QString>>> launchFileAnswers;  // none: no file named, no answer
    bool holdAnswers = false;

    // What was asked, in order.
    QList<FileDialogOptions> openDialogRequests;
    QList<FileDialogOptions> saveDialogRequests;
    QStringList readRequests;
    QList<std::pair<QString, QByteArray>> writeRequests;
    int versionRequests = 0;
    int launchFileRequests = 0;
    QStringList openedLinks;
    // The futures handed out for reads, in order, so that a test can see which were cancelled.
    QList<HostFuture<Utf8Text>> readFutures;

    HostFuture<std::optional<QString>> openFileDialog(const FileDialogOptions& options) override;
    HostFuture<std::optional<QString>> saveFileDialog(const FileDialogOptions& options) override;
    HostFuture<Utf8Text> readFileText(const QString& path) override;
    // Makes the bytes at once, and records them.
    HostFuture<HostDone> writeFileText(const QString& path, FileBytes contents) override;
    HostFuture<QString> appVersion() override;
    HostFuture<std::optional<QString>> takeLaunchFile() override;
    void openExternalLink(const QString& address) override;

    // Sends every held answer on its way (they still arrive through the event loop).
    void releaseAnswers();
    int heldAnswers() const { return static_cast<int>(held_.size()); }

    // Answers the oldest read still waiting for an answer it had none scripted for.
    void answerPendingRead(HostResult<QString> result);
    int pendingReads() const { return static_cast<int>(pendingReads_.size()); }

private:
    template <typename T>
    HostFuture<T> answer(std::deque<HostResult<T>>& script);
    template <typename T>
    HostFuture<T> answerWith(HostResult<T> result);

    std::vector<std::function<void()>> held_;
    // Calls with no answer scripted: their promises are kept, so their futures stay open.
    std::deque<std::shared_ptr<QPromise<HostResult<Utf8Text>>>> pendingReads_;
    std::vector<std::shared_ptr<void>> unanswered_;
};

}  // namespace vlt::test
