#pragma once

#include <QByteArray>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "QtHostOperations.h"
#include "RecordingLinkOpener.h"
#include "ScriptedDialogPresenter.h"
#include "ThenOn.h"

namespace vlt::test {

// A real host over scripted dialogs and a recording link opener, with a scratch folder.
class HostHarness {
public:
    HostHarness();

    QtHostOperations& host() { return *host_; }
    ScriptedDialogPresenter& dialogs() { return *dialogs_; }
    RecordingLinkOpener& links() { return *links_; }

    // A path inside the scratch folder (nothing is created).
    QString path(const QString& name) const { return folder_.filePath(name); }
    // Creates the file `name` in the scratch folder holding `bytes`; answers its path.
    QString makeFile(const QString& name, const QByteArray& bytes) const;

    // Lets the user pick `choice` (or cancel) in a dialog; answers what the screen was told.
    std::optional<QString> choose(FileDialogKind kind, std::optional<QString> choice);
    // Grants `path` as the open dialog does when the user picks it.
    void grant(const QString& path) { choose(FileDialogKind::Open, path); }

    HostResult<QString> read(const QString& path);
    HostResult<HostDone> write(const QString& path, const QByteArray& bytes);

    // Waits for the answer of a call, as a screen hears it, and checks it came exactly once.
    template <typename T>
    HostResult<T> await(HostFuture<T> call)
    {
        QObject receiver;
        std::optional<HostResult<T>> answer;
        int answers = 0;
        thenOn(std::move(call), &receiver, [&](HostResult<T> result) {
            ++answers;
            answer = std::move(result);
        });
        EXPECT_EQ(answers, 0) << "answered before the call returned";
        if (!QTest::qWaitFor([&] { return answers > 0; }, 5000))
            ADD_FAILURE() << "no answer";
        QCoreApplication::processEvents();
        EXPECT_EQ(answers, 1);
        return answer ? std::move(*answer) : HostResult<T>(HostFailure{QStringLiteral("<no answer>")});
    }

private:
    QTemporaryDir folder_;
    ScriptedDialogPresenter* dialogs_;
    RecordingLinkOpener* links_;
    std::unique_ptr<QtHostOperations> host_;
};

// Reads a whole file, or gives an empty array if it cannot.
QByteArray contentOf(const QString& path);

}  // namespace vlt::test
