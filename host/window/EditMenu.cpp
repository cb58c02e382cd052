/*
 * Drives the Edit menu. Each item acts on the focused text field if there is one, otherwise on the
 * nearest EditActionTarget among the focused widget and its ancestors, and Undo and Redo fall back
 * to the document's undo group. refresh works out every item's enabled state and the Undo and Redo
 * labels by the same precedence. It runs when the menu opens, on focus, clipboard and history
 * changes, and on edits or selection changes in the watched field, which follow re-targets on each
 * focus change. run dispatches an item by that precedence and then refreshes.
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

#include "EditActionTarget.h"

namespace vlt {

namespace {

// The text field the focused widget edits with, if any: the widget itself, or the line edit
// that a number field or an editable select types into.
QLineEdit* lineEditOf(QWidget* focused)
{
    // Checked in this order: a plain line edit, then an editable combo box (a non-editable one
    // gives none), then a spin box.
    if (auto* line = qobject_cast<QLineEdit*>(focused))
        return line;
    if (auto* combo = qobject_cast<QComboBox*>(focused))
        return combo->isEditable() ? combo->lineEdit() : nullptr;
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(focused))
        return spin->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    return nullptr;
}

// The part around `focused` that answers the Edit menu itself, if any.
EditActionTarget* editTargetOf(QWidget* focused)
{
    // The focused widget itself counts; the nearest match wins.
    for (QWidget* widget = focused; widget; widget = widget->parentWidget()) {
        if (auto* target = dynamic_cast<EditActionTarget*>(widget))
            return target;
    }
    return nullptr;
}

std::optional<EditActionTarget::Action> targetActionOf(EditMenu::Item item)
{
    switch (item) {
    case EditMenu::Item::Cut: return EditActionTarget::Action::Cut;
    case EditMenu::Item::Copy: return EditActionTarget::Action::Copy;
    case EditMenu::Item::Paste: return EditActionTarget::Action::Paste;
    case EditMenu::Item::SelectAll: return EditActionTarget::Action::SelectAll;
    case EditMenu::Item::Duplicate: return EditActionTarget::Action::Duplicate;
    case EditMenu::Item::Import: return EditActionTarget::Action::Import;
    // Undo and Redo have no target action: outside a text field they go to the document history
    // instead.
    case EditMenu::Item::Undo:
    case EditMenu::Item::Redo: break;
    }
    return std::nullopt;
}

bool clipboardHasText()
{
    // mimeData may be null, which counts as no text.
    const QMimeData* data = QApplication::clipboard()->mimeData();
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
    // Only Normal echo counts as copyable, so a password-style field never enables Cut or Copy.
    // Select All depends only on the field having text, even when it is read-only.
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
    // Paste relies on the edit's own canPaste, which decides whether the clipboard holds something
    // it accepts.
    const bool selected = edit.textCursor().hasSelection();
    return {writable && edit.document()->isUndoAvailable(),
            writable && edit.document()->isRedoAvailable(),
            writable && selected,
            selected,
            writable && edit.canPaste(),
            !edit.document()->isEmpty()};
}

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
    // Never reached in practice: run sends these two items only to a target.
    case EditMenu::Item::Duplicate:
    case EditMenu::Item::Import: break;
    }
}

}  // namespace

// Parented to the menu, so it is destroyed along with the menu.
EditMenu::EditMenu(QMenu& menu, QUndoGroup& documentHistory) : QObject(&menu), documentHistory_(documentHistory)
{
    undo_ = addItem(menu, QStringLiteral("Undo"), QKeySequence::Undo, Item::Undo);
    redo_ = addItem(menu, QStringLiteral("Redo"), QKeySequence::Redo, Item::Redo);
    menu.addSeparator();
    cut_ = addItem(menu, QStringLiteral("Cut"), QKeySequence::Cut, Item::Cut);
    copy_ = addItem(menu, QStringLiteral("Copy"), QKeySequence::Copy, Item::Copy);
    paste_ = addItem(menu, QStringLiteral("Paste"), QKeySequence::Paste, Item::Paste);
    selectAll_ = addItem(menu, QStringLiteral("Select All"), QKeySequence::SelectAll, Item::SelectAll);
    menu.addSeparator();
    duplicate_ =
        addItem(menu, QStringLiteral("Duplicate Package"), QKeySequence(Qt::CTRL | Qt::Key_D), Item::Duplicate);
    // An empty key sequence leaves this item without a shortcut.
    import_ = addItem(menu, QStringLiteral("Import Packages…"), QKeySequence(), Item::Import);

    // Refreshed on opening, so the states are current even if no other signal has fired.
    connect(&menu, &QMenu::aboutToShow, this, &EditMenu::refresh);
    // focusChanged passes the old and the new focus widget; only the new one matters here.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &EditMenu::refresh);
    connect(&documentHistory_, &QUndoGroup::canUndoChanged, this, &EditMenu::refresh);
    connect(&documentHistory_, &QUndoGroup::canRedoChanged, this, &EditMenu::refresh);
    connect(&documentHistory_, &QUndoGroup::undoTextChanged, this, &EditMenu::refresh);
    connect(&documentHistory_, &QUndoGroup::redoTextChanged, this, &EditMenu::refresh);
    connect(&documentHistory_, &QUndoGroup::activeStackChanged, this, &EditMenu::refresh);
    // Starts by following whatever has the focus when the menu is built.
    follow(QApplication::focusWidget());
}

QAction* EditMenu::addItem(QMenu& menu, const QString& text, const QKeySequence& key, Item item)
{
    QAction* action = menu.addAction(text);
    action->setShortcut(key);
    connect(action, &QAction::triggered, this, [this, item] { run(item); });
    return action;
}

void EditMenu::follow(QWidget* focused)
{
    // The enabled states follow the focused field's text and selection as they change.
    if (watched_)
        watched_->disconnect(this);
    // disconnect(this) drops every connection from the old field to this object, so a field that
    // has lost the focus no longer triggers a refresh.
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
    // Refreshed at once, because the new focus may change every item.
    refresh();
}

void EditMenu::refresh()
{
    QWidget* focused = QApplication::focusWidget();
    // With no active stack, Undo and Redo outside a field stay disabled and keep their plain
    // labels.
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
    EditActionTarget* target = editTargetOf(focused);
    const auto targetCan = [target](EditActionTarget::Action action) {
        return target && target->canRunEditAction(action);
    };
    // Inside a text field, the field alone decides Undo through Select All; the history and the
    // target are not consulted for them.
    if (field) {
        can = *field;
    } else {
        can.undo = historyShown && documentHistory_.canUndo();
        can.redo = historyShown && documentHistory_.canRedo();
        can.cut = targetCan(EditActionTarget::Action::Cut);
        can.copy = targetCan(EditActionTarget::Action::Copy);
        // A target's Paste also needs text on the clipboard, since only text is handed to it.
        can.paste = targetCan(EditActionTarget::Action::Paste) && clipboardHasText();
        can.selectAll = targetCan(EditActionTarget::Action::SelectAll);
    }
    // Duplicate and Import depend only on the target, even while a text field has the focus.
    duplicate_->setEnabled(targetCan(EditActionTarget::Action::Duplicate));
    import_->setEnabled(targetCan(EditActionTarget::Action::Import));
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
    // With undo text "Rename package" the item reads "Undo Rename package"; an empty text leaves
    // plain "Undo".
    undo_->setText(undoName.isEmpty() ? QStringLiteral("Undo") : QStringLiteral("Undo %1").arg(undoName));
    redo_->setText(redoName.isEmpty() ? QStringLiteral("Redo") : QStringLiteral("Redo %1").arg(redoName));
}

void EditMenu::run(Item item)
{
    QWidget* focused = QApplication::focusWidget();
    // Duplicate and Import skip the field branches even when a text field has the focus.
    const bool targetsOnly = item == Item::Duplicate || item == Item::Import;
    if (QLineEdit* line = targetsOnly ? nullptr : lineEditOf(focused)) {
        runOn(*line, item);
    } else if (auto* text = targetsOnly ? nullptr : qobject_cast<QTextEdit*>(focused)) {
        runOn(*text, item);
    } else if (auto* plain = targetsOnly ? nullptr : qobject_cast<QPlainTextEdit*>(focused)) {
        runOn(*plain, item);
    } else if (const std::optional<EditActionTarget::Action> action = targetActionOf(item);
               action && editTargetOf(focused)) {
        // The clipboard stays on this side: the part is handed its text and hands back its own.
        QClipboard* clipboard = QApplication::clipboard();
        // Only Paste passes the clipboard's text; every other action gets an empty string.
        const QString pasted = *action == EditActionTarget::Action::Paste ? clipboard->text() : QString();
        // A returned text replaces the clipboard's content; nullopt leaves the clipboard as it
        // was.
        if (const std::optional<QString> copied = editTargetOf(focused)->runEditAction(*action, pasted))
            clipboard->setText(*copied);
    } else if (documentHistory_.activeStack()) {
        // Reached only with no field and no target for the item, so only Undo and Redo act here;
        // any other item does nothing.
        if (item == Item::Undo)
            documentHistory_.undo();
        else if (item == Item::Redo)
            documentHistory_.redo();
    }
    // Refreshed after every run, because running an item can change what the others can do.
    refresh();
}

}  // namespace vlt
