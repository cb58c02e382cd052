/*
 * A sibling widget of a field that draws a focus glow around it. Through an event filter on the
 * field it follows the field's geometry, enlarged by REACH on each side, and it is stacked just
 * beneath the field. It shows only while its strength is above zero and the field is visible. It
 * deletes itself when the field is destroyed or changes parent. of() finds a field's ring among
 * its parent's direct children.
 */
#include "FocusRing.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <cmath>

#include "Palette.h"
#include "ThemeMetrics.h"

namespace vlt {

namespace {
constexpr qreal GLOW_WIDTH = 0.15 * REM_PX;
// The glow width rounded up to whole pixels: how far the ring widget reaches past the field on
// each side.
const int REACH = static_cast<int>(std::ceil(GLOW_WIDTH));
}  // namespace

FocusRing::FocusRing(QWidget* field, qreal cornerRadius)
    : QWidget(field->parentWidget()), field_(field), cornerRadius_(cornerRadius),
      fade_(new QPropertyAnimation(this, "strength", this))
{
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    field->installEventFilter(this);
    connect(field, &QObject::destroyed, this, &QObject::deleteLater);
    follow();
}

FocusRing* FocusRing::of(const QWidget* field)
{
    const QWidget* parent = field->parentWidget();
    if (!parent)
        return nullptr;
    for (FocusRing* ring : parent->findChildren<FocusRing*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (ring->field() == field)
            return ring;
    }
    return nullptr;
}

void FocusRing::setStrength(qreal strength)
{
    strength_ = std::clamp(strength, 0.0, 1.0);
    // Visibility derives from strength and the field's visibility together, so calling this with
    // the current strength, as Show and Hide do, only brings visibility back in line.
    setVisible(strength_ > 0 && field_ && field_->isVisible());
    update();
}

void FocusRing::fadeTo(qreal strength, int durationMs)
{
    fade_->stop();
    follow();
    if (durationMs <= 0) {
        setStrength(strength);
        return;
    }
    fade_->setDuration(durationMs);
    fade_->setStartValue(strength_);
    fade_->setEndValue(strength);
    fade_->start();
}

void FocusRing::follow()
{
    // The field's geometry is in its parent's coordinates, so a ring under another parent leaves
    // its own geometry alone.
    if (!field_ || field_->parentWidget() != parentWidget())
        return;
    setGeometry(field_->geometry().adjusted(-REACH, -REACH, REACH, REACH));
    stackUnder(field_);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == field_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize: follow(); break;
        case QEvent::Show:
        case QEvent::Hide: setStrength(strength_); break;
        case QEvent::ParentChange:
            // The field moved elsewhere: a new ring grows there when it is focused again.
            field_->removeEventFilter(this);
            // field_ is cleared at once so that paintEvent and later events find no field while
            // deletion is pending.
            field_ = nullptr;
            hide();
            deleteLater();
            break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*)
{
    if (!field_ || strength_ <= 0)
        return;
    const QRectF inner = QRectF(rect()).adjusted(REACH, REACH, -REACH, -REACH);
    QPainterPath ring;
    ring.addRoundedRect(inner.adjusted(-GLOW_WIDTH, -GLOW_WIDTH, GLOW_WIDTH, GLOW_WIDTH), cornerRadius_ + GLOW_WIDTH,
                        cornerRadius_ + GLOW_WIDTH);
    QPainterPath hole;
    hole.addRoundedRect(inner, cornerRadius_, cornerRadius_);
    QColor glow = palette::FOCUS_GLOW;
    glow.setAlphaF(glow.alphaF() * strength_);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ring.subtracted(hole), glow);
}

}  // namespace vlt
