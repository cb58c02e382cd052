#pragma once

#include <QAccessibleWidget>

namespace vlt {

class SelectField;

// What screen readers are told of a SelectField: a combo box named by its accessible name
// (else by the label it is the buddy of), never by its choice, which is its value; its list
// of options is its one child, and it can be opened as a menu.
class SelectFieldAccessible : public QAccessibleWidget {
public:
    explicit SelectFieldAccessible(SelectField* select);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    SelectField* select() const;
};

}  // namespace vlt
