/*
 * Loads a mod document from one of three sources: a file chosen in the host's open dialog, a file
 * handed over at launch, or given text. The text is parsed on a worker thread. Each start raises
 * currentLoad_ and replaces done_. Every later step carries its load number and stops if a newer
 * start has happened, so only the latest load ever calls back. The worker reaches the loader only
 * through a shared Delivery, whose pointer the destructor clears under the mutex.
 */
#include "ModFileLoader.h"

#include <QMetaObject>
#include <mutex>
#include <new>

#include "HostOperations.h"
#include "UnjoinedWork.h"

namespace vlt {

namespace {

// Runs on a worker thread, where an exception would end the whole program.
ModFileLoadOutcome outcomeOfText(const ModFileLoader::TextReader& readText, Utf8Text text)
{
    try {
        // Widens the reader's two-way result into the three-way outcome.
        return std::visit([](auto&& result) -> ModFileLoadOutcome { return std::move(result); },
                          readText(std::move(text)));
    } catch (const std::bad_alloc&) {
        return LoadFailed{QStringLiteral("There is not enough memory to open this mod file.")};
    }
}

}  // namespace

// Where a worker hands its outcome in: the loader while it exists, nobody afterwards.
struct ModFileLoader::Delivery {
    std::mutex mutex;
    ModFileLoader* loader = nullptr;
};

// The default reader is readModText.
ModFileLoader::ModFileLoader(HostOperations& host, QObject* parent)
    : ModFileLoader(
          host, [](Utf8Text text) { return readModText(std::move(text)); }, parent)
{
}

ModFileLoader::ModFileLoader(HostOperations& host, TextReader readText, QObject* parent)
    : QObject(parent), host_(host), readText_(std::move(readText)), delivery_(std::make_shared<Delivery>())
{
    delivery_->loader = this;
}

ModFileLoader::~ModFileLoader()
{
    const std::lock_guard lock(delivery_->mutex);
    // Once this is cleared, any worker that finishes later finds no loader and drops its outcome.
    delivery_->loader = nullptr;
}

void ModFileLoader::start(Done done)
{
    const quint64 load = ++currentLoad_;
    done_ = std::move(done);
    FileDialogOptions options;
    options.filters = {modFileFilter()};
    host_.openFileDialog(options, this,
                         [this, load](HostResult<std::optional<QString>> answer) { chosen(load, std::move(answer)); });
}

void ModFileLoader::startWithText(const QString& text, Done done)
{
    const quint64 load = ++currentLoad_;
    done_ = std::move(done);
    file_.clear();
    readText(load, Utf8Text::fromString(text));
}

void ModFileLoader::startWithLaunchFile(Done done)
{
    const quint64 load = ++currentLoad_;
    done_ = std::move(done);
    host_.takeLaunchFile(this,
                         [this, load](HostResult<std::optional<QString>> answer) { chosen(load, std::move(answer)); });
}

void ModFileLoader::chosen(quint64 load, HostResult<std::optional<QString>> answer)
{
    // A host failure becomes LoadFailed and an empty answer becomes LoadCancelled. Both go through
    // finish, so the load-number check still applies.
    if (const auto* failure = std::get_if<HostFailure>(&answer))
        return finish(load, LoadFailed{failure->message});
    const auto& path = std::get<std::optional<QString>>(answer);
    if (!path)
        return finish(load, LoadCancelled{});
    read(load, *path);
}

void ModFileLoader::read(quint64 load, const QString& path)
{
    if (load != currentLoad_)
        return;
    // Recorded before the read answers, and kept even if the read fails.
    file_ = path;
    host_.readFileText(path, this, [this, load](HostResult<Utf8Text> answer) {
        if (const auto* failure = std::get_if<HostFailure>(&answer))
            return finish(load, LoadFailed{failure->message});
        readText(load, std::get<Utf8Text>(std::move(answer)));
    });
}

void ModFileLoader::readText(quint64 load, Utf8Text text)
{
    if (load != currentLoad_)
        return;
    // The worker gets the shared Delivery and its own copy of the reader, so it never touches the
    // loader's members.
    startUnjoined([delivery = delivery_, readText = readText_, load, text = std::move(text)]() mutable {
        ModFileLoadOutcome outcome = outcomeOfText(readText, std::move(text));
        // Posted under the lock, so the loader cannot go between the look and the post; an
        // event posted to it is discarded with it.
        const std::lock_guard lock(delivery->mutex);
        if (!delivery->loader)
            return;
        QMetaObject::invokeMethod(
            delivery->loader,
            [loader = delivery->loader, load, outcome = std::move(outcome)]() mutable {
                // Runs on the loader's thread through the queued call; finish rechecks the load
                // number there.
                loader->finish(load, std::move(outcome));
            },
            Qt::QueuedConnection);
    });
}

void ModFileLoader::waitForReadings()
{
    // Blocks until the shared pool's pending work has finished.
    unjoinedPool().waitForDone();
}

void ModFileLoader::finish(quint64 load, ModFileLoadOutcome outcome)
{
    if (load != currentLoad_)
        return;  // superseded by a newer start
    // The callback may start the next load, so it is taken out first.
    Done done = std::exchange(done_, {});
    if (done)
        done(std::move(outcome));
}

}  // namespace vlt
