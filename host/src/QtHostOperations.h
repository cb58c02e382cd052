#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "AppIdentity.h"
#include "HostOperations.h"

namespace vlt {

// The real host: native dialogs, file access limited to chosen files, links.
class QtHostOperations : public QObject, public HostOperations {
    Q_OBJECT
public:
    explicit QtHostOperations(const AppIdentity& identity, QObject* parent = nullptr);

    // The window the dialogs are modal over.
    void setDialogParent(QWidget* window) { dialogParent_ = window; }

    void openFileDialog(const FileDialogOptions& options, QObject* receiver,
                        HostCallback<std::optional<QString>> done) override;
    void saveFileDialog(const FileDialogOptions& options, QObject* receiver,
                        HostCallback<std::optional<QString>> done) override;
    void readFileText(const QString& path, QObject* receiver, HostCallback<QString> done) override;
    void writeFileText(const QString& path, const QByteArray& contents, QObject* receiver,
                       HostCallback<HostDone> done) override;
    void appVersion(QObject* receiver, HostCallback<QString> done) override;
    void openExternalLink(const QString& address) override;

private:
    AppIdentity identity_;
    QPointer<QWidget> dialogParent_;
};

}  // namespace vlt
