#pragma once

#include <QObject>

#include "FileDialogPresenter.h"

namespace vlt {

// The platform's own open and save dialogs (Qt's where the platform has none), window-modal
// over the request's parent, one file at a time, no preset folder or name, under the request's
// title cut to what the window system takes (`systemTitle`).
class NativeFileDialogPresenter : public QObject, public FileDialogPresenter {
    Q_OBJECT
public:
    using QObject::QObject;

    void present(const FileDialogRequest& request, Chosen chosen) override;
};

}  // namespace vlt
