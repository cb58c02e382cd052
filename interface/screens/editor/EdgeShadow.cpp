#include "EdgeShadow.h"

#include <QLinearGradient>
#include <QPainter>

#include "Palette.h"

namespace vlt {

EdgeShadow::EdgeShadow(Direction direction, QWidget* parent) : QWidget(parent), direction_(direction)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void EdgeShadow::follow(const QRect& band)
{
    if (direction_ == Direction::Down)
        setGeometry(band.left(), band.bottom() + 1, band.width(), DEPTH);
    else
        setGeometry(band.right() + 1, band.top(), DEPTH, band.height());
    raise();
}

void EdgeShadow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPointF end = direction_ == Direction::Down ? QPointF(0, height()) : QPointF(width(), 0);
    QLinearGradient gradient(QPointF(0, 0), end);
    gradient.setColorAt(0, palette::BAND_SHADOW);
    QColor clear = palette::BAND_SHADOW;
    clear.setAlpha(0);
    gradient.setColorAt(1, clear);
    painter.fillRect(rect(), gradient);
}

}  // namespace vlt
