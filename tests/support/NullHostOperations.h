#pragma once

#include "HostOperations.h"

namespace vlt::test {

// A host that never answers: for screens whose tests need no host.
class NullHostOperations : public HostOperations {
public:
    void openFileDialog(const FileDialogOptions&, QObject*, HostCallback<std::optional<QString>>) override {}
    void saveFileDialog(const FileDialogOptions&, QObject*, HostCallback<std::optional<QString>>) override {}
    void readFileText(const QString&, QObject*, HostCallback<QString>) override {}
    void writeFileText(const QString&, const QByteArray&, QObject*, HostCallback<HostDone>) override {}
    void appVersion(QObject*, HostCallback<QString>) override {}
    void openExternalLink(const QString&) override {}
};

}  // namespace vlt::test
