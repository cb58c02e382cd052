/*
 * An application-wide event filter that keeps each themed widget's look in step with its state. It
 * acts on only eight event types. Polish applies everything through refresh(). A font change
 * refits icons and round menu buttons. An enable change updates the cursor and button opacity.
 * Pointer and focus changes start fill fades, hover-highlight opacity and field focus glows. A
 * change to one of the theme's own dynamic properties repolishes and refreshes the widget.
 * fontUsed_ is told each polished or changed font so the faces it needs can be registered, and no
 * event is ever consumed.
 */
#include "ThemeEventFilter.h"

#include <QAbstractButton>
#include <algorithm>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDynamicPropertyChangeEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QFontInfo>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

#include "FocusRing.h"
#include "StateFade.h"
#include "StyleClass.h"
#include "ThemeEffects.h"
#include "ThemeScope.h"
#include "ThemeMetrics.h"

namespace vlt {

namespace {

constexpr StyleClassName kForm = styles::FORM;
constexpr StyleClassName kMenuButton = styles::BUTTON_MENU;
constexpr StyleClassName kMenuRectButton = styles::BUTTON_MENU_RECT;
constexpr StyleClassName kHoverHighlight = styles::BUTTON_HOVER_HIGHLIGHT;
constexpr StyleClassName kUnselectable = styles::UNSELECTABLE;
// Named styles whose fill changes under the pointer or with focus.
constexpr StyleClassName kFadingStyles[] = {styles::BUTTON_OUTLINE, kMenuButton, kMenuRectButton, styles::BUTTON_CONFIRM,
                                            styles::BUTTON_CANCEL};
constexpr int kMenuButtonPadding = 8;

// Check boxes and radio buttons are abstract buttons too, but they take none of the push-button
// effects.
bool isPlainButton(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) && !qobject_cast<const QCheckBox*>(widget) &&
           !qobject_cast<const QRadioButton*>(widget);
}

bool isField(const QWidget* widget)
{
    if (qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget) ||
        qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget))
        return true;
    // The line edit inside a spin box or combo box belongs to its owner's glow.
    if (qobject_cast<const QLineEdit*>(widget)) {
        const QWidget* parent = widget->parentWidget();
        return !qobject_cast<const QAbstractSpinBox*>(parent) && !qobject_cast<const QComboBox*>(parent);
    }
    return false;
}

bool hasFadingFill(const QWidget* widget)
{
    // A disabled button is excluded, so hovering over one starts no capture.
    if (!isPlainButton(widget) || !widget->isEnabled())
        return false;
    const QStringList classes = styleClasses(widget);
    return std::any_of(std::begin(kFadingStyles), std::end(kFadingStyles),
                       [&classes](StyleClassName style) { return classes.contains(style.name()); });
}

bool isInsideForm(const QWidget* widget)
{
    // The search starts at the parent, so a form does not count as inside itself.
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (hasStyleClass(w, kForm))
            return true;
    }
    return false;
}

bool isForced(const QWidget* widget, const char* property)
{
    return widget->property(property).toBool();
}

int textPixelSize(const QWidget* widget)
{
    return QFontInfo(widget->font()).pixelSize();
}

void fitIconToFont(QWidget* widget)
{
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (!button || !button->property(ICON_FOLLOWS_FONT_PROPERTY).toBool())
        return;
    const int px = textPixelSize(button);
    if (button->iconSize() != QSize(px, px))
        button->setIconSize(QSize(px, px));
}

// A round menu button is a circle around its icon: icon plus padding on each side.
void fitMenuButton(QWidget* widget)
{
    if (!hasStyleClass(widget, kMenuButton) || hasStyleClass(widget, kMenuRectButton))
        return;
    // Example: a 16 px font gives a fixed 32 by 32 circle.
    const int side = textPixelSize(widget) + 2 * kMenuButtonPadding;
    if (widget->minimumSize() != QSize(side, side) || widget->maximumSize() != QSize(side, side))
        widget->setFixedSize(side, side);
}

void applyFormLook(QWidget* widget)
{
    if (!hasStyleClass(widget, kForm))
        return;
    widget->setAttribute(Qt::WA_StyledBackground);
    // The shadow is added once; a shadow already present is kept as it is.
    if (!hasShadow(widget))
        applyFormShadow(widget);
}

void applyUnselectable(QWidget* widget)
{
    if (!hasStyleClass(widget, kUnselectable))
        return;
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setTextInteractionFlags(Qt::NoTextInteraction);
}

