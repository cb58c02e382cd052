#include "PanelShadow.h"

#include "ShadowPicture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vlt {

PanelShadow::PanelShadow(QWidget* panel, QPointF offset, qreal blurRadius, const QColor& color, qreal cornerRadius)
    : QWidget(panel->parentWidget() ? panel->parentWidget() : panel),
      panel_(new WidgetFollower(panel,
                                WidgetFollower::Geometry | WidgetFollower::Visibility | WidgetFollower::Restacked |
                                    WidgetFollower::Reparented | WidgetFollower::Gone,
                                this, [this](WidgetFollower::Change change) { panelChanged(change); })),
      look_{offset, blurRadius, color, cornerRadius}
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    follow();
    followVisibility();
}

PanelShadow* PanelShadow::of(const QWidget* panel)
{
    for (const QWidget* holder : {static_cast<const QWidget*>(panel->parentWidget()), panel}) {
        if (!holder)
            continue;
        for (auto* shadow : holder->findChildren<PanelShadow*>(Qt::FindDirectChildrenOnly)) {
            if (shadow->panel() == panel)
                return shadow;
        }
    }
    return nullptr;
}

QRect PanelShadow::shadowGeometry() const
{
    return shadowReach(panel()->size(), look_).translated(panel()->pos());
}

void PanelShadow::follow()
{
    QWidget* panel = this->panel();
    if (!panel || parentWidget() == panel)
        return;
    const QRect geometry = shadowGeometry();
    setGeometry(geometry);
    // Inside the panel, clear of its rounded corners, the shadow has nothing to draw: leaving
    // that out keeps repaints within the panel from reaching the shadow at all.
    const qreal corner = std::ceil(look_.cornerRadius);
    const QRect inner = QRectF(QPointF(panel->pos() - geometry.topLeft()), panel->size())
                            .adjusted(corner, corner, -corner, -corner)
                            .toAlignedRect();
    setMask(inner.isEmpty() ? QRegion(rect()) : QRegion(rect()).subtracted(inner));
    stackUnder(panel);
}

void PanelShadow::followVisibility()
{
    const QWidget* panel = this->panel();
    if (!panel || parentWidget() == panel) {
        hide();  // a panel without a parent has nothing to cast its shadow on
        return;
    }
    const bool hiddenOnPurpose =
        panel->testAttribute(Qt::WA_WState_ExplicitShowHide) && panel->testAttribute(Qt::WA_WState_Hidden);
    if (hiddenOnPurpose)
        hide();
    else if (panel->isVisible() || panel->testAttribute(Qt::WA_WState_ExplicitShowHide))
        show();
}

void PanelShadow::panelChanged(WidgetFollower::Change change)
{
    QWidget* panel = this->panel();
    switch (change) {
    case WidgetFollower::Moved:
    case WidgetFollower::Resized:
    case WidgetFollower::Restacked: follow(); break;
    case WidgetFollower::Shown:
        follow();
        show();
        break;
    case WidgetFollower::Hidden:
        if (panel->isHidden())
            hide();
        break;
    case WidgetFollower::Reparented: {
        QWidget* holder = panel->parentWidget() ? panel->parentWidget() : panel;
        // The style may have polished the panel in its new place before this event, and given
        // it a shadow there: the panel keeps that one.
        if (PanelShadow* there = of(panel); there && there != this) {
            panel_->stop();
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
    case WidgetFollower::Gone: deleteLater(); break;
    default: break;
    }
}

QSize PanelShadow::modelSize() const
{
    const int side = shadowModelSide(look_);
    return panel()->size().boundedTo(QSize(side, side));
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
    const QWidget* panel = this->panel();
    if (!panel || panel->size().isEmpty() || look_.color.alpha() == 0)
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
