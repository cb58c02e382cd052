/*
 * A button painted by hand: a disc holding the icon, and to its right a text clipped to
 * labelWidth_ pixels. setLabelWidth clamps the width, asks the layout to re-read sizeHint and
 * repaints, so the menu's animation widens each entry step by step. The disc is lit while the
 * entry is active, hovered or focused, or while its forceHover property is set.
 */
#include "SideMenuEntry.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include "Palette.h"
#include "Theme.h"
#include "ThemeMetrics.h"

namespace vlt {

namespace {
constexpr int ICON_PX = MENU_BUTTON_TEXT_PX;  // a round menu button's icon
constexpr int DISC_PADDING = 8;
// The disc pads the icon by 8 px on each side.
constexpr int DISC_PX = ICON_PX + 2 * DISC_PADDING;
constexpr int LABEL_GAP = 10;
constexpr int LABEL_TEXT_PX = REM_PX;
}  // namespace

SideMenuEntry::SideMenuEntry(const Theme& theme, QStringView icon, const QString& label, QWidget* parent)
    : QAbstractButton(parent)
{
    setText(label);
    setAccessibleName(label);
    setToolTip(QString());
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setFont(theme.font(LABEL_TEXT_PX, WEIGHT_FIELD));
    // The pixmap is rendered once, at the device pixel ratio the entry has when it is made.
    icon_ = theme.iconPixmap(icon, ICON_PX, false, devicePixelRatioF());
    setFixedHeight(DISC_PX);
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
    // With a 90 px label, a width of 128 becomes 90 and -5 becomes 0; an unchanged width returns
    // early with no relayout.
    width = std::clamp(width, 0, fullLabelWidth());
    if (labelWidth_ == width)
        return;
    labelWidth_ = width;
    // The layout re-reads sizeHint, so the entry's width follows the label width.
    updateGeometry();
    update();
}

int SideMenuEntry::fullLabelWidth() const
{
    return fontMetrics().horizontalAdvance(text());
}

QSize SideMenuEntry::sizeHint() const
{
    // A zero label width gives a square holding the disc alone; 40 gives the disc plus the 10 px
    // gap plus 40.
    return {DISC_PX + (labelWidth_ > 0 ? LABEL_GAP + labelWidth_ : 0), DISC_PX};
}

void SideMenuEntry::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool lit = active_ || hovered_ || hasFocus() || property("forceHover").toBool();
    painter.setPen(Qt::NoPen);
    painter.setBrush(lit ? palette::SECONDARY : palette::WHITE_50);
    // The disc is centred vertically in the entry's height.
    const QRectF disc(0, (height() - DISC_PX) / 2.0, DISC_PX, DISC_PX);
    painter.drawEllipse(disc);
    if (!icon_.isNull())
        painter.drawPixmap(QPointF(disc.left() + DISC_PADDING, disc.top() + DISC_PADDING), icon_);
    if (labelWidth_ <= 0)
        return;
    const QRect label(DISC_PX + LABEL_GAP, 0, labelWidth_, height());
    painter.setClipRect(label);
    painter.setPen(palette::DARKER);
    // Drawn at full width, with one pixel extra, inside the clip, the text is cut at the label's
    // edge rather than elided or wrapped.
    painter.drawText(QRect(label.left(), 0, fullLabelWidth() + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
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
        // Returning here keeps Enter from reaching the base class handler.
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

}  // namespace vlt
