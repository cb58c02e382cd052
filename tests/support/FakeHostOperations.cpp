/*
 * Scripted host for tests. Each request is recorded, then answered from the front of its own
 * answer queue through a freshly started QPromise. answer() hands out a future that stays open
 * when the queue is empty. answerWith() finishes the promise at once or, while holdAnswers is set,
 * stores a closure in held_ until releaseAnswers() runs it. Reads with no scripted answer keep
 * their promises in pendingReads_, so answerPendingRead can finish them oldest first.
 */
#include "FakeHostOperations.h"

#include "HostTextResult.h"

namespace vlt::test {

namespace {

template <typename T>
void finishWith(QPromise<HostResult<T>>& promise, HostResult<T> result)
{
    promise.addResult(std::move(result));
    promise.finish();
}

}  // namespace

template <typename T>
HostFuture<T> FakeHostOperations::answer(std::deque<HostResult<T>>& script)
{
    if (script.empty()) {
        auto promise = std::make_shared<QPromise<HostResult<T>>>();
        promise->start();
        // The shared promise is kept alive here, so its future stays unfinished instead of being
        // cancelled when the promise would otherwise be destroyed.
        unanswered_.push_back(promise);
        return promise->future();
    }
    HostResult<T> result = std::move(script.front());
    script.pop_front();
    return answerWith(std::move(result));
}

template <typename T>
HostFuture<T> FakeHostOperations::answerWith(HostResult<T> result)
{
    auto promise = std::make_shared<QPromise<HostResult<T>>>();
    promise->start();
    HostFuture<T> future = promise->future();
    if (holdAnswers)
        held_.push_back([promise, result = std::move(result)] { finishWith(*promise, result); });
    else
        finishWith(*promise, std::move(result));
    return future;
}

void FakeHostOperations::releaseAnswers()
{
    holdAnswers = false;
    // Taking held_ by exchange leaves it empty before any closure runs.
    for (auto& release : std::exchange(held_, {}))
        release();
}

HostFuture<std::optional<QString>> FakeHostOperations::openFileDialog(const FileDialogOptions& options)
{
    openDialogRequests.append(options);
    return answer(openDialogAnswers);
}

HostFuture<std::optional<QString>> FakeHostOperations::saveFileDialog(const FileDialogOptions& options)
{
    saveDialogRequests.append(options);
    return answer(saveDialogAnswers);
}

HostFuture<Utf8Text> FakeHostOperations::readFileText(const QString& path)
{
    readRequests.append(path);
    HostFuture<Utf8Text> future;
    if (readAnswers.empty()) {
        auto promise = std::make_shared<QPromise<HostResult<Utf8Text>>>();
        promise->start();
        pendingReads_.push_back(promise);
        future = promise->future();
    } else {
        HostResult<QString> scripted = std::move(readAnswers.front());
        readAnswers.pop_front();
        future = answerWith(utf8Of(std::move(scripted)));
    }
    readFutures.append(future);
    return future;
}

void FakeHostOperations::answerPendingRead(HostResult<QString> result)
{
    if (pendingReads_.empty())
        return;
    finishWith(*pendingReads_.front(), utf8Of(std::move(result)));
    pendingReads_.pop_front();
}

HostFuture<HostDone> FakeHostOperations::writeFileText(const QString& path, FileBytes contents)
{
    // contents() is called here, so the bytes are made and recorded at request time rather than
    // when the answer arrives.
    writeRequests.append({path, contents()});
    return answer(writeAnswers);
}

HostFuture<QString> FakeHostOperations::appVersion()
{
    ++versionRequests;
    return answerWith(versionAnswer);
}

HostFuture<std::optional<QString>> FakeHostOperations::takeLaunchFile()
{
    ++launchFileRequests;
    return answer(launchFileAnswers);
}

void FakeHostOperations::openExternalLink(const QString& address)
{
    openedLinks.append(address);
}

}  // namespace vlt::test
