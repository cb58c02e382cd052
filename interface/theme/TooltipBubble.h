#pragma once

#include <QPointer>
#include <QWidget>

#include "TooltipGeometry.h"

class QGraphicsOpacityEffect;
class QPropertyAnimation;

namespace vlt {

// The bubble and arrow of one tooltip, drawn over the rest of its window. It takes no pointer
// input and fades in and out.
class TooltipBubble : public QWidget {
    Q_OBJECT
public:
    explicit TooltipBubble(QWidget* window);

    void setText(const QString& text);
    const QString& text() const { return text_; }

    // Places bubble and arrow for an element's rectangle in the window's coordinates.
    void place(const QRect& element, TooltipPlacement placement);
    const TooltipGeometry& geometryInWindow() const { return geometry_; }

    void fadeIn();
    void fadeOut();
    // Shown at once, for pictures of the look.
    void showNow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fadeTo(qreal opacity);

    QString text_;
    TooltipGeometry geometry_;
    QGraphicsOpacityEffect* opacity_;
    QPropertyAnimation* fade_;
};

}  // namespace vlt
