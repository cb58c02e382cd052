#include "FakeHostOperations.h"

#include <QMetaObject>

#include "HostTextResult.h"

namespace vlt::test {

template <typename T>
void FakeHostOperations::answer(std::deque<HostResult<T>>& script, QObject* receiver, HostCallback<T> done)
{
    if (script.empty())
        return;
    HostResult<T> result = std::move(script.front());
    script.pop_front();
    answerWith(std::move(result), receiver, std::move(done));
}

template <typename T>
void FakeHostOperations::answerWith(HostResult<T> result, QObject* receiver, HostCallback<T> done)
{
    post(receiver, [result = std::move(result), done = std::move(done)] { done(result); });
}

void FakeHostOperations::post(QObject* receiver, std::function<void()> delivery)
{
    if (holdAnswers) {
        held_.push_back({receiver, std::move(delivery)});
        return;
    }
    // Queued on the receiver: dropped by Qt if the receiver is gone by then.
    QMetaObject::invokeMethod(receiver, std::move(delivery), Qt::QueuedConnection);
}

void FakeHostOperations::releaseAnswers()
{
    holdAnswers = false;
    auto held = std::exchange(held_, {});
    for (auto& answer : held) {
        if (answer.receiver)
            post(answer.receiver, std::move(answer.delivery));
    }
}

void FakeHostOperations::openFileDialog(const FileDialogOptions& options, QObject* receiver,
                                        HostCallback<std::optional<QString>> done)
{
    openDialogRequests.append(options);
    answer(openDialogAnswers, receiver, std::move(done));
}

void FakeHostOperations::saveFileDialog(const FileDialogOptions& options, QObject* receiver,
                                        HostCallback<std::optional<QString>> done)
{
    saveDialogRequests.append(options);
    answer(saveDialogAnswers, receiver, std::move(done));
}

void FakeHostOperations::readFileText(const QString& path, QObject* receiver, HostCallback<Utf8Text> done)
{
    readRequests.append(path);
    if (readAnswers.empty())
        return;
    HostResult<QString> scripted = std::move(readAnswers.front());
    readAnswers.pop_front();
    answerWith(utf8Of(std::move(scripted)), receiver, std::move(done));
}

void FakeHostOperations::writeFileText(const QString& path, FileBytes contents, QObject* receiver,
                                       HostCallback<HostDone> done)
{
    writeRequests.append({path, contents()});
    answer(writeAnswers, receiver, std::move(done));
}

void FakeHostOperations::appVersion(QObject* receiver, HostCallback<QString> done)
{
    ++versionRequests;
    answerWith(versionAnswer, receiver, std::move(done));
}

void FakeHostOperations::takeLaunchFile(QObject* receiver, HostCallback<std::optional<QString>> done)
{
    ++launchFileRequests;
    answer(launchFileAnswers, receiver, std::move(done));
}

void FakeHostOperations::openExternalLink(const QString& address)
{
    openedLinks.append(address);
}

}  // namespace vlt::test
