/*
 * A graphics effect that paints a translucent rounded ring just outside its source, then the
 * source itself. The ring's alpha scales with strength_, which fadeTo animates through the
 * `strength` property with one child animation that is reused. The bounding rect is widened so the
 * ring is not clipped.
 */
#include "FocusGlowEffect.h"

#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>

#include "Palette.h"
#include "ThemeMetrics.h"

namespace vlt {

namespace {
constexpr qreal kGlowWidth = 0.15 * REM_PX;
}

FocusGlowEffect::FocusGlowEffect(qreal cornerRadius, QObject* parent)
    : QGraphicsEffect(parent), cornerRadius_(cornerRadius)
{
}

void FocusGlowEffect::setStrength(qreal strength)
{
    strength_ = std::clamp(strength, 0.0, 1.0);
    update();
}

void FocusGlowEffect::fadeTo(qreal strength, int durationMs)
{
    // Reusing the one child animation stops any earlier fade before the new one starts from the
    // current strength.
    auto* animation = findChild<QPropertyAnimation*>();
    if (!animation)
        animation = new QPropertyAnimation(this, "strength", this);
    animation->stop();
    if (durationMs <= 0) {
        setStrength(strength);
        return;
    }
    animation->setDuration(durationMs);
    animation->setStartValue(strength_);
    animation->setEndValue(strength);
    animation->start();
}

QRectF FocusGlowEffect::boundingRectFor(const QRectF& sourceRect) const
{
    // Rounded up to whole pixels so the grown rect covers the ring's full width.
    const qreal grow = std::ceil(kGlowWidth);
    return sourceRect.adjusted(-grow, -grow, grow, grow);
}

void FocusGlowEffect::draw(QPainter* painter)
{
    if (strength_ > 0) {
        const QRectF inner = sourceBoundingRect(Qt::LogicalCoordinates);
        QPainterPath ring;
        // The outer corner radius grows by the ring's width, so the ring stays as wide around the
        // corners as along the edges.
        ring.addRoundedRect(inner.adjusted(-kGlowWidth, -kGlowWidth, kGlowWidth, kGlowWidth),
                            cornerRadius_ + kGlowWidth, cornerRadius_ + kGlowWidth);
        QPainterPath hole;
        hole.addRoundedRect(inner, cornerRadius_, cornerRadius_);
        QColor glow = palette::FOCUS_GLOW;
        glow.setAlphaF(glow.alphaF() * strength_);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillPath(ring.subtracted(hole), glow);
        painter->restore();
    }
    drawSource(painter);
}

}  // namespace vlt
