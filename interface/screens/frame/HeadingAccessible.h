#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace vlt {

// What screen readers are told of a screen's title: a heading, named by its text.
class HeadingAccessible : public QAccessibleWidget {
public:
    explicit HeadingAccessible(QLabel* label);

    QString text(QAccessible::Text t) const override;

    // Makes `label` a heading for screen readers.
    static void mark(QLabel* label);
};

}  // namespace vlt
