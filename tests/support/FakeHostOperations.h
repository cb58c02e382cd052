#pragma once

#include <QPointer>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "HostOperations.h"

namespace vlt::test {

// A host whose answers the test scripts. Each call takes the next scripted answer
// of its kind and delivers it later on the event loop, like the real host, and
// only while the receiver lives. A call with no scripted answer left never
// answers (a dialog the user keeps open). While `holdAnswers` is set, answers
// wait until releaseAnswers().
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

    void openFileDialog(const FileDialogOptions& options, QObject* receiver,
                        HostCallback<std::optional<QString>> done) override;
    void saveFileDialog(const FileDialogOptions& options, QObject* receiver,
                        HostCallback<std::optional<QString>> done) override;
    void readFileText(const QString& path, QObject* receiver, HostCallback<Utf8Text> done) override;
    // Makes the bytes at once, and records them.
    void writeFileText(const QString& path, FileBytes contents, QObject* receiver,
                       HostCallback<HostDone> done) override;
    void appVersion(QObject* receiver, HostCallback<QString> done) override;
    void takeLaunchFile(QObject* receiver, HostCallback<std::optional<QString>> done) override;
    void openExternalLink(const QString& address) override;

    // Sends every held answer on its way (they still arrive through the event loop).
    void releaseAnswers();
    int heldAnswers() const { return static_cast<int>(held_.size()); }

private:
    template <typename T>
    void answer(std::deque<HostResult<T>>& script, QObject* receiver, HostCallback<T> done);
    template <typename T>
    void answerWith(HostResult<T> result, QObject* receiver, HostCallback<T> done);
    void post(QObject* receiver, std::function<void()> delivery);

    struct Held {
        QPointer<QObject> receiver;
        std::function<void()> delivery;
    };
    std::vector<Held> held_;
};

}  // namespace vlt::test
