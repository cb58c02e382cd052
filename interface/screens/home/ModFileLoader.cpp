#include "ModFileLoader.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <new>

#include "HostOperations.h"

namespace vlt {

namespace {

// Runs on a worker thread, where an exception would end the whole program.
ModFileLoadOutcome outcomeOfText(const QString& text)
{
    try {
        return std::visit([](auto&& result) -> ModFileLoadOutcome { return std::move(result); }, readModText(text));
    } catch (const std::bad_alloc&) {
        return LoadFailed{QStringLiteral("There is not enough memory to open this mod file.")};
    }
}

}  // namespace

ModFileLoader::ModFileLoader(HostOperations& host, QObject* parent) : QObject(parent), host_(host) {}

void ModFileLoader::start(Done done)
{
    const quint64 load = ++currentLoad_;
    done_ = std::move(done);
    FileDialogOptions options;
    options.filters = {modFileFilter()};
    host_.openFileDialog(options, this, [this, load](HostResult<std::optional<QString>> answer) {
        chosen(load, std::move(answer));
    });
}

void ModFileLoader::startWithText(const QString& text, Done done)
{
    const quint64 load = ++currentLoad_;
    done_ = std::move(done);
    file_.clear();
    readText(load, text);
}

void ModFileLoader::startWithLaunchFile(Done done)
{
    const quint64 load = ++currentLoad_;
    done_ = std::move(done);
    host_.takeLaunchFile(this, [this, load](HostResult<std::optional<QString>> answer) {
        chosen(load, std::move(answer));
    });
}

void ModFileLoader::chosen(quint64 load, HostResult<std::optional<QString>> answer)
{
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
    file_ = path;
    host_.readFileText(path, this, [this, load](HostResult<QString> answer) {
        if (const auto* failure = std::get_if<HostFailure>(&answer))
            return finish(load, LoadFailed{failure->message});
        readText(load, std::get<QString>(answer));
    });
}

void ModFileLoader::readText(quint64 load, const QString& text)
{
    if (load != currentLoad_)
        return;
    // The outcome comes back through the application object, which outlives this loader;
    // the guard is looked at only there, on the UI thread.
    QPointer<ModFileLoader> self(this);
    QThreadPool::globalInstance()->start([self = std::move(self), load, text]() mutable {
        ModFileLoadOutcome outcome = outcomeOfText(text);
        // While the application shuts down there is nobody left to tell.
        QCoreApplication* application = QCoreApplication::instance();
        if (!application)
            return;
        QMetaObject::invokeMethod(
            application,
            [self = std::move(self), load, outcome = std::move(outcome)]() mutable {
                if (self)
                    self->finish(load, std::move(outcome));
            },
            Qt::QueuedConnection);
    });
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
