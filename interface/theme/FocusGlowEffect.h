#pragma once

#include <QGraphicsEffect>

namespace vlt {

// The glow around a focused field: a ring of translucent blue 0.15 rem wide, drawn outside the
// field's border, that fades in and out with its strength (0 to 1).
class FocusGlowEffect : public QGraphicsEffect {
    Q_OBJECT
    Q_PROPERTY(qreal strength READ strength WRITE setStrength)
public:
    FocusGlowEffect(qreal cornerRadius, QObject* parent = nullptr);

    qreal strength() const { return strength_; }
    void setStrength(qreal strength);

    // Fades towards shown (1) or hidden (0).
    void fadeTo(qreal strength, int durationMs);

    QRectF boundingRectFor(const QRectF& sourceRect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    qreal cornerRadius_;
    qreal strength_ = 0;
};

}  // namespace vlt
