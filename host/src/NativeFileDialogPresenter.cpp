#include "NativeFileDialogPresenter.h"

#include <QFileDialog>
#include <memory>
#include <utility>

#include "SystemTitle.h"

namespace vlt {

void NativeFileDialogPresenter::present(const FileDialogRequest& request, Chosen chosen)
{
    // The title may carry a mod's name of any length; the window system gets a safe share of it.
    auto* dialog = new QFileDialog(request.parent, systemTitle(request.title));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(request.parent ? Qt::WindowModal : Qt::ApplicationModal);
    if (request.kind == FileDialogKind::Open) {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
    } else {
        // The path is taken as the dialog returns it: no suffix is added here.
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
    }
    if (!request.nameFilters.isEmpty())
        dialog->setNameFilters(request.nameFilters);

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
