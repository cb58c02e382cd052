#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <variant>

#include "ModDocument.h"

namespace vlt {

class HostOperations;

struct LoadCancelled {};
struct LoadFailed {
    QString message;  // shown to the user as it is
};
using ModFileLoadOutcome = std::variant<LoadCancelled, LoadFailed, ModDocument>;

inline constexpr char16_t EMPTY_FILE_MESSAGE[] = u"Given file is empty.";
inline constexpr char16_t INVALID_MOD_MESSAGE[] = u"Given mod file is empty or invalid.";

// A file's whole text to a document, or the message that refuses it.
std::variant<ModDocument, LoadFailed> readModText(const QString& text);

// Asks the user for a mod file, reads it through the host and parses it.
// One load at a time: a second start while the first still waits for the
// dialog or the read is refused, so an older file can never land after a newer one.
class ModFileLoader : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(ModFileLoadOutcome)>;

    explicit ModFileLoader(HostOperations& host, QObject* parent = nullptr);

    // Calls `done` exactly once, later, unless this loader is destroyed first.
    // Returns false, and does nothing, while an earlier load is still waiting.
    bool start(Done done);

    bool busy() const { return busy_; }

private:
    void read(const QString& path);
    void finish(ModFileLoadOutcome outcome);

    HostOperations& host_;
    Done done_;
    bool busy_ = false;
};

}  // namespace vlt
