#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QUndoGroup;
class QWidget;

namespace vlt {

// The Edit menu. Each item acts on the focused text field through the field's own operation
// (a line edit, the line edit inside a number field or an editable select, a text edit);
// outside a text field, Undo and Redo act on the held mod's history while a screen that edits
// the mod has made its history the group's active one, and the other items do nothing.
// Around a part of a screen that edits more than text (an EditActionTarget: the editor's
// packages) the items act on it as it says, with the clipboard's text handed over here; its
// own items, Duplicate Package and Import Packages…, do nothing elsewhere.
// An item is enabled only where it can act. No key is ever sent on: a key sent to a widget
// passes the shortcut map again and would trigger the same item.
class EditMenu : public QObject {
    Q_OBJECT
public:
    enum class Item { Undo, Redo, Cut, Copy, Paste, SelectAll, Duplicate, Import };

    EditMenu(QMenu& menu, QUndoGroup& documentHistory);

    QAction* undoAction() const { return undo_; }
    QAction* redoAction() const { return redo_; }
    QAction* cutAction() const { return cut_; }
    QAction* copyAction() const { return copy_; }
    QAction* pasteAction() const { return paste_; }
    QAction* selectAllAction() const { return selectAll_; }
    QAction* duplicateAction() const { return duplicate_; }
    QAction* importAction() const { return import_; }

    // Brings every item's enabled state and text up to date with the focus.
    void refresh();

private:
    QAction* addItem(QMenu& menu, const QString& text, const QKeySequence& key, Item item);
    void run(Item item);
    void follow(QWidget* focused);

    QUndoGroup& documentHistory_;
    QPointer<QObject> watched_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* cut_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* paste_ = nullptr;
    QAction* selectAll_ = nullptr;
    QAction* duplicate_ = nullptr;
    QAction* import_ = nullptr;
};

}  // namespace vlt
