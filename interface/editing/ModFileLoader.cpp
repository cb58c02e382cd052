/*
 * Carries one load through its stages: a dialog or the launch file, the host's read, then the
 * reading of the text on a worker thread. Each stage goes through await, so step_ always holds the
 * future the current load waits for. begin cancels that future and installs the new callback.
 * finish clears the future and hands the outcome to the callback, which it takes out first. A
 * reading that runs out of memory becomes a LoadFailed rather than an exception on the worker.
 */
#include "ModFileLoader.h"

#include <new>

#include "HostOperations.h"
#include "ThenOn.h"
#include "UnjoinedWork.h"

namespace vlt {

namespace {

// Runs on a worker thread, where an exception would end the whole program.
ModFileLoadOutcome outcomeOfText(const ModFileLoader::TextReader& readText, Utf8Text text)
{
    try {
        // Moves either alternative of the reader's result, ModDocument or LoadFailed, into the
        // wider outcome variant.
        return std::visit([](auto&& result) -> ModFileLoadOutcome { return std::move(result); },
                          readText(std::move(text)));
    } catch (const std::bad_alloc&) {
        return LoadFailed{QStringLiteral("There is not enough memory to open this mod file.")};
    }
}

}  // namespace

ModFileLoader::ModFileLoader(HostOperations& host, QObject* parent)
    : ModFileLoader(
          host, [](Utf8Text text) { return readModText(std::move(text)); }, parent)
{
}

ModFileLoader::ModFileLoader(HostOperations& host, TextReader readText, QObject* parent)
    : QObject(parent), host_(host), readText_(std::move(readText))
{
}

ModFileLoader::~ModFileLoader()
{
    step_.cancel();
}

void ModFileLoader::begin(Done done)
{
    // Cancelling the old future keeps its continuation from running, so the superseded load never
    // calls the new callback.
    step_.cancel();
    step_ = QFuture<void>();
    done_ = std::move(done);
}

template <typename T, typename Next>
void ModFileLoader::await(QFuture<T> step, Next next)
{
    // Kept as a void future of the same step, so a later begin or the destructor can cancel it.
    step_ = QFuture<void>(step);
    thenOn(std::move(step), this, std::move(next));
}

void ModFileLoader::start(Done done)
{
    begin(std::move(done));
    FileDialogOptions options;
    options.filters = {modFileFilter()};
    await(host_.openFileDialog(options),
          [this](HostResult<std::optional<QString>> answer) { chosen(std::move(answer)); });
}

void ModFileLoader::startWithText(Utf8Text text, Done done)
{
    begin(std::move(done));
    // A given text has no file, so file() reports empty for this load.
    file_.clear();
    readText(std::move(text));
}

void ModFileLoader::startWithLaunchFile(Done done)
{
    begin(std::move(done));
    await(host_.takeLaunchFile(), [this](HostResult<std::optional<QString>> answer) { chosen(std::move(answer)); });
}

void ModFileLoader::chosen(HostResult<std::optional<QString>> answer)
{
    if (const auto* failure = std::get_if<HostFailure>(&answer))
        return finish(LoadFailed{failure->message});
    const auto& path = std::get<std::optional<QString>>(answer);
    if (!path)
        return finish(LoadCancelled{});
    read(*path);
}

void ModFileLoader::read(const QString& path)
{
    file_ = path;
    await(host_.readFileText(path), [this](HostResult<Utf8Text> answer) {
        if (const auto* failure = std::get_if<HostFailure>(&answer))
            return finish(LoadFailed{failure->message});
        readText(std::get<Utf8Text>(std::move(answer)));
    });
}

void ModFileLoader::readText(Utf8Text text)
{
    // The reader is captured by copy because the worker is never joined and may still run after
    // this loader is gone.
    await(runUnjoined([readText = readText_, text = std::move(text)]() mutable {
              return outcomeOfText(readText, std::move(text));
          }),
          [this](ModFileLoadOutcome outcome) { finish(std::move(outcome)); });
}

void ModFileLoader::waitForReadings()
{
    unjoinedPool().waitForDone();
}

void ModFileLoader::finish(ModFileLoadOutcome outcome)
{
    // Nothing is awaited any more, so a later begin has nothing to cancel.
    step_ = QFuture<void>();
    // The callback may start the next load, so it is taken out first.
    Done done = std::exchange(done_, {});
    if (done)
        done(std::move(outcome));
}

}  // namespace vlt
