#pragma once

#include <QAbstractButton>

#include "MarkedWidgetAccessible.h"

namespace vlt {

// What screen readers are told of a button that opens a page outside the program
// (LinkAccessible::mark): a link, named by its text, that is pressed to follow it.
class LinkAccessible : public MarkedWidgetAccessible<LinkAccessible, QAbstractButton, QAccessible::Link> {
public:
    using MarkedWidgetAccessible::MarkedWidgetAccessible;

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    // The button's text as it reads, without its shortcut marks.
    std::optional<QString> shownName() const override;
};

}  // namespace vlt
