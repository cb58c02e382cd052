#include "HostFileDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>

namespace vlt {

HostFileDialog::HostFileDialog(QWidget* parent, const QString& title, FileDialogKind kind,
                               const QStringList& nameFilters)
    : QFileDialog(parent, title)
{
    setIconProvider(&icons_);
    if (kind == FileDialogKind::Open) {
        setAcceptMode(AcceptOpen);
        setFileMode(ExistingFile);
    } else {
        setAcceptMode(AcceptSave);
        setFileMode(AnyFile);
        extension_ = extensionOf(nameFilters);
        // Where the platform's own dialog answers instead, Qt still adds it to a name without a dot.
        setDefaultSuffix(extension_);
    }
    if (!nameFilters.isEmpty())
        setNameFilters(nameFilters);
}

QString HostFileDialog::extensionOf(const QStringList& nameFilters)
{
    static const QRegularExpression pattern(QStringLiteral(R"(\*\.([^\s)*?]+))"));
    for (const QString& filter : nameFilters) {
        const QRegularExpressionMatch match = pattern.match(filter);
        if (match.hasMatch())
            return match.captured(1);
    }
    return {};
}

QString HostFileDialog::withExtension(const QString& name, const QString& extension)
{
    const QString ending = u'.' + extension;
    if (name.isEmpty() || extension.isEmpty() || name.endsWith(ending, Qt::CaseInsensitive))
        return name;
    return name + ending;
}

void HostFileDialog::accept()
{
    // The name field holds what the user typed; the dialog reads it again below, checks
    // whether the file exists and asks before replacing it.
    auto* nameField = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (nameField && !extension_.isEmpty()) {
        const QString typed = nameField->text();
        const QFileInfo target(directory(), typed);
        if (!typed.isEmpty() && !typed.endsWith(u'/') && !target.isDir())
            nameField->setText(withExtension(typed, extension_));
    }
    QFileDialog::accept();
}

}  // namespace vlt
