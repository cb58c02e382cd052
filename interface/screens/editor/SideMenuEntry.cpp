#include "SideMenuEntry.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include "Palette.h"
#include "Theme.h"
#include "ThemeMetrics.h"

namespace vlt {

namespace {
constexpr int kIconPx = MENU_BUTTON_TEXT_PX;  // a round menu button's icon
constexpr int kDiscPadding = 8;
constexpr int kDiscPx = kIconPx + 2 * kDiscPadding;
constexpr int kLabelGap = 10;
constexpr int kLabelTextPx = REM_PX;
}  // namespace

SideMenuEntry::SideMenuEntry(const Theme& theme, QStringView icon, const QString& label, QWidget* parent)
    : QAbstractButton(parent)
{
    setText(label);
    setAccessibleName(label);
    setToolTip(QString());
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setFont(theme.font(kLabelTextPx, WEIGHT_FIELD));
    icon_ = theme.iconPixmap(icon, kIconPx, false, devicePixelRatioF());
    setFixedHeight(kDiscPx);
}

void SideMenuEntry::setActive(bool active)
{
    if (active_ == active)
        return;
    active_ = active;
    update();
}

void SideMenuEntry::setLabelWidth(int width)
{
    width = std::clamp(width, 0, fullLabelWidth());
    if (labelWidth_ == width)
        return;
    labelWidth_ = width;
    updateGeometry();
    update();
}

int SideMenuEntry::fullLabelWidth() const
{
    return fontMetrics().horizontalAdvance(text());
}

QSize SideMenuEntry::sizeHint() const
{
    return {kDiscPx + (labelWidth_ > 0 ? kLabelGap + labelWidth_ : 0), kDiscPx};
}

void SideMenuEntry::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool lit = active_ || hovered_ || hasFocus() || property("forceHover").toBool();
    painter.setPen(Qt::NoPen);
    painter.setBrush(lit ? palette::SECONDARY : palette::WHITE_50);
    const QRectF disc(0, (height() - kDiscPx) / 2.0, kDiscPx, kDiscPx);
    painter.drawEllipse(disc);
    if (!icon_.isNull())
        painter.drawPixmap(QPointF(disc.left() + kDiscPadding, disc.top() + kDiscPadding), icon_);
    if (labelWidth_ <= 0)
        return;
    const QRect label(kDiscPx + kLabelGap, 0, labelWidth_, height());
    painter.setClipRect(label);
    painter.setPen(palette::DARKER);
    painter.drawText(QRect(label.left(), 0, fullLabelWidth() + 1, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     text());
}

void SideMenuEntry::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void SideMenuEntry::leaveEvent(QEvent* event)
{
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void SideMenuEntry::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the focused entry as Space does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

}  // namespace vlt
