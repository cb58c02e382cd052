/*
 * Puts a line edit and a count label in one row, passes on the edit's text changes, and turns some
 * bare keys pressed in the edit into close or down requests that the edit never handles itself.
 */
#include "FindField.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace vlt {

FindField::FindField(QWidget* parent) : QWidget(parent), edit_(new QLineEdit(this)), count_(new QLabel(this))
{
    setObjectName(QStringLiteral("packageFind"));
    edit_->setObjectName(QStringLiteral("packageFindText"));
    edit_->setPlaceholderText(QStringLiteral("Find packages by name"));
    edit_->setAccessibleName(QStringLiteral("Find packages"));
    edit_->setClearButtonEnabled(false);
    edit_->installEventFilter(this);
    count_->setObjectName(QStringLiteral("packageFindCount"));
    count_->setTextFormat(Qt::PlainText);
    // Focus given to the whole field goes to the edit, so the owner can focus it without reaching
    // inside.
    setFocusProxy(edit_);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // The edit takes all spare width, and the count keeps only the width its text needs.
    row->addWidget(edit_, 1);
    row->addWidget(count_, 0);
    connect(edit_, &QLineEdit::textChanged, this, &FindField::textChanged);
}

QString FindField::text() const
{
    return edit_->text();
}

void FindField::clearText()
{
    edit_->clear();
}

void FindField::selectText()
{
    edit_->selectAll();
}

QString FindField::countText() const
{
    return count_->text();
}

void FindField::showCount(qsizetype shown, qsizetype total)
{
    // For example, showCount(12, 340) shows "12 of 340 packages".
    count_->setText(QStringLiteral("%1 of %2 packages").arg(shown).arg(total));
    // Screen readers hear the count with the field.
    edit_->setAccessibleDescription(count_->text());
}

bool FindField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only keys pressed with no modifier or from the keypad count, so keypad Enter works while
        // Shift+Down still reaches the edit.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            switch (key->key()) {
            // Returning true swallows the key, so the edit never acts on it as well.
            case Qt::Key_Escape: emit closeRequested(); return true;
            case Qt::Key_Down:
            case Qt::Key_Return:
            case Qt::Key_Enter: emit downRequested(); return true;
            default: break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace vlt
