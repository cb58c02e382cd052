/*
 * Child widget of a window that paints one tooltip. place sizes the bubble from its text and the
 * page height, then sets the widget's geometry to cover both the bubble and the arrow. The opacity
 * is animated by fade_ from its current value, so a fade-out that interrupts a fade-in carries on
 * from where it was, and the widget hides itself once a fade ends at zero.
 */
#include "TooltipBubble.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVariantAnimation>

#include "PageArea.h"
#include "Palette.h"
#include "ThemeMetrics.h"

namespace vlt {

TooltipBubble::TooltipBubble(QWidget* window) : QWidget(window), fade_(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("tooltipBubble"));
    // Clicks and hovers pass through to the widgets under the bubble.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    QFont bubbleFont = font();
    bubbleFont.setPixelSize(TOOLTIP_TEXT_PX);
    bubbleFont.setWeight(QFont::Weight(WEIGHT_TOOLTIP));
    setFont(bubbleFont);
    fade_->setDuration(FADE_MS);
    connect(fade_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& opacity) { setOpacity(opacity.toReal()); });
    connect(fade_, &QVariantAnimation::finished, this, [this] {
        if (opacity_ <= 0.0)
            hide();
    });
    // Starts hidden at opacity 0; fadeIn or showNow shows it.
    hide();
}

void TooltipBubble::setText(const QString& text)
{
    text_ = text;
    update();
}

void TooltipBubble::place(const QRect& element, TooltipPlacement placement)
{
    // The page's height, below the menu bar.
    const int maxWidth = tooltipMaxWidth(parentWidget() ? pageSize(parentWidget()).height() : 0);
    geometry_ = tooltipGeometry(element, tooltipBubbleSize(text_, font(), maxWidth), placement);
    // The widget's rectangle covers both parts, so the arrow outside the bubble is inside the area
    // that gets painted.
    setGeometry(geometry_.bubble.united(geometry_.arrow.boundingRect()));
    update();
}

void TooltipBubble::fadeIn()
{
    show();
    // Raised on each show, so it stays above siblings added to the window after it.
    raise();
    fadeTo(1.0);
}

void TooltipBubble::fadeOut()
{
    // A hidden bubble starts no fade, so its finished handler does not run for it.
    if (isVisible())
        fadeTo(0.0);
}

void TooltipBubble::showNow()
{
    // Stopped first, so a running fade cannot overwrite opacity 1 with its next value.
    fade_->stop();
    setOpacity(1.0);
    show();
    raise();
}

void TooltipBubble::fadeTo(qreal opacity)
{
    fade_->stop();
    // Starts from the opacity painted now, not from 0 or 1.
    fade_->setStartValue(opacity_);
    fade_->setEndValue(opacity);
    fade_->start();
}

void TooltipBubble::setOpacity(qreal opacity)
{
    opacity_ = opacity;
    update();
}

void TooltipBubble::paintEvent(QPaintEvent*)
{
    // Fully opaque it is drawn directly, and fully transparent it draws nothing; only values in
    // between take the pixmap path.
    if (opacity_ >= 1.0) {
        QPainter painter(this);
        paintBubble(painter);
        return;
    }
    if (opacity_ <= 0.0)
        return;
    // Faded as one picture, so the text does not show the bubble through it.
    const qreal ratio = devicePixelRatioF();
    // Sized in device pixels, for example 100×30 at ratio 2 gives 200×60, and the ratio is set so
    // painting still uses logical coordinates.
    QPixmap picture(size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        paintBubble(painter);
    }
    QPainter painter(this);
    painter.setOpacity(opacity_);
    painter.drawPixmap(0, 0, picture);
}

void TooltipBubble::paintBubble(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    // The geometry is in window coordinates; shifting by the widget's position maps it into the
    // widget.
    painter.translate(-pos());
    // One path, so the arrow and bubble do not darken where they touch.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(geometry_.bubble), TOOLTIP_RADIUS, TOOLTIP_RADIUS);
    QPainterPath arrow;
    arrow.addPolygon(QPolygonF(geometry_.arrow));
    arrow.closeSubpath();
    painter.fillPath(shape.united(arrow), palette::TOOLTIP_BACKGROUND);
    painter.setPen(Qt::white);
    painter.setFont(font());
    const QRect textRect =
        geometry_.bubble.adjusted(TOOLTIP_PADDING, TOOLTIP_PADDING, -TOOLTIP_PADDING, -TOOLTIP_PADDING);
    // The clip cuts a word longer than the bubble, since tooltipBubbleSize caps the width.
    painter.setClipRect(textRect);
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextExpandTabs, text_);
}

}  // namespace vlt
