#pragma once

#include <QTimer>

#include "HostOperations.h"

namespace vlt {

// A host for pictures: dialogs are cancelled, files cannot be read or written, the version is fixed.
// Every answer comes once, later, like the real host's.
class IdleHostOperations : public HostOperations {
public:
    void openFileDialog(const FileDialogOptions&, QObject* receiver, HostCallback<std::optional<QString>> done) override
    {
        answer(receiver, [done] { done(std::optional<QString>()); });
    }
    void saveFileDialog(const FileDialogOptions&, QObject* receiver, HostCallback<std::optional<QString>> done) override
    {
        answer(receiver, [done] { done(std::optional<QString>()); });
    }
    void readFileText(const QString&, QObject* receiver, HostCallback<QString> done) override
    {
        answer(receiver, [done] { done(HostFailure{QStringLiteral("No files in pictures")}); });
    }
    void writeFileText(const QString&, const QByteArray&, QObject* receiver, HostCallback<HostDone> done) override
    {
        answer(receiver, [done] { done(HostFailure{QStringLiteral("No files in pictures")}); });
    }
    void appVersion(QObject* receiver, HostCallback<QString> done) override
    {
        answer(receiver, [done] { done(QStringLiteral("1.0.0")); });
    }
    void openExternalLink(const QString&) override {}

private:
    static void answer(QObject* receiver, std::function<void()> reply)
    {
        QTimer::singleShot(0, receiver, std::move(reply));
    }
};

}  // namespace vlt
