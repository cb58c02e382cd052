/*
 * Stacks two fields or sets them side by side, following the width of their box; an event filter
 * on the box calls refresh on each resize.
 */
#include "TwoFieldRow.h"

#include <QBoxLayout>
#include <QEvent>
#include <QWidget>

namespace vlt {

TwoFieldRow::TwoFieldRow(QWidget* box, QBoxLayout* layout, QWidget* first, QWidget* second)
    : QObject(box), box_(box), layout_(layout), first_(first), second_(second)
{
    box_->installEventFilter(this);
}

void TwoFieldRow::refresh()
{
    const QMargins margins = layout_->contentsMargins();
    // Fields asking 120 and 150 px, with 6 px spacing and 10 px margins on each side, need 296 px,
    // so a 290 px box stacks them.
    const int needed = first_->sizeHint().width() + second_->sizeHint().width() + layout_->spacing() + margins.left() +
                       margins.right();
    const auto direction = box_->width() < needed ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    if (layout_->direction() != direction)
        layout_->setDirection(direction);
}

bool TwoFieldRow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box_ && event->type() == QEvent::Resize)
        refresh();
    return QObject::eventFilter(watched, event);
}

}  // namespace vlt
