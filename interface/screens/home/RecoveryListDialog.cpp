/*
 * Lists the recovery leftovers for multiple selection, where row n is leftovers_[n]. Restore is
 * enabled for exactly one selected row and Discard for one or more. Restore closes the dialog and
 * then emits restoreRequested. Discard emits discardRequested and stays open until setLeftovers
 * supplies the new list. setLeftovers rebuilds the rows, keeps the current row where it can, and
 * closes the dialog once nothing remains.
 */
#include "RecoveryListDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "RecoveryOffer.h"

namespace vlt {

RecoveryListDialog::RecoveryListDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("recoveryListDialog"));
    setWindowTitle(QStringLiteral("Recovery copies"));
    auto* caption = new QLabel(QStringLiteral("What earlier runs left, newest first:"), this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("recoveryList"));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setUniformItemSizes(true);  // thousands of rows are laid out at once
    list_->setTextElideMode(Qt::ElideMiddle);
    caption->setBuddy(list_);
    // The list takes the caption's text as its accessible name.
    list_->setAccessibleName(caption->text());

    auto* buttons = new QDialogButtonBox(this);
    restore_ = buttons->addButton(QStringLiteral("Restore"), QDialogButtonBox::AcceptRole);
    restore_->setObjectName(QStringLiteral("recoveryListRestoreButton"));
    discard_ = buttons->addButton(QStringLiteral("Discard"), QDialogButtonBox::DestructiveRole);
    discard_->setObjectName(QStringLiteral("recoveryListDiscardButton"));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("recoveryListCloseButton"));
    for (QPushButton* button : {restore_, discard_, close})
        button->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);
    resize(640, 420);

    connect(list_, &QListWidget::itemSelectionChanged, this, &RecoveryListDialog::updateButtons);
    // Activating a row goes through the Restore button, so its one-selection check applies there
    // too.
    connect(list_, &QListWidget::itemActivated, this, [this] { restore_->click(); });
    connect(restore_, &QPushButton::clicked, this, [this] {
        const QList<RecoveryLeftover> chosen = selected();
        if (chosen.size() != 1)
            return;
        // The dialog is closed before the signal, so a restore that follows does not happen under
        // it.
        accept();
        emit restoreRequested(chosen.front());
    });
    connect(discard_, &QPushButton::clicked, this, [this] {
        QStringList ids;
        for (const RecoveryLeftover& leftover : selected())
            ids.append(leftover.id);
        if (!ids.isEmpty())
            emit discardRequested(ids);
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    updateButtons();
}

void RecoveryListDialog::setLeftovers(const QList<RecoveryLeftover>& leftovers)
{
    // An equal list keeps the rows, the selection and the scroll position untouched.
    if (leftovers == leftovers_)
        return;
    // Keeps the current row where it still exists. Row 5 in a new list of 3 becomes row 2. No
    // current row (-1) becomes row 0.
    const int row = std::max(list_->currentRow(), 0);
    leftovers_ = leftovers;
    list_->clear();
    for (const RecoveryLeftover& leftover : std::as_const(leftovers_))
        list_->addItem(QStringLiteral("Restore ") + RecoveryOffer::leftoverText(leftover) + QStringLiteral(" \u2014 ") +
                       RecoveryOffer::changedText(leftover));
    if (list_->count() > 0)
        list_->setCurrentRow(std::min(row, list_->count() - 1));
    updateButtons();
    // Once the last leftover is gone there is nothing left to choose, so the dialog closes.
    if (leftovers_.isEmpty())
        reject();
}

QList<RecoveryLeftover> RecoveryListDialog::selected() const
{
    QList<RecoveryLeftover> chosen;
    for (const QModelIndex& index : list_->selectionModel()->selectedRows()) {
        // Skips any index past the end of leftovers_.
        if (index.row() < leftovers_.size())
            chosen.append(leftovers_[index.row()]);
    }
    return chosen;
}

void RecoveryListDialog::updateButtons()
{
    const qsizetype count = list_->selectionModel()->selectedRows().size();
    restore_->setEnabled(count == 1);
    discard_->setEnabled(count > 0);
}

}  // namespace vlt
