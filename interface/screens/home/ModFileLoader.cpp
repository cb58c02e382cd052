#include "ModFileLoader.h"

#include "HostOperations.h"
#include "ModFileReader.h"

namespace vlt {

std::variant<ModDocument, LoadFailed> readModText(const QString& text)
{
    if (text.isEmpty())
        return LoadFailed{QString::fromUtf16(EMPTY_FILE_MESSAGE)};
    if (auto document = parseModFile(splitAtLineFeeds(text)))
        return std::move(*document);
    return LoadFailed{QString::fromUtf16(INVALID_MOD_MESSAGE)};
}

ModFileLoader::ModFileLoader(HostOperations& host, QObject* parent) : QObject(parent), host_(host) {}

bool ModFileLoader::start(Done done)
{
    if (busy_)
        return false;
    busy_ = true;
    done_ = std::move(done);
    FileDialogOptions options;
    options.filters = {modFileFilter()};
    host_.openFileDialog(options, this, [this](HostResult<std::optional<QString>> answer) {
        if (const auto* failure = std::get_if<HostFailure>(&answer))
            return finish(LoadFailed{failure->message});
        const auto& path = std::get<std::optional<QString>>(answer);
        if (!path)
            return finish(LoadCancelled{});
        read(*path);
    });
    return true;
}

void ModFileLoader::read(const QString& path)
{
    host_.readFileText(path, this, [this](HostResult<QString> answer) {
        if (const auto* failure = std::get_if<HostFailure>(&answer))
            return finish(LoadFailed{failure->message});
        std::visit([this](auto&& result) { finish(std::move(result)); },
                   readModText(std::get<QString>(answer)));
    });
}

void ModFileLoader::finish(ModFileLoadOutcome outcome)
{
    busy_ = false;
    // The callback may start the next load, so it is taken out first.
    Done done = std::exchange(done_, {});
    if (done)
        done(std::move(outcome));
}

}  // namespace vlt