void applyCursor(QWidget* widget)
{
    if (isPlainButton(widget))
        widget->setCursor(widget->isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// The events the look follows; all others pass untouched.
bool concernsTheLook(QEvent::Type type)
{
    switch (type) {
    case QEvent::Polish:
    case QEvent::FontChange:
    case QEvent::EnabledChange:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::DynamicPropertyChange:
        return true;
    default:
        return false;
    }
}

}  // namespace

// Applies every look from the widget's current classes and state without animation; both polish
// and theme property changes end here.
void ThemeEventFilter::refresh(QWidget* widget)
{
    applyFormLook(widget);
    applyUnselectable(widget);
    applyCursor(widget);
    fitIconToFont(widget);
    fitMenuButton(widget);
    if (isPlainButton(widget))
        updateButtonOpacity(widget, false);
    if (isField(widget))
        updateFocusGlow(widget, widget->hasFocus() || isForced(widget, FORCE_FOCUS_PROPERTY), false);
}

// Disabled buttons dim unless told to keep their opacity. Hover-highlight buttons rest dimmer
// until they are hovered, focused or forced, and all other buttons stay at 1. When pointerOver is
// given, it overrides underMouse().
void ThemeEventFilter::updateButtonOpacity(QWidget* button, bool animate, std::optional<bool> pointerOver)
{
    // Another effect has the widget: opacity cannot be added on top of it.
    if (button->graphicsEffect() && !qobject_cast<QGraphicsOpacityEffect*>(button->graphicsEffect()))
        return;
    qreal target = 1.0;
    if (!button->isEnabled() && !button->property(KEEP_OPACITY_WHEN_DISABLED_PROPERTY).toBool()) {
        target = DISABLED_BUTTON_OPACITY;
    } else if (hasStyleClass(button, kHoverHighlight)) {
        const bool active = pointerOver.value_or(button->underMouse()) || button->hasFocus() || isForced(button, FORCE_HOVER_PROPERTY) ||
                            isForced(button, FORCE_FOCUS_PROPERTY);
        target = active ? 1.0 : HOVER_HIGHLIGHT_REST_OPACITY;
    }
    setWidgetOpacity(button, target, animate ? FADE_MS : 0);
}

void ThemeEventFilter::updateFocusGlow(QWidget* field, bool focused, bool animate)
{
    FocusRing* ring = FocusRing::of(field);
    if (!ring) {
        // No ring is made until the field first gains focus, and none for a field without a parent
        // widget.
        if (!focused || !field->parentWidget())
            return;
        ring = new FocusRing(field, isInsideForm(field) ? 0 : 4);
    }
    // An existing ring is faded to zero rather than deleted, so it is reused on the next focus.
    ring->fadeTo(focused ? 1.0 : 0.0, animate ? FOCUS_GLOW_MS : 0);
}

bool ThemeEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Non-widget objects pass through; the static_cast below relies on this check.
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Widgets for which isThemed() is false are left alone.
    if (!concernsTheLook(event->type()) || !isThemed(widget))
        return false;
    switch (event->type()) {
    case QEvent::Polish:
        // fontUsed_ may be empty. When it is set, it lets the theme register the faces this font
        // needs before the widget draws text.
        if (fontUsed_)
            fontUsed_(widget->font());
        refresh(widget);
        break;
    case QEvent::FontChange:
        if (fontUsed_)
            fontUsed_(widget->font());
        fitIconToFont(widget);
        fitMenuButton(widget);
        break;
    case QEvent::EnabledChange:
        applyCursor(widget);
        if (isPlainButton(widget))
            updateButtonOpacity(widget, false);
        break;
    case QEvent::Enter:
    case QEvent::Leave:
        // The capture is taken while the event is being delivered, before the button repaints in
        // its new fill.
        if (hasFadingFill(widget))
            StateFade::start(widget, FADE_MS);
        // The pointer's own flag is not yet up to date while the event is on its way.
        if (isPlainButton(widget) && hasStyleClass(widget, kHoverHighlight))
            updateButtonOpacity(widget, true, event->type() == QEvent::Enter);
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Focus that comes and goes with the whole window (activation, closing) changes no fill
        // worth fading, and a window on its way out must not grow new children.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (hasFadingFill(widget) && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            StateFade::start(widget, FADE_MS);
        if (isPlainButton(widget) && hasStyleClass(widget, kHoverHighlight))
            updateButtonOpacity(widget, true);
        if (isField(widget))
            updateFocusGlow(widget, event->type() == QEvent::FocusIn || isForced(widget, FORCE_FOCUS_PROPERTY),
                            true);
        break;
    }
    case QEvent::DynamicPropertyChange: {
        const QByteArray name = static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName();
        // Only the theme's own properties trigger work; other dynamic property changes are
        // ignored.
        const bool ours = name == FORCE_HOVER_PROPERTY || name == FORCE_FOCUS_PROPERTY ||
                          name == STYLE_CLASS_PROPERTY || name == KEEP_OPACITY_WHEN_DISABLED_PROPERTY;
        // Before its first polish a widget takes every look then.
        if (ours && widget->testAttribute(Qt::WA_WState_Polished)) {
            repolish(widget);
            refresh(widget);
        }
        break;
    }
    default:
        break;
    }
    // The result is always false: the filter only observes, and every event still reaches its
    // widget.
    return false;
}

}  // namespace vlt
