#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include "TooltipPlacement.h"
#include "WidgetFollower.h"

class QWidget;

namespace vlt {

class TooltipBubble;

// Shows one widget's tooltip bubble while the pointer is over the widget. Lives as the widget's
// child; the bubble lives in the widget's window and goes with the controller. While the bubble
// shows, a move of the widget or of anything that holds it (a page scrolled by the wheel, a
// layout) that takes the widget from under the pointer sends the bubble away at once.
class TooltipController : public QObject {
    Q_OBJECT
public:
    TooltipController(QWidget* element, const QString& text, TooltipPlacement placement);
    ~TooltipController() override;

    void setText(const QString& text, TooltipPlacement placement);
    const QString& text() const { return text_; }
    TooltipPlacement placement() const { return placement_; }

    // Shows the bubble at once, without waiting for the pointer (pictures, tests).
    void showNow();
    TooltipBubble* bubble() const { return bubble_; }

    static TooltipController* of(const QWidget* element);

private:
    TooltipBubble* ensureBubble();
    void place();
    void elementChanged(WidgetFollower::Change change);
    // Follows the moves of the element's holders while the bubble shows.
    void followHolders();
    void stopFollowingHolders();
    // Something moved: the bubble follows the element while it stays under the pointer.
    void elementMoved();
    bool underPointer() const;

    QWidget* element_;
    QString text_;
    TooltipPlacement placement_;
    QPointer<TooltipBubble> bubble_;
    QList<WidgetFollower*> holders_;
};

}  // namespace vlt
