/*
 * A thin gradient strip beside a band widget, created as the band's sibling. A WidgetFollower
 * calls follow whenever the band moves, resizes, is shown, hidden or restacked. This keeps the
 * strip DEPTH pixels wide against the band's bottom or right edge.
 */
#include "EdgeShadow.h"

#include <QLinearGradient>
#include <QPainter>

#include "Palette.h"

namespace vlt {

// Parented to the band's parent, so both share one coordinate space. It ignores the mouse, so
// clicks reach whatever lies underneath.
EdgeShadow::EdgeShadow(Direction direction, QWidget* band) : QWidget(band->parentWidget()), direction_(direction)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    new WidgetFollower(band, WidgetFollower::Geometry | WidgetFollower::Visibility | WidgetFollower::Restacked, this,
                       [this, band](WidgetFollower::Change) { follow(*band); });
}

void EdgeShadow::follow(const QWidget& band)
{
    // QRect's bottom() and right() return the last pixel inside, so adding 1 starts the strip just
    // outside the band.
    const QRect place = band.geometry();
    if (direction_ == Direction::Down)
        setGeometry(place.left(), place.bottom() + 1, place.width(), DEPTH);
    else
        setGeometry(place.right() + 1, place.top(), DEPTH, place.height());
    // Raised again because a restacked band could otherwise cover it.
    raise();
    setVisible(band.isVisibleTo(parentWidget()));
}

void EdgeShadow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The gradient runs from full shadow at the band's edge to fully transparent at the far side.
    const QPointF end = direction_ == Direction::Down ? QPointF(0, height()) : QPointF(width(), 0);
    QLinearGradient gradient(QPointF(0, 0), end);
    gradient.setColorAt(0, palette::BAND_SHADOW);
    QColor clear = palette::BAND_SHADOW;
    clear.setAlpha(0);
    gradient.setColorAt(1, clear);
    painter.fillRect(rect(), gradient);
}

}  // namespace vlt
