#pragma once

#include <QList>
#include <optional>

#include "FileDialogPresenter.h"

namespace vlt::test {

// Stands in for the user at a file dialog: answers each dialog at once with the next
// scripted choice (a path, or nothing for a cancel) and keeps every request it was shown.
class ScriptedDialogPresenter : public FileDialogPresenter {
public:
    void choose(std::optional<QString> choice) { script_.append(std::move(choice)); }

    void present(const FileDialogRequest& request, Chosen chosen) override
    {
        requests.append(request);
        chosen(script_.isEmpty() ? std::nullopt : script_.takeFirst());
    }

    QList<FileDialogRequest> requests;

private:
    QList<std::optional<QString>> script_;
};

}  // namespace vlt::test
