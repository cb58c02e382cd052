#include "ThemeStyle.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

#include "ButtonFade.h"
#include "LazyIconEngine.h"
#include "Palette.h"
#include "ThemeMetrics.h"
#include "ThemeScope.h"
#include "WidgetLooks.h"

namespace vlt {

namespace {
constexpr qreal CHECKBOX_EM = 1.25;
constexpr int CHECKBOX_PX = 20;  // 1.25 em of the text
constexpr qreal FOCUS_GLOW_PX = 0.15 * REM_PX;
const QColor CHECKBOX_BORDER(0x76, 0x76, 0x76);

// The box's side: 1.25 em of the checkbox's text.
qreal checkboxSide(const QWidget* widget)
{
    return widget ? CHECKBOX_EM * QFontInfo(widget->font()).pixelSize() : CHECKBOX_PX;
}

// `picture` with each of its pixels, colour and alpha alike, scaled by `opacity`.
QPixmap atOpacity(const QPixmap& picture, qreal opacity)
{
    QPixmap faded(picture.size());
    faded.setDevicePixelRatio(picture.devicePixelRatio());
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(opacity);
    painter.drawPixmap(0, 0, picture);
    return faded;
}

// The area handed over holds the box and the space around it: the box is the square in its
// middle, and a focused box's glow lies in that space.
void drawCheckbox(const QStyleOption* option, QPainter* painter, const QWidget* widget)
{
    const QRectF area = option->rect;
    const qreal side = std::min({area.width(), area.height(), checkboxSide(widget)});
    const QRectF square(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    const QRectF box = square.adjusted(0.5, 0.5, -0.5, -0.5);
    const bool focused = option->state & QStyle::State_HasFocus;
    const bool enabled = option->state & QStyle::State_Enabled;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (focused) {
        // The glow of a focused field around the box.
        QPainterPath glow;
        glow.addRoundedRect(square.adjusted(-FOCUS_GLOW_PX, -FOCUS_GLOW_PX, FOCUS_GLOW_PX, FOCUS_GLOW_PX),
                            3 + FOCUS_GLOW_PX, 3 + FOCUS_GLOW_PX);
        QPainterPath inside;
        inside.addRoundedRect(square, 3, 3);
        painter->fillPath(glow.subtracted(inside), palette::FOCUS_GLOW);
    }
    painter->setPen(QPen(focused ? palette::FOCUS_BORDER : enabled ? CHECKBOX_BORDER : palette::LIGHT, 1));
    painter->setBrush(enabled ? QColor(Qt::white) : palette::LIGHTEST);
    painter->drawRoundedRect(box, 3, 3);
    if (option->state & (QStyle::State_On | QStyle::State_NoChange)) {
        QPen tick(enabled ? palette::PRIMARY : palette::LIGHT, box.width() * 0.14, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin);
        painter->setPen(tick);
        painter->setBrush(Qt::NoBrush);
        if (option->state & QStyle::State_NoChange) {
            painter->drawLine(QPointF(box.left() + box.width() * 0.25, box.center().y()),
                              QPointF(box.right() - box.width() * 0.25, box.center().y()));
        } else {
            QPainterPath path;
            path.moveTo(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
            path.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.72);
            path.lineTo(box.left() + box.width() * 0.78, box.top() + box.height() * 0.30);
            painter->drawPath(path);
        }
    }
    painter->restore();
}
}  // namespace

ThemeStyle::ThemeStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ThemeStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    if (!isThemed(widget))
        return;
    widget_looks::apply(widget);
    if (qobject_cast<QPushButton*>(widget)) {
        widget->removeEventFilter(this);
        widget->installEventFilter(this);
    }
}

void ThemeStyle::unpolish(QWidget* widget)
{
    // The looks stay through a re-polish, which applies them again as they now are; only the
    // hand cursor and the button's events are the style's alone to take back.
    if (isThemed(widget) && widget_looks::isPlainButton(widget)) {
        widget->unsetCursor();
        widget->removeEventFilter(this);
        delete fades_.take(widget);
    }
    QProxyStyle::unpolish(widget);
}

bool ThemeStyle::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button)
        return false;
    switch (event->type()) {
    case QEvent::Paint: return paintButton(button);
    case QEvent::Enter:
    case QEvent::Leave: {
        // The pointer's own flag is not yet up to date while the event is on its way.
        const bool entering = event->type() == QEvent::Enter;
        changeLook(button, buttonLook(button, !entering), buttonLook(button, entering));
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Focus that comes and goes with the whole window (activation, closing) changes no look
        // worth fading.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool gaining = event->type() == QEvent::FocusIn;
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            changeLook(button, buttonLook(button, std::nullopt, !gaining), buttonLook(button, std::nullopt, gaining));
        break;
    }
    case QEvent::EnabledChange:
    case QEvent::Hide: delete fades_.take(button); break;
    default: break;
    }
    return false;
}

void ThemeStyle::changeLook(QPushButton* button, ButtonLook from, ButtonLook to)
{
    if (!fadesBetweenLooks(button) || !button->isVisible() || !button->window()->isVisible()) {
        delete fades_.take(button);
        return;
    }
    ButtonFade* running = fades_.value(button);
    if (running && running->state() == QAbstractAnimation::Running) {
        running->retarget(to);
        return;
    }
    if (from == to)
        return;
    delete fades_.take(button);
    auto* fade = new ButtonFade(button, from, to, FADE_MS);
    fades_.insert(button, fade);
    connect(fade, &QObject::destroyed, this, [this, button, fade] {
        if (fades_.value(button) == fade)
            fades_.remove(button);
    });
}

bool ThemeStyle::paintButton(QPushButton* button)
{
    ButtonFade* fade = fades_.value(button);
    if (fade && fade->state() == QAbstractAnimation::Running) {
        // The old look and the new mixed in proportion, then laid over what lies beneath.
        const qreal progress = fade->progress();
        QPixmap mixed = atOpacity(fade->picture(button, fade->from()), (1.0 - progress) * fade->from().opacity);
        {
            // Each look is brought to its share before the two are added: adding at an opacity
            // would clip the whole sum at full before taking the share, which lightens two
            // opaque looks.
            QPainter mixer(&mixed);
            mixer.setCompositionMode(QPainter::CompositionMode_Plus);
            mixer.drawPixmap(0, 0, atOpacity(fade->picture(button, fade->to()), progress * fade->to().opacity));
        }
        QPainter(button).drawPixmap(0, 0, mixed);
        return true;
    }
    const ButtonLook look = buttonLook(button);
    if (look.opacity >= 1.0)
        return false;
    QPainter painter(button);
    painter.setOpacity(look.opacity);
    painter.drawPixmap(0, 0, pushButtonPicture(button, look));
    return true;
}

void ThemeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    if (!isThemed(widget)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    if (element == PE_FrameFocusRect && qobject_cast<const QAbstractButton*>(widget))
        return;
    if (element == PE_IndicatorCheckBox) {
        drawCheckbox(option, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QIcon ThemeStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
        return QIcon(new LazyIconEngine(
            [base = QPointer<QStyle>(baseStyle()), icon] { return base ? base->standardIcon(icon) : QIcon(); }));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

int ThemeStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if ((metric == PM_IndicatorWidth || metric == PM_IndicatorHeight) && isThemed(widget))
        return qRound(checkboxSide(widget));
    return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace vlt
