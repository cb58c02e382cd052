#include "PanelShadowEffect.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <vector>

namespace vlt {

namespace {

// One pass of a running-sum box blur over the alpha of each row (or column) of the image.
void boxBlurAlpha(QImage& image, int radius, bool horizontal)
{
    if (radius <= 0)
        return;
    const int width = image.width();
    const int height = image.height();
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    std::vector<int> source(static_cast<size_t>(length));
    const int window = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        auto alphaAt = [&](int i) -> uchar& {
            const int x = horizontal ? i : line;
            const int y = horizontal ? line : i;
            return image.scanLine(y)[x];
        };
        for (int i = 0; i < length; ++i)
            source[static_cast<size_t>(i)] = alphaAt(i);
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < length) ? source[static_cast<size_t>(i)] : 0;
        for (int i = 0; i < length; ++i) {
            alphaAt(i) = static_cast<uchar>(sum / window);
            const int leaving = i - radius;
            const int entering = i + radius + 1;
            if (leaving >= 0)
                sum -= source[static_cast<size_t>(leaving)];
            if (entering < length)
                sum += source[static_cast<size_t>(entering)];
        }
    }
}

}  // namespace

PanelShadowEffect::PanelShadowEffect(QPointF offset, qreal blurRadius, const QColor& color, qreal cornerRadius,
                                     QObject* parent)
    : QGraphicsEffect(parent), offset_(offset), blurRadius_(blurRadius), color_(color), cornerRadius_(cornerRadius)
{
}

QRectF PanelShadowEffect::boundingRectFor(const QRectF& sourceRect) const
{
    const qreal spread = std::ceil(blurRadius_);
    return sourceRect.united(sourceRect.translated(offset_).adjusted(-spread, -spread, spread, spread));
}

void PanelShadowEffect::draw(QPainter* painter)
{
    const QRectF box = sourceBoundingRect(Qt::LogicalCoordinates);
    if (box.isEmpty() || color_.alpha() == 0) {
        drawSource(painter);
        return;
    }
    // A blur of radius r reads like a Gaussian of deviation r/2: three box passes of about that width.
    const int spread = static_cast<int>(std::ceil(blurRadius_));
    const int passRadius = std::max(0, static_cast<int>(std::lround(blurRadius_ / 2.0)));
    const QRectF shadowBox = box.translated(offset_);
    const QRect area = shadowBox.adjusted(-spread, -spread, spread, spread).toAlignedRect();

    QImage mask(area.size(), QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.setPen(Qt::NoPen);
        maskPainter.setBrush(Qt::black);
        maskPainter.drawRoundedRect(shadowBox.translated(-area.topLeft()), cornerRadius_, cornerRadius_);
    }
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurAlpha(mask, passRadius, true);
        boxBlurAlpha(mask, passRadius, false);
    }
    QImage shadow(area.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        QPainter shadowPainter(&shadow);
        shadowPainter.drawImage(0, 0, mask);
        shadowPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        shadowPainter.fillRect(shadow.rect(), color_);
    }

    painter->save();
    QPainterPath outside;
    outside.addRect(QRectF(area).united(box));
    QPainterPath panel;
    panel.addRoundedRect(box, cornerRadius_, cornerRadius_);
    painter->setClipPath(outside.subtracted(panel), Qt::IntersectClip);
    painter->drawImage(area.topLeft(), shadow);
    painter->restore();
    drawSource(painter);
}

}  // namespace vlt
