#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "TooltipPlacement.h"
#include "WidgetFollower.h"

class QWidget;

namespace vlt {

class TooltipBubble;

// Shows one widget's tooltip bubble while the pointer is over the widget. Lives as the widget's
// child; the bubble lives in the widget's window and goes with the controller.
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

    QWidget* element_;
    QString text_;
    TooltipPlacement placement_;
    QPointer<TooltipBubble> bubble_;
};

}  // namespace vlt
