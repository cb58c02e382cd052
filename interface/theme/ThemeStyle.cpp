/*
 * Extends the Fusion style for widgets that isThemed accepts. It draws the checkbox indicator
 * itself, at a fixed 20 px reported through pixelMetric, and skips the focus rectangle on buttons.
 * Every other primitive, and every widget isThemed rejects, goes to the base style. The toolbar
 * extension icons are wrapped in a lazy engine so the base style is asked for them only when the
 * icon is needed.
 */
#include "ThemeStyle.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

#include "LazyIconEngine.h"
#include "Palette.h"
#include "ThemeScope.h"

namespace vlt {

namespace {
constexpr int kCheckboxPx = 20;  // 1.25 em
const QColor kCheckboxBorder(0x76, 0x76, 0x76);

void drawCheckbox(const QStyleOption* option, QPainter* painter)
{
    // Shrinking the box by half a pixel on each side puts the 1 px pen on pixel centres, so the
    // antialiased border stays sharp.
    const QRectF box = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool enabled = option->state & QStyle::State_Enabled;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(enabled ? kCheckboxBorder : palette::LIGHT, 1));
    painter->setBrush(enabled ? QColor(Qt::white) : palette::LIGHTEST);
    painter->drawRoundedRect(box, 3, 3);
    // Only a checked (State_On) or partial (State_NoChange) box gets a mark. Partial draws a dash
    // from 25% to 75% of the width; checked draws the three-point tick below.
    if (option->state & (QStyle::State_On | QStyle::State_NoChange)) {
        // The stroke scales with the box: 14% of the 19 px inner width is about 2.7 px.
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

// QProxyStyle takes ownership of the Fusion style it is given.
ThemeStyle::ThemeStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ThemeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    if (!isThemed(widget)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Returning without drawing is what removes the focus rectangle from themed buttons.
    if (element == PE_FrameFocusRect && qobject_cast<const QAbstractButton*>(widget))
        return;
    if (element == PE_IndicatorCheckBox) {
        drawCheckbox(option, painter);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QIcon ThemeStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
        // The lambda runs only when the engine first needs the icon. The QPointer makes it return
        // an empty icon if the base style has been destroyed by then.
        return QIcon(new LazyIconEngine([base = QPointer<QStyle>(baseStyle()), icon] {
            return base ? base->standardIcon(icon) : QIcon();
        }));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

int ThemeStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // The size does not depend on the font, so the indicator stays 20 px square.
    if ((metric == PM_IndicatorWidth || metric == PM_IndicatorHeight) && isThemed(widget))
        return kCheckboxPx;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace vlt
