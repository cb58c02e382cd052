#pragma once

#include <QAccessibleWidget>

namespace vlt {

class SelectField;

// What screen readers are told of a SelectField: a combo box named by its accessible name
// (else by the label it is the buddy of), never by its choice, which is its value and its text;
// its list of options is its one child, and it can be opened as a menu.
class SelectFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit SelectFieldAccessible(SelectField* select);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // The choice as read-only text.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    SelectField* select() const;
};

}  // namespace vlt
