/*
 * Lays out a counted single-line field in the widget itself. The line edit goes under the caption,
 * then an optional LengthBar, then a row with the counter at its right end. followLength runs on
 * every text change and keeps the bar, the counter text and its spoken name in step. The error
 * mark is cleared only when textEdited, which fires for user edits but not for setText, has been
 * seen before editingFinished.
 */
#include "CountedTextField.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

#include "CaptionedField.h"
#include "FlexLayout.h"
#include "LengthBar.h"
#include "SingleLineValidator.h"
#include "StyleClass.h"

namespace vlt {

CountedTextField::CountedTextField(const QString& caption, int limit, Bar bar, QWidget* parent)
    : QWidget(parent), limit_(limit)
{
    const CaptionedField field = CaptionedField::inside(this, caption);

    edit_ = new QLineEdit(this);
    // Typing and pasting stop at the limit, so the counter never shows more than the limit from
    // user input.
    edit_->setMaxLength(limit);
    edit_->setValidator(new SingleLineValidator(edit_));
    edit_->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    // Set from the start so style rules keyed on `fieldError` match the unmarked field too.
    edit_->setProperty("fieldError", false);

    counter_ = new QLabel(this);
    // Screen readers hear the counter with the field, as a second label of it.
    counter_->setBuddy(edit_);
    auto* counterRow = new QHBoxLayout;
    counterRow->setContentsMargins(0, 0, 0, 0);
    addTextLength(counterRow, counter_);

    field.place(edit_);
    QVBoxLayout* column = field.column();
    if (bar == Bar::Shown) {
        bar_ = new LengthBar(limit, this);
        column->addWidget(bar_);
    }
    column->addLayout(counterRow);

    connect(edit_, &QLineEdit::textChanged, this, &CountedTextField::followLength);
    connect(edit_, &QLineEdit::textEdited, this, [this] { editedSinceCommit_ = true; });
    connect(edit_, &QLineEdit::editingFinished, this, [this] {
        if (editedSinceCommit_) {
            editedSinceCommit_ = false;
            setMarked(false);
        }
    });
    connect(edit_, &QLineEdit::returnPressed, this, &CountedTextField::submitted);
    // Fills the counter before any edit, for example "0/30" for a limit of 30.
    followLength();
}

QString CountedTextField::text() const
{
    return edit_->text();
}

void CountedTextField::setText(const QString& text)
{
    edit_->setText(text);
}

void CountedTextField::setMarked(bool marked)
{
    // An unchanged mark returns early and skips the re-polish.
    if (marked == marked_)
        return;
    marked_ = marked;
    edit_->setProperty("fieldError", marked);
    // Style rules keyed on a dynamic property do not follow a change to it by themselves, hence
    // the re-polish.
    repolish(edit_);
}

void CountedTextField::followLength()
{
    // Counts UTF-16 code units, as setMaxLength does, so the two agree.
    const auto length = static_cast<int>(edit_->text().size());
    if (bar_)
        bar_->setLength(length);
    // Length 12 with limit 30 shows "12/30" and is spoken as "12 of 30 characters".
    counter_->setText(QStringLiteral("%1/%2").arg(length).arg(limit_));
    counter_->setAccessibleName(QStringLiteral("%1 of %2 characters").arg(length).arg(limit_));
}

}  // namespace vlt
