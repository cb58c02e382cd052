#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <mutex>
#include <optional>
#include <unistd.h>

#include "OldContentKeeper.h"

namespace vlt::test {

// Keeps the old contents a save hands it in memory and tells what became of them, or refuses
// with `refusal`.
class MemoryContentKeeper : public OldContentKeeper {
public:
    std::optional<QString> refusal;

    std::variant<Removal, QString> keep(int fd, const QString& path) const override
    {
        if (refusal)
            return *refusal;
        QByteArray content;
        char chunk[4096];
        for (off_t at = 0;;) {
            const ssize_t got = ::pread(fd, chunk, sizeof chunk, at);
            if (got <= 0)
                break;
            content.append(chunk, got);
            at += got;
        }
        const std::lock_guard lock(state_->mutex);
        const qsizetype index = state_->kept.size();
        state_->kept.append({path, content, false});
        return Removal([state = state_, index] {
            const std::lock_guard held(state->mutex);
            state->kept[index].removed = true;
        });
    }

    struct Copy {
        QString path;
        QByteArray content;
        bool removed = false;  // the save took it away again
    };
    // Each copy kept, in order.
    QList<Copy> kept() const
    {
        const std::lock_guard lock(state_->mutex);
        return state_->kept;
    }

private:
    struct State {
        std::mutex mutex;
        QList<Copy> kept;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace vlt::test
