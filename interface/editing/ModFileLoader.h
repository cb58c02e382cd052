#pragma once

#include <QFuture>
#include <QObject>
#include <QString>
#include <functional>
#include <variant>

#include "HostOperations.h"
#include "ModDocument.h"
#include "ModFileText.h"

namespace vlt {

struct LoadCancelled {};
using ModFileLoadOutcome = std::variant<LoadCancelled, LoadFailed, ModDocument>;

// Asks the user for a mod file, reads it through the host and turns its text into a document
// on a worker thread, so that a large file never stalls the screen.
// Every start begins a new load, even while an earlier one still waits for its dialog, its
// read or its reading of the text: the earlier load is then superseded, the future of the step
// it waits for cancelled, so an older file never lands after a newer one and work of the older
// load not yet begun (the host's read, the reading of its text) is never done. The end of the
// loader cancels its load the same way.
// The reading runs on the pool that nothing waits for (runUnjoined): quitting while a large
// file is being read ends the program at once, and the reading's outcome goes nowhere.
class ModFileLoader : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(ModFileLoadOutcome)>;
    // Turns a file's whole text into a document or a refusal; runs on the worker thread.
    using TextReader = std::function<std::variant<ModDocument, LoadFailed>(Utf8Text text)>;

    explicit ModFileLoader(HostOperations& host, QObject* parent = nullptr);
    ModFileLoader(HostOperations& host, TextReader readText, QObject* parent = nullptr);
    ~ModFileLoader() override;

    // Calls `done` exactly once, later, unless a newer start or the end of this loader comes first.
    void start(Done done);
    // The same for the file named when the program was started, taken from the host instead of
    // a dialog: a load cancelled at once when none was named.
    void startWithLaunchFile(Done done);
    // The same for a text already read (a recovery copy's): it is read as a chosen file's text is.
    void startWithText(Utf8Text text, Done done);

    // The file the latest load reads, once chosen; empty for a text given as it is.
    const QString& file() const { return file_; }

    // Waits until every reading of a text started so far, by any loader, has ended (with all
    // other work of the shared pool, see UnjoinedWork.h); their outcomes are then on their way to
    // the UI thread. For tests and measurements.
    static void waitForReadings();

private:
    // Supersedes the load under way, if any, with one that ends in `done`.
    void begin(Done done);
    // Waits for `step` of the current load, then hands its value to `next`.
    template <typename T, typename Next>
    void await(QFuture<T> step, Next next);
    void chosen(HostResult<std::optional<QString>> answer);
    void read(const QString& path);
    void readText(Utf8Text text);
    void finish(ModFileLoadOutcome outcome);

    HostOperations& host_;
    TextReader readText_;
    Done done_;
    QFuture<void> step_;  // what the current load waits for; cancelled when it is superseded
    QString file_;
};

}  // namespace vlt
