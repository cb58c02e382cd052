#pragma once

#include <QPointer>
#include <QWidget>

#include "TooltipGeometry.h"

class QPainter;
class QVariantAnimation;

namespace vlt {

// The bubble and arrow of one tooltip, drawn over the rest of its window. It takes no pointer
// input and fades in and out (a QVariantAnimation of the opacity it paints itself at).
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
    // The opacity it is painted at, from 0 to 1.
    qreal opacity() const { return opacity_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fadeTo(qreal opacity);
    void setOpacity(qreal opacity);
    void paintBubble(QPainter& painter) const;

    QString text_;
    TooltipGeometry geometry_;
    qreal opacity_ = 0.0;
    QVariantAnimation* fade_;
};

}  // namespace vlt
