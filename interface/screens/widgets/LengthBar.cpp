/*
 * Paints a PRIMARY-coloured rectangle from the left edge, filledWidth() wide, and repaints on each
 * setLength.
 */
#include "LengthBar.h"

#include <QPainter>
#include <algorithm>

#include "Palette.h"

namespace vlt {

namespace {
constexpr int BAR_HEIGHT = 5;
}  // namespace

// A limit of at least 1 keeps the division in filledWidth from dividing by zero.
LengthBar::LengthBar(int limit, QWidget* parent) : QWidget(parent), limit_(std::max(1, limit))
{
    setFixedHeight(BAR_HEIGHT);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void LengthBar::setLength(int length)
{
    length_ = std::max(0, length);
    update();
}

int LengthBar::filledWidth() const
{
    const double share = std::min(1.0, static_cast<double>(length_) / limit_);
    // Example: length 12, limit 30 and a 200 px width give 0.4 × 200 = 80. Beyond the limit the
    // share caps at 1.
    return static_cast<int>(share * width() + 0.5);
}

QSize LengthBar::sizeHint() const
{
    // A zero width hint lets the layout alone set the width.
    return {0, BAR_HEIGHT};
}

void LengthBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, filledWidth(), height()), palette::PRIMARY);
}

}  // namespace vlt
