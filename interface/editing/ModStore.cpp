/*
 * Keeps the held document and its observers in one shared State. Observations reach it only
 * through weak pointers, so whichever of store and observation ends first, reset either erases its
 * entry or finds nothing. notifyAll queues one notification per observer and drains the queue in a
 * single loop, so a store made from inside an observer is delivered after those already queued.
 * set starts a fresh history, and markSaved records a successful save against it.
 */
#include "ModStore.h"

#include <utility>

namespace vlt {

struct ModStore::Observation::State {
    struct Entry {
        int id;
        std::shared_ptr<Observer> observer;
    };
    struct Pending {
        int id;
        std::shared_ptr<ModDocument> value;
    };

    std::shared_ptr<ModDocument> value;
    std::vector<Entry> observers;
    std::deque<Pending> pending;
    int nextId = 1;
    bool delivering = false;

    void notifyAll()
    {
        // Only the outermost call drains the queue; a nested call just appends.
        const bool wasIdle = pending.empty() && !delivering;
        for (const auto& entry : observers)
            pending.push_back({entry.id, value});
        if (!wasIdle)
            return;  // the running delivery loop picks the new notifications up
        delivering = true;
        while (!pending.empty()) {
            Pending next = std::move(pending.front());
            pending.pop_front();
            // An observer removed meanwhile is not called.
            for (const auto& entry : observers) {
                if (entry.id == next.id) {
                    // Copying the shared pointer keeps the function alive even if the observer
                    // removes its own observation during the call.
                    const auto observer = entry.observer;  // survives removal during the call
                    (*observer)(next.value.get());
                    break;
                }
            }
        }
        delivering = false;
    }
};

ModStore::Observation& ModStore::Observation::operator=(Observation&& other) noexcept
{
    if (this != &other) {
        reset();
        state_ = std::move(other.state_);
        // Zeroing the id makes the moved-from observation's reset erase nothing.
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

ModStore::Observation::~Observation()
{
    reset();
}

void ModStore::Observation::reset()
{
    if (auto state = state_.lock()) {
        std::erase_if(state->observers, [this](const State::Entry& e) { return e.id == id_; });
    }
    state_.reset();
    id_ = 0;
}

ModStore::ModStore() : state_(std::make_shared<Observation::State>()) {}

ModStore::~ModStore() = default;

ModStore::Observation ModStore::observe(Observer observer)
{
    // Ids start at 1, so 0 marks an observation that watches nothing.
    const int id = state_->nextId++;
    auto shared = std::make_shared<Observer>(std::move(observer));
    state_->observers.push_back({id, shared});
    (*shared)(state_->value.get());
    return Observation(state_, id);
}

void ModStore::set(ModDocument document, std::optional<QString> file, Origin origin)
{
    history_.clear();
    // A restored document or one without a file counts as unsaved even with a clean history.
    saved_ = file.has_value() && origin == Origin::Read;
    file_ = std::move(file);
    state_->value = std::make_shared<ModDocument>(std::move(document));
    state_->notifyAll();
}

void ModStore::publish()
{
    if (state_->value)
        state_->notifyAll();
}

void ModStore::markSaved(const QString& path, bool unchanged)
{
    file_ = path;
    saved_ = true;
    // Told through the history's clean signal, also when it stood clean already (a document
    // saved as it was loaded or made).
    history_.resetClean();
    if (unchanged)
        history_.setClean();
}

const ModDocument* ModStore::document() const
{
    return state_->value.get();
}

ModDocument* ModStore::changeableDocument()
{
    return state_->value.get();
}

}  // namespace vlt
