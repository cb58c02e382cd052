/*
 * Drives an Edit menu's six items from whatever has focus. When a line, text or plain text field
 * is focused, the item runs on that field directly; otherwise undo and redo go to the document's
 * active undo stack. refresh recomputes the enabled states and the undo and redo labels. It runs
 * when the menu is shown, when focus or the clipboard changes, when the history changes, and when
 * the watched field's text or selection changes. follow keeps one field's signals connected at a
 * time.
 */
#include "EditMenu.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QUndoGroup>
#include <QUndoStack>
#include <optional>

namespace vlt {

namespace {

// The text field the focused widget edits with, if any: the widget itself, or the line edit
// that a number field or an editable select types into.
QLineEdit* lineEditOf(QWidget* focused)
{
    if (auto* line = qobject_cast<QLineEdit*>(focused))
        return line;
    if (auto* combo = qobject_cast<QComboBox*>(focused))
        return combo->isEditable() ? combo->lineEdit() : nullptr;
    // A spin box types into an inner line edit that is its direct child; if none is found, the
    // result is nullptr.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(focused))
        return spin->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    return nullptr;
}

bool clipboardHasText()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // The clipboard may offer no data at all, and that counts as nothing to paste.
    return data && data->hasText();
}

// Which items can act on a field.
struct Abilities {
    bool undo = false;
    bool redo = false;
    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool selectAll = false;
};

Abilities abilitiesOf(const QLineEdit& line)
{
    const bool writable = !line.isReadOnly();
    // A field that hides its text, in any echo mode but Normal, allows neither cut nor copy.
    const bool copyable = line.hasSelectedText() && line.echoMode() == QLineEdit::Normal;
    return {writable && line.isUndoAvailable(),
            writable && line.isRedoAvailable(),
            writable && copyable,
            copyable,
            writable && clipboardHasText(),
            !line.text().isEmpty()};
}

// A rich or a plain text edit: both offer the same operations under the same names.
template <typename TextEdit>
Abilities abilitiesOf(const TextEdit& edit)
{
    const bool writable = !edit.isReadOnly();
    const bool selected = edit.textCursor().hasSelection();
    return {writable && edit.document()->isUndoAvailable(),
            writable && edit.document()->isRedoAvailable(),
            writable && selected,
            selected,
            writable && edit.canPaste(),
            !edit.document()->isEmpty()};
}

// One switch serves every field type, since each offers the six operations under the same names.
template <typename Field>
void runOn(Field& field, EditMenu::Item item)
{
    switch (item) {
    case EditMenu::Item::Undo: field.undo(); break;
    case EditMenu::Item::Redo: field.redo(); break;
    case EditMenu::Item::Cut: field.cut(); break;
    case EditMenu::Item::Copy: field.copy(); break;
    case EditMenu::Item::Paste: field.paste(); break;
    case EditMenu::Item::SelectAll: field.selectAll(); break;
    }
}

}  // namespace

// Parented to the menu, so this object and its connections go away when the menu does.
EditMenu::EditMenu(QMenu& menu, QUndoGroup& documentHistory) : QObject(&menu), documentHistory_(documentHistory)
{
    undo_ = addItem(menu, tr("Undo"), QKeySequence::Undo, Item::Undo);
    redo_ = addItem(menu, tr("Redo"), QKeySequence::Redo, Item::Redo);
    menu.addSeparator();
    cut_ = addItem(menu, tr("Cut"), QKeySequence::Cut, Item::Cut);
    copy_ = addItem(menu, tr("Copy"), QKeySequence::Copy, Item::Copy);
    paste_ = addItem(menu, tr("Paste"), QKeySequence::Paste, Item::Paste);
    selectAll_ = addItem(menu, tr("Select All"), QKeySequence::SelectAll, Item::SelectAll);

    connect(&menu, &QMenu::aboutToShow, this, &EditMenu::refresh);
    // When focus moves to another widget, the watched field moves with it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &EditMenu::refresh);
    connect(&documentHistory_, &QUndoGroup::canUndoChanged, this, &EditMenu::refresh);
    connect(&documentHistory_, &QUndoGroup::canRedoChanged, this, &EditMenu::refresh);
    connect(&documentHistory_, &QUndoGroup::undoTextChanged, this, &EditMenu::refresh);
    connect(&documentHistory_, &QUndoGroup::redoTextChanged, this, &EditMenu::refresh);
    connect(&documentHistory_, &QUndoGroup::activeStackChanged, this, &EditMenu::refresh);
    // Picks up the field that is already focused, since no focus change has been seen yet.
    follow(QApplication::focusWidget());
}

