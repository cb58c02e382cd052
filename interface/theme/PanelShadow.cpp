#include "PanelShadow.h"

#include "ShadowPicture.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vlt {

PanelShadow::PanelShadow(QWidget* panel, QPointF offset, qreal blurRadius, const QColor& color, qreal cornerRadius)
    : QWidget(panel->parentWidget() ? panel->parentWidget() : panel),
      panel_(panel), look_{offset, blurRadius, color, cornerRadius}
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
    return shadowReach(panel_->size(), look_).translated(panel_->pos());
}

void PanelShadow::follow()
{
    if (!panel_ || parentWidget() == panel_)
        return;
    const QRect geometry = shadowGeometry();
    setGeometry(geometry);
    // Inside the panel, clear of its rounded corners, the shadow has nothing to draw: leaving
    // that out keeps repaints within the panel from reaching the shadow at all.
    const qreal corner = std::ceil(look_.cornerRadius);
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
    case QEvent::ZOrderChange: follow(); break;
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
        // The style may have polished the panel in its new place before this event, and given
        // it a shadow there: the panel keeps that one.
        if (PanelShadow* there = of(panel_); there && there != this) {
            panel_->removeEventFilter(this);
            hide();
            deleteLater();
            break;
        }
        if (parentWidget() != holder)
            setParent(holder);
        follow();
        followVisibility();
        break;
    }
    default: break;
    }
    return false;
}

QSize PanelShadow::modelSize() const
{
    const int side = shadowModelSide(look_);
    return panel_->size().boundedTo(QSize(side, side));
}

const QImage& PanelShadow::picture()
{
    const QSize size = modelSize();
    const qreal ratio = devicePixelRatioF();
    if (!picture_.isNull() && pictureSize_ == size && qFuzzyCompare(pictureRatio_, ratio))
        return picture_;
    pictureSize_ = size;
    pictureRatio_ = ratio;
    ++pictureCount_;
    picture_ = shadowPicture(size, look_, ratio);
    return picture_;
}

void PanelShadow::paintEvent(QPaintEvent*)
{
    if (!panel_ || panel_->size().isEmpty() || look_.color.alpha() == 0)
        return;
    const QImage& model = picture();
    // The model is the shadow of a panel no bigger than shadowModelSide(): its corners are
    // drawn as they are and its middle row and column stretched over the rest of each edge.
    // All in device pixels, so that a stretched line is copied exactly.
    const qreal ratio = model.devicePixelRatio();
    const QSize modelPanel = pictureSize_;
    const QPoint modelOrigin = -shadowReach(modelPanel, look_).topLeft();  // the panel's corner in the model
    const auto split = [ratio](int logical) { return static_cast<int>(std::lround(logical * ratio)); };
    const int left = split(modelOrigin.x() + modelPanel.width() / 2);
    const int top = split(modelOrigin.y() + modelPanel.height() / 2);
    const int right = model.width() - left - 1;
    const int bottom = model.height() - top - 1;
    const int width = split(this->width());
    const int height = split(this->height());
    const int middleWidth = std::max(0, width - left - right);
    const int middleHeight = std::max(0, height - top - bottom);

    // Per slice: where it goes, where it comes from in the model, how long it is; the middle
    // slice takes one line of the model and stretches it.
    struct Slice {
        int to;
        int from;
        int length;
    };
    const Slice columns[] = {{0, 0, left}, {left, left, middleWidth}, {width - right, left + 1, right}};
    const Slice rows[] = {{0, 0, top}, {top, top, middleHeight}, {height - bottom, top + 1, bottom}};
    QPainter painter(this);
    painter.scale(1.0 / ratio, 1.0 / ratio);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            const Slice& column = columns[x];
            const Slice& row = rows[y];
            if (column.length <= 0 || row.length <= 0 || (x == 1 && y == 1))
                continue;  // the middle lies under the panel: nothing to draw
            const QRect target(column.to, row.to, column.length, row.length);
            const QRect source(column.from, row.from, x == 1 ? 1 : column.length, y == 1 ? 1 : row.length);
            painter.drawImage(target, model, source);
        }
    }
}

}  // namespace vlt
