/*
 * Draws a field's focus glow as a sibling widget, REACH pixels larger than the field on every side
 * and stacked beneath it. A WidgetFollower reports the field's moves, resizes, showing, hiding,
 * reparenting and deletion: the ring refits on geometry changes, rechecks its visibility on show
 * or hide, and deletes itself when the field goes or changes parent. fadeTo drives a
 * QVariantAnimation whose values pass through setStrength, which clamps them, shows or hides the
 * ring and repaints.
 */
#include "FocusRing.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <cmath>

#include "Palette.h"
#include "ThemeMetrics.h"

namespace vlt {

namespace {
constexpr qreal GLOW_WIDTH = 0.15 * REM_PX;
// The glow width may be fractional; REACH rounds it up so the whole-pixel margin always holds the
// full glow.
const int REACH = static_cast<int>(std::ceil(GLOW_WIDTH));
}  // namespace

FocusRing::FocusRing(QWidget* field, qreal cornerRadius)
    : QWidget(field->parentWidget()), cornerRadius_(cornerRadius), fade_(new QVariantAnimation(this)),
      field_(new WidgetFollower(field,
                                WidgetFollower::Geometry | WidgetFollower::Visibility | WidgetFollower::Reparented |
                                    WidgetFollower::Gone,
                                this, [this](WidgetFollower::Change change) { fieldChanged(change); }))
{
    setObjectName(QStringLiteral("focusRing"));
    // Clicks pass through the ring to what lies beneath, and the ring never takes the focus from
    // its field.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    connect(fade_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& strength) { setStrength(strength.toReal()); });
    follow();
}

FocusRing* FocusRing::of(const QWidget* field)
{
    const QWidget* parent = field->parentWidget();
    if (!parent)
        return nullptr;
    // Only direct children of the parent are searched, since the constructor makes each ring a
    // child of its field's parent.
    for (FocusRing* ring : parent->findChildren<FocusRing*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (ring->field() == field)
            return ring;
    }
    return nullptr;
}

void FocusRing::setStrength(qreal strength)
{
    // Values outside 0..1 are clamped, so 1.3 gives 1.
    strength_ = std::clamp(strength, 0.0, 1.0);
    const QWidget* field = field_->target();
    // The ring is shown only while it has some strength and the field is visible, so a fade out
    // hides it on reaching 0.
    setVisible(strength_ > 0 && field && field->isVisible());
    update();
}

void FocusRing::fadeTo(qreal strength, int durationMs)
{
    // Stopping first makes a new fade start from whatever strength an interrupted one reached.
    fade_->stop();
    follow();
    // A zero or negative duration sets the strength at once, without animating.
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
    QWidget* field = field_->target();
    // Skipped once the field is gone or has another parent, since its geometry would then be in
    // another widget's coordinates.
    if (!field || field->parentWidget() != parentWidget())
        return;
    // A field at (10,20) sized 100x30 with REACH 3 gives a ring at (7,17) sized 106x36.
    setGeometry(field->geometry().adjusted(-REACH, -REACH, REACH, REACH));
    stackUnder(field);
}

void FocusRing::fieldChanged(WidgetFollower::Change change)
{
    switch (change) {
    case WidgetFollower::Moved:
    case WidgetFollower::Resized: follow(); break;
    case WidgetFollower::Shown:
    case WidgetFollower::Hidden: setStrength(strength_); break;
    case WidgetFollower::Reparented:
        // The field moved elsewhere: a new ring grows there when it is focused again.
        field_->stop();
        // Hidden at once, since deleteLater waits for the event loop.
        hide();
        deleteLater();
        break;
    case WidgetFollower::Gone: deleteLater(); break;
    default: break;
    }
}

void FocusRing::paintEvent(QPaintEvent*)
{
    // Nothing to paint once the field is gone or the glow has faded out.
    if (!field_->target() || strength_ <= 0)
        return;
    const QRectF inner = QRectF(rect()).adjusted(REACH, REACH, -REACH, -REACH);
    QPainterPath ring;
    // The glow is the band between the field's outline and a rounded rectangle GLOW_WIDTH outside
    // it; growing the radius by that width keeps the band even around the corners.
    ring.addRoundedRect(inner.adjusted(-GLOW_WIDTH, -GLOW_WIDTH, GLOW_WIDTH, GLOW_WIDTH), cornerRadius_ + GLOW_WIDTH,
                        cornerRadius_ + GLOW_WIDTH);
    QPainterPath hole;
    hole.addRoundedRect(inner, cornerRadius_, cornerRadius_);
    QColor glow = palette::FOCUS_GLOW;
    // Strength scales the palette colour's own alpha, so 0.5 draws at half the opacity of
    // FOCUS_GLOW.
    glow.setAlphaF(glow.alphaF() * strength_);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ring.subtracted(hole), glow);
}

}  // namespace vlt
