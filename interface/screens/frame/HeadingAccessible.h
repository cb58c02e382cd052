#pragma once

#include <QLabel>

#include "MarkedWidgetAccessible.h"

namespace vlt {

// What screen readers are told of a screen's title (HeadingAccessible::mark): a heading, named
// by its text.
class HeadingAccessible : public MarkedWidgetAccessible<HeadingAccessible, QLabel, QAccessible::Heading> {
public:
    using MarkedWidgetAccessible::MarkedWidgetAccessible;

private:
    std::optional<QString> shownName() const override { return plainLabelText(marked()); }
};

}  // namespace vlt
