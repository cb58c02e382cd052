#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "FileDialogRequest.h"

namespace vlt {

// Shows file dialogs. The host is given one, so that tests can answer dialogs without a display.
class FileDialogPresenter {
public:
    // The chosen file's path, or nothing when the user cancelled.
    using Chosen = std::function<void(std::optional<QString>)>;

    virtual ~FileDialogPresenter() = default;

    // Shows the dialog without blocking and later calls `chosen` exactly once, on the UI thread.
    virtual void present(const FileDialogRequest& request, Chosen chosen) = 0;
};

}  // namespace vlt
