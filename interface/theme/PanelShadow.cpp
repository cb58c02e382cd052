#include "PanelShadow.h"

#include <QEvent>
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

}  // namespace

PanelShadow::PanelShadow(QWidget* panel, QPointF offset, qreal blurRadius, const QColor& color, qreal cornerRadius)
    : QWidget(panel->parentWidget() ? panel->parentWidget() : panel),
      panel_(panel),
      offset_(offset),
      blurRadius_(blurRadius),
      color_(color),
      cornerRadius_(cornerRadius)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    panel->installEventFilter(this);
    connect(panel, &QObject::destroyed, this, &QObject::deleteLater);
    follow();
    followVisibility();
}

PanelShadow* PanelShadow::of(const QWidget* panel)
{
    for (const QWidget* holder : {static_cast<const QWidget*>(panel->parentWidget()), panel}) {
        if (!holder)
            continue;
        for (auto* shadow : holder->findChildren<PanelShadow*>(Qt::FindDirectChildrenOnly)) {
            if (shadow->panel_ == panel)
                return shadow;
        }
    }
    return nullptr;
}

QRect PanelShadow::shadowGeometry() const
{
    // A blur of radius r reaches about r beyond the box it blurs.
    const qreal spread = std::ceil(blurRadius_);
    const QRectF box(QPointF(0, 0), panel_->size());
    const QRect reach = box.translated(offset_).adjusted(-spread, -spread, spread, spread).toAlignedRect();
    return reach.united(box.toAlignedRect()).translated(panel_->pos());
}

void PanelShadow::follow()
{
    if (!panel_ || parentWidget() == panel_)
        return;
    const QRect geometry = shadowGeometry();
    setGeometry(geometry);
    // Inside the panel, clear of its rounded corners, the shadow has nothing to draw: leaving
    // that out keeps repaints within the panel from reaching the shadow at all.
    const qreal corner = std::ceil(cornerRadius_);
    const QRect inner = QRectF(QPointF(panel_->pos() - geometry.topLeft()), panel_->size())
                            .adjusted(corner, corner, -corner, -corner)
                            .toAlignedRect();
    setMask(inner.isEmpty() ? QRegion(rect()) : QRegion(rect()).subtracted(inner));
    stackUnder(panel_);
}

void PanelShadow::followVisibility()
{
    if (!panel_ || parentWidget() == panel_) {
        hide();  // a panel without a parent has nothing to cast its shadow on
        return;
    }
    const bool hiddenOnPurpose =
        panel_->testAttribute(Qt::WA_WState_ExplicitShowHide) && panel_->testAttribute(Qt::WA_WState_Hidden);
    if (hiddenOnPurpose)
        hide();
    else if (panel_->isVisible() || panel_->testAttribute(Qt::WA_WState_ExplicitShowHide))
        show();
}

bool PanelShadow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != panel_)
        return false;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ZOrderChange:
        follow();
        break;
    case QEvent::Show:
        follow();
        show();
        break;
    case QEvent::Hide:
        if (panel_->isHidden())
            hide();
        break;
    case QEvent::ParentChange: {
        QWidget* holder = panel_->parentWidget() ? panel_->parentWidget() : panel_.data();
        if (parentWidget() != holder)
            setParent(holder);
        follow();
        followVisibility();
        break;
    }
    default:
        break;
    }
    return false;
}

const QImage& PanelShadow::picture()
{
    const QSize size = panel_->size();
    const qreal ratio = devicePixelRatioF();
    if (!picture_.isNull() && pictureSize_ == size && qFuzzyCompare(pictureRatio_, ratio))
        return picture_;
    pictureSize_ = size;
    pictureRatio_ = ratio;
    ++pictureCount_;

    // Everything below is in the panel's own coordinates, moved so that the shadow's
    // top-left corner is at the origin.
    const QRectF box(QPointF(0, 0), size);
    const QPoint origin = shadowGeometry().topLeft() - panel_->pos();
    const qreal spread = std::ceil(blurRadius_);
    const QRectF shadowBox = box.translated(offset_);
    const QRect area = shadowBox.adjusted(-spread, -spread, spread, spread).toAlignedRect();
    // A blur of radius r reads like a Gaussian of deviation r/2: three box passes of about that width.
    const int passRadius = std::max(0, static_cast<int>(std::lround(blurRadius_ / 2.0 * ratio)));

    QImage mask(area.size() * ratio, QImage::Format_Alpha8);
    mask.setDevicePixelRatio(ratio);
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
    QImage shadow(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(ratio);
    shadow.fill(Qt::transparent);
    {
        QPainter shadowPainter(&shadow);
        shadowPainter.drawImage(0, 0, mask);
        shadowPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        shadowPainter.fillRect(QRectF(QPointF(0, 0), area.size()), color_);
    }

    picture_ = QImage(shadowGeometry().size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(Qt::transparent);
    QPainter painter(&picture_);
    painter.translate(-origin);
    QPainterPath outside;
    outside.addRect(QRectF(area).united(box));
    QPainterPath panelBox;
    panelBox.addRoundedRect(box, cornerRadius_, cornerRadius_);
    painter.setClipPath(outside.subtracted(panelBox));
    painter.drawImage(area.topLeft(), shadow);
    return picture_;
}

void PanelShadow::paintEvent(QPaintEvent*)
{
    if (!panel_ || panel_->size().isEmpty() || color_.alpha() == 0)
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture());
}

}  // namespace vlt
