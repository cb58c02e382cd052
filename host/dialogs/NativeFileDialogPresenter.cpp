#include "NativeFileDialogPresenter.h"

#include <memory>
#include <utility>

#include "HostFileDialog.h"
#include "SystemTitle.h"

namespace vlt {

void NativeFileDialogPresenter::present(const FileDialogRequest& request, Chosen chosen)
{
    // The path is taken as the dialog returns it: a missing extension is the dialog's to add.
    // The title may carry a mod's name of any length; the window system gets a safe share of it.
    auto* dialog = new HostFileDialog(request.parent, systemTitle(request.title), request.kind, request.nameFilters);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(request.parent ? Qt::WindowModal : Qt::ApplicationModal);
    if (!request.presetPath.isEmpty())
        dialog->selectFile(request.presetPath);

    // Answered once: by the dialog's end or, should the dialog go away without one
    // (its window closed under it), as a cancel.
    auto pending = std::make_shared<Chosen>(std::move(chosen));
    const auto answer = [pending](std::optional<QString> path) {
        if (!*pending)
            return;
        const Chosen callback = std::exchange(*pending, nullptr);
        callback(std::move(path));
    };
    connect(dialog, &QFileDialog::finished, this, [dialog, answer](int result) {
        const QStringList files = dialog->selectedFiles();
        if (result == QDialog::Accepted && files.size() == 1 && !files.front().isEmpty())
            answer(files.front());
        else
            answer(std::nullopt);
    });
    connect(dialog, &QObject::destroyed, this, [answer] { answer(std::nullopt); });
    dialog->open();
}

}  // namespace vlt
