/*
 * Draws a blurred, tinted shadow of a widget's rounded box, offset from it, and then paints the
 * widget on top. draw() gets the shadow image from blurredShadow(), which paints the rounded box
 * into an alpha mask, blurs it with three horizontal and vertical boxBlurAlpha() passes, and tints
 * it. Finished images go into a small hash shared by every instance, keyed on everything that
 * shapes their pixels, and the hash is emptied when it reaches its limit. The shadow is clipped
 * away from the panel's own rounded box before the source is drawn. boundingRectFor() widens the
 * effect's area so the blurred fringe is not cut off.
 */
#include "PanelShadowEffect.h"

#include <QHash>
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
    // A zero or negative radius leaves the image unchanged. That happens when draw() rounds a blur
    // radius below 1 to a pass radius of 0.
    if (radius <= 0)
        return;
    const int width = image.width();
    const int height = image.height();
    // In a horizontal pass each row is a line running along the width; in a vertical pass each
    // column is a line running down the height.
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    // Straight into the pixels: scanLine() checks for sharing on every call.
    uchar* const pixels = image.bits();
    const qsizetype rowBytes = image.bytesPerLine();
    // The step between neighbouring samples of one line is one byte along a row (one byte per
    // pixel, as in the Alpha8 mask it is given) or a whole stride down a column; `across` is the
    // step from one line to the next.
    const qsizetype along = horizontal ? 1 : rowBytes;
    const qsizetype across = horizontal ? rowBytes : 1;
    // The line is copied out first so the running sum reads unblurred values while the line is
    // overwritten in place.
    std::vector<int> source(static_cast<size_t>(length));
    const int window = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        uchar* const first = pixels + line * across;
        for (int i = 0; i < length; ++i)
            source[static_cast<size_t>(i)] = first[i * along];
        int sum = 0;
        // Seeds the window centred on index 0, with positions outside the line counting as zero,
        // so edges fade toward transparent. Example: radius 2 and a line starting 10 20 30 give a
        // sum of 60 and a first output of 60/5 = 12.
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < length) ? source[static_cast<size_t>(i)] : 0;
        for (int i = 0; i < length; ++i) {
            // Each output is the window average. Then the sample leaving on the left is dropped
            // and the one entering on the right is added, so a line costs O(length) whatever the
            // radius.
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

// The shadow of a rounded box at `box` inside an image of `size`, blurred and tinted.
QImage blurredShadow(const QRectF& box, QSize size, qreal cornerRadius, int passRadius, const QColor& color)
{
    QImage mask(size, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.setPen(Qt::NoPen);
        maskPainter.setBrush(Qt::black);
        maskPainter.drawRoundedRect(box, cornerRadius, cornerRadius);
    }
    // Three box passes in each direction approximate a Gaussian; each pass spreads the edge by
    // passRadius pixels.
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurAlpha(mask, passRadius, true);
        boxBlurAlpha(mask, passRadius, false);
    }
    QImage shadow(size, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    QPainter shadowPainter(&shadow);
    // The mask carries only alpha. SourceIn then fills with the colour just where that alpha is,
    // scaled by it.
    shadowPainter.drawImage(0, 0, mask);
    shadowPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    shadowPainter.fillRect(shadow.rect(), color);
    return shadow;
}

// Shadows drawn lately, shared by every panel: a repaint, or the next panel of the same size
// (a form opened again), reuses one instead of blurring again.
constexpr qsizetype kRecentShadows = 16;

// A function-local static, built on first use and shared by every instance.
QHash<QString, QImage>& recentShadows()
{
    static QHash<QString, QImage> shadows;
    return shadows;
}

}  // namespace

PanelShadowEffect::PanelShadowEffect(QPointF offset, qreal blurRadius, const QColor& color, qreal cornerRadius,
                                     QObject* parent)
    : QGraphicsEffect(parent), offset_(offset), blurRadius_(blurRadius), color_(color), cornerRadius_(cornerRadius)
{
}

QRectF PanelShadowEffect::boundingRectFor(const QRectF& sourceRect) const
{
    // Grows the source by the offset and by the blur radius rounded up, the same area draw()
    // paints, so repaints cover the whole shadow.
    const qreal spread = std::ceil(blurRadius_);
    return sourceRect.united(sourceRect.translated(offset_).adjusted(-spread, -spread, spread, spread));
}

void PanelShadowEffect::draw(QPainter* painter)
{
    const QRectF box = sourceBoundingRect(Qt::LogicalCoordinates);
    // An empty box or a fully transparent colour leaves nothing to shade, so only the widget is
    // drawn.
    if (box.isEmpty() || color_.alpha() == 0) {
        drawSource(painter);
        return;
    }
    // A blur of radius r reads like a Gaussian of deviation r/2: three box passes of about that width.
    const int spread = static_cast<int>(std::ceil(blurRadius_));
    // Example: blurRadius 4 gives spread 4 and passRadius 2.
    const int passRadius = std::max(0, static_cast<int>(std::lround(blurRadius_ / 2.0)));
    const QRectF shadowBox = box.translated(offset_);
    // The shadow image covers the offset box grown by spread on each side, aligned out to whole
    // pixels.
    const QRect area = shadowBox.adjusted(-spread, -spread, spread, spread).toAlignedRect();

    // The mask box is relative to the image's corner, so panels of equal size and equal fractional
    // position share a key wherever they sit.
    const QRectF maskBox = shadowBox.translated(-area.topLeft());
    // The key holds every input that changes the pixels: the box inside the image, the image size,
    // the corner radius, the pass radius and the colour with its alpha.
    const QString key = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 ")
                            .arg(maskBox.x())
                            .arg(maskBox.y())
                            .arg(maskBox.width())
                            .arg(maskBox.height())
                            .arg(area.width())
                            .arg(area.height())
                            .arg(cornerRadius_)
                            .arg(passRadius) +
                        color_.name(QColor::HexArgb);
    QHash<QString, QImage>& recent = recentShadows();
    auto found = recent.constFind(key);
    if (found == recent.constEnd()) {
        // At the limit the whole hash is emptied rather than one entry evicted, so it never holds
        // more than kRecentShadows images.
        if (recent.size() >= kRecentShadows)
            recent.clear();
        found = recent.insert(key, blurredShadow(maskBox, area.size(), cornerRadius_, passRadius, color_));
    }
    const QImage shadow = *found;

    painter->save();
    QPainterPath outside;
    // The clip is the painted area minus the panel's rounded box, so a translucent panel never
    // shows its own shadow through itself.
    outside.addRect(QRectF(area).united(box));
    QPainterPath panel;
    panel.addRoundedRect(box, cornerRadius_, cornerRadius_);
    // IntersectClip keeps any clip the caller already set.
    painter->setClipPath(outside.subtracted(panel), Qt::IntersectClip);
    painter->drawImage(area.topLeft(), shadow);
    // restore() drops the shadow clip before drawSource(), so the widget itself is painted without
    // it.
    painter->restore();
    drawSource(painter);
}

}  // namespace vlt