QAction* EditMenu::addItem(QMenu& menu, const QString& text, QKeySequence::StandardKey key, Item item)
{
    QAction* action = menu.addAction(text);
    action->setShortcut(key);
    // Each action remembers its item, so a single run method serves all six.
    connect(action, &QAction::triggered, this, [this, item] { run(item); });
    return action;
}

void EditMenu::follow(QWidget* focused)
{
    // The enabled states follow the focused field's text and selection as they change.
    if (watched_)
        watched_->disconnect(this);
    watched_ = nullptr;
    if (QLineEdit* line = lineEditOf(focused)) {
        watched_ = line;
        connect(line, &QLineEdit::textChanged, this, &EditMenu::refresh);
        connect(line, &QLineEdit::selectionChanged, this, &EditMenu::refresh);
    } else if (auto* text = qobject_cast<QTextEdit*>(focused)) {
        watched_ = text;
        connect(text, &QTextEdit::textChanged, this, &EditMenu::refresh);
        connect(text, &QTextEdit::selectionChanged, this, &EditMenu::refresh);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focused)) {
        watched_ = plain;
        connect(plain, &QPlainTextEdit::textChanged, this, &EditMenu::refresh);
        connect(plain, &QPlainTextEdit::selectionChanged, this, &EditMenu::refresh);
    }
    refresh();
}

void EditMenu::refresh()
{
    QWidget* focused = QApplication::focusWidget();
    // Without an active undo stack the document history offers nothing, so undo and redo stay off
    // outside text fields.
    const bool historyShown = documentHistory_.activeStack() != nullptr;
    std::optional<Abilities> field;
    if (QLineEdit* line = lineEditOf(focused))
        field = abilitiesOf(*line);
    else if (auto* text = qobject_cast<QTextEdit*>(focused))
        field = abilitiesOf(*text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(focused))
        field = abilitiesOf(*plain);
    const bool inTextField = field.has_value();
    Abilities can;
    if (field) {
        can = *field;
    } else {
        can.undo = historyShown && documentHistory_.canUndo();
        can.redo = historyShown && documentHistory_.canRedo();
    }
    undo_->setEnabled(can.undo);
    redo_->setEnabled(can.redo);
    cut_->setEnabled(can.cut);
    copy_->setEnabled(can.copy);
    paste_->setEnabled(can.paste);
    selectAll_->setEnabled(can.selectAll);

    // Outside a text field the two items name the change they undo or redo.
    const bool namesChange = !inTextField && historyShown;
    const QString undoName = namesChange ? documentHistory_.undoText() : QString();
    const QString redoName = namesChange ? documentHistory_.redoText() : QString();
    // For example, an undo text of "Rename" gives "Undo Rename", while an empty one leaves the
    // plain label.
    undo_->setText(undoName.isEmpty() ? tr("Undo") : tr("Undo %1").arg(undoName));
    redo_->setText(redoName.isEmpty() ? tr("Redo") : tr("Redo %1").arg(redoName));
}

void EditMenu::run(Item item)
{
    QWidget* focused = QApplication::focusWidget();
    if (QLineEdit* line = lineEditOf(focused)) {
        runOn(*line, item);
    } else if (auto* text = qobject_cast<QTextEdit*>(focused)) {
        runOn(*text, item);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focused)) {
        runOn(*plain, item);
    } else if (documentHistory_.activeStack()) {
        if (item == Item::Undo)
            documentHistory_.undo();
        else if (item == Item::Redo)
            documentHistory_.redo();
    }
    // Refreshes at once, since running an item can change what the other items may do.
    refresh();
}

}  // namespace vlt
