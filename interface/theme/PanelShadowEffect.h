#pragma once

#include <QColor>
#include <QGraphicsEffect>
#include <QPointF>

namespace vlt {

// A soft shadow cast by a panel's rounded box. Unlike QGraphicsDropShadowEffect it is drawn only
// outside the box, so a translucent panel shows what lies behind it and not its own shadow.
class PanelShadowEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    PanelShadowEffect(QPointF offset, qreal blurRadius, const QColor& color, qreal cornerRadius,
                      QObject* parent = nullptr);

    QRectF boundingRectFor(const QRectF& sourceRect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    QPointF offset_;
    qreal blurRadius_;
    QColor color_;
    qreal cornerRadius_;
};

}  // namespace vlt
