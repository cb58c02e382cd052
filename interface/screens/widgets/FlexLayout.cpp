/*
 * Helpers that put box layouts and size policies on widgets. installLayout creates the layout with
 * zero margins and spacing; the four makers only choose direction and centring. makeLabelLong
 * attaches a LongLabelKeeper, a child of the label that watches the label's parent for resizes.
 * makeButtonRow and addTextLength build on the same layouts with stretches.
 */
#include "FlexLayout.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QSizePolicy>

#include "StyleClass.h"

namespace vlt {

namespace {

constexpr int BUTTON_ROW_GAP = 14;
constexpr double LONG_LABEL_SHARE = 0.7;

template <typename Layout>
Layout* installLayout(QWidget* widget, bool centred)
{
    auto* layout = new Layout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (centred)
        layout->setAlignment(Qt::AlignCenter);
    return layout;
}

// Keeps a label's minimum width at a share of its parent's width as the parent resizes.
class LongLabelKeeper : public QObject {
public:
    // Owned by the label, so it goes with it, and makeLabelLong finds it as a direct child.
    explicit LongLabelKeeper(QLabel* label) : QObject(label), label_(label)
    {
        // A label with no parent widget yet is never watched. Only the parent it has at creation
        // is filtered.
        if (QWidget* parent = label->parentWidget()) {
            parent->installEventFilter(this);
            fit(parent);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The parent check ignores resizes of a former parent after reparenting.
        if (event->type() == QEvent::Resize && watched == label_->parentWidget())
            fit(label_->parentWidget());
        // Returns false, so the resize still reaches the parent.
        return false;
    }

private:
    void fit(QWidget* parent)
    {
        // Example: a contents width of 400 px gives a minimum of 280 px.
        const int width = static_cast<int>(parent->contentsRect().width() * LONG_LABEL_SHARE);
        // Setting only on change avoids a relayout on every resize.
        if (label_->minimumWidth() != width)
            label_->setMinimumWidth(width);
    }

    QLabel* label_;
};

}  // namespace

QHBoxLayout* makeRow(QWidget* widget)
{
    return installLayout<QHBoxLayout>(widget, false);
}

QVBoxLayout* makeColumn(QWidget* widget)
{
    return installLayout<QVBoxLayout>(widget, false);
}

QHBoxLayout* makeRowCenter(QWidget* widget)
{
    return installLayout<QHBoxLayout>(widget, true);
}

QVBoxLayout* makeColumnCenter(QWidget* widget)
{
    return installLayout<QVBoxLayout>(widget, true);
}

void setFlexFill(QWidget* widget)
{
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    policy.setHorizontalStretch(1);
    policy.setVerticalStretch(1);
    widget->setSizePolicy(policy);
}

void makeLabelLong(QLabel* label)
{
    // The direct-child lookup keeps repeated calls from adding a second keeper.
    if (!label->findChild<LongLabelKeeper*>(QString(), Qt::FindDirectChildrenOnly))
        new LongLabelKeeper(label);
}

QHBoxLayout* makeButtonRow(QWidget* widget, QWidget* leftButton, QWidget* rightButton)
{
    auto* layout = installLayout<QHBoxLayout>(widget, false);
    layout->setContentsMargins(0, BUTTON_ROW_GAP, 0, 0);
    if (leftButton)
        layout->addWidget(leftButton);
    // The stretch pushes the two buttons to opposite ends; a null button is skipped, so a lone
    // button keeps its side.
    layout->addStretch(1);
    if (rightButton)
        layout->addWidget(rightButton);
    return layout;
}

void addTextLength(QBoxLayout* row, QLabel* counter)
{
    addStyleClass(counter, styles::TEXT_LENGTH);
    counter->setTextFormat(Qt::PlainText);
    // The stretch before the counter pushes it to the far end of the row.
    row->addStretch(1);
    row->addWidget(counter, 0, Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace vlt
