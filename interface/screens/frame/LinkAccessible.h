#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

namespace vlt {

// What screen readers are told of a button that opens a page outside the program: a link,
// named by its text, that is pressed to follow it.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(QAbstractButton* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // Makes `button` a link for screen readers.
    static void mark(QAbstractButton* button);

private:
    QAbstractButton* button() const;
};

}  // namespace vlt
