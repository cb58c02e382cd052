#include "ShadowPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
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
    // Straight into the pixels: scanLine() checks for sharing on every call.
    uchar* const pixels = image.bits();
    const qsizetype rowBytes = image.bytesPerLine();
    const qsizetype along = horizontal ? 1 : rowBytes;
    const qsizetype across = horizontal ? rowBytes : 1;
    std::vector<int> source(static_cast<size_t>(length));
    const int window = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        uchar* const first = pixels + line * across;
        for (int i = 0; i < length; ++i)
            source[static_cast<size_t>(i)] = first[i * along];
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < length) ? source[static_cast<size_t>(i)] : 0;
        for (int i = 0; i < length; ++i) {
            first[i * along] = static_cast<uchar>(sum / window);
            const int leaving = i - radius;
            const int entering = i + radius + 1;
            if (leaving >= 0)
                sum -= source[static_cast<size_t>(leaving)];
            if (entering < length)
                sum += source[static_cast<size_t>(entering)];
        }
    }
}

// A blur of radius r reads like a Gaussian of deviation r/2: three box passes of about that width.
int passRadius(qreal blurRadius, qreal ratio)
{
    return std::max(0, static_cast<int>(std::lround(blurRadius / 2.0 * ratio)));
}

}  // namespace

QRect shadowReach(QSize panelSize, const ShadowLook& look)
{
    // A blur of radius r reaches about r beyond the box it blurs.
    const qreal spread = std::ceil(look.blurRadius);
    const QRectF box(QPointF(0, 0), panelSize);
    const QRect reach = box.translated(look.offset).adjusted(-spread, -spread, spread, spread).toAlignedRect();
    return reach.united(box.toAlignedRect());
}

int shadowModelSide(const ShadowLook& look)
{
    // Beyond the rounded corner and the blur's full reach (three passes), shifted by the offset.
    const int k = static_cast<int>(std::ceil(look.cornerRadius)) + static_cast<int>(std::ceil(1.5 * look.blurRadius)) +
                  static_cast<int>(std::ceil(std::max(std::abs(look.offset.x()), std::abs(look.offset.y())))) + 2;
    return 2 * k + 1;
}

QImage shadowPicture(QSize panelSize, const ShadowLook& look, qreal ratio)
{
    // Everything below is in the panel's own coordinates, moved so that the shadow's
    // top-left corner is at the origin.
    const QRectF box(QPointF(0, 0), panelSize);
    const QRect reach = shadowReach(panelSize, look);
    const QPoint origin = reach.topLeft();
    const qreal spread = std::ceil(look.blurRadius);
    const QRectF shadowBox = box.translated(look.offset);
    const QRect area = shadowBox.adjusted(-spread, -spread, spread, spread).toAlignedRect();
    const int radius = passRadius(look.blurRadius, ratio);

    QImage mask(area.size() * ratio, QImage::Format_Alpha8);
    mask.setDevicePixelRatio(ratio);
    mask.fill(0);
    {
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.setPen(Qt::NoPen);
        maskPainter.setBrush(Qt::black);
        maskPainter.drawRoundedRect(shadowBox.translated(-area.topLeft()), look.cornerRadius, look.cornerRadius);
    }
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurAlpha(mask, radius, true);
        boxBlurAlpha(mask, radius, false);
    }
    QImage shadow(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(ratio);
    shadow.fill(Qt::transparent);
    {
        QPainter shadowPainter(&shadow);
        shadowPainter.drawImage(0, 0, mask);
        shadowPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        shadowPainter.fillRect(QRectF(QPointF(0, 0), area.size()), look.color);
    }

    QImage picture(reach.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.translate(-origin);
    QPainterPath outside;
    outside.addRect(QRectF(area).united(box));
    QPainterPath panelBox;
    panelBox.addRoundedRect(box, look.cornerRadius, look.cornerRadius);
    painter.setClipPath(outside.subtracted(panelBox));
    painter.drawImage(area.topLeft(), shadow);
    painter.end();
    return picture;
}

}  // namespace vlt
