/*
 * Applies the looks the style sheet cannot express to one widget. apply runs each step in turn:
 * the form panel's background and shadow, unselectable labels, the button cursor, button opacity
 * and the focus glow on fields. Opacity and glow can also be updated on their own with animation.
 * Plain buttons exclude checkboxes and radio buttons, and fields exclude the line edit owned by a
 * spin box or combo box.
 */
#include "WidgetLooks.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <algorithm>

#include "FocusRing.h"
#include "StyleClass.h"
#include "ThemeEffects.h"
#include "ThemeEventFilter.h"
#include "ThemeMetrics.h"

namespace vlt::widget_looks {

namespace {

// Named styles whose fill changes under the pointer or with focus.
constexpr StyleClassName FADING_STYLES[] = {styles::BUTTON_OUTLINE, styles::BUTTON_MENU, styles::BUTTON_MENU_RECT,
                                            styles::BUTTON_CONFIRM, styles::BUTTON_CANCEL};

bool isInsideForm(const QWidget* widget)
{
    // Starts at the parent, so a form panel does not count as inside itself.
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (hasStyleClass(w, styles::FORM))
            return true;
    }
    return false;
}

bool isForced(const QWidget* widget, const char* property)
{
    // An unset property gives an invalid QVariant, which reads as false.
    return widget->property(property).toBool();
}

void applyFormLook(QWidget* widget)
{
    if (!hasStyleClass(widget, styles::FORM))
        return;
    // A plain QWidget paints style sheet backgrounds only with this attribute. The hasShadow check
    // keeps a repeated polish from stacking a second shadow.
    widget->setAttribute(Qt::WA_StyledBackground);
    if (!hasShadow(widget))
        applyFormShadow(widget);
}

void applyUnselectable(QWidget* widget)
{
    if (!hasStyleClass(widget, styles::UNSELECTABLE))
        return;
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setTextInteractionFlags(Qt::NoTextInteraction);
}

}  // namespace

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
    // Disabled buttons never report a fading fill.
    if (!isPlainButton(widget) || !widget->isEnabled())
        return false;
    const QStringList classes = styleClasses(widget);
    return std::any_of(std::begin(FADING_STYLES), std::end(FADING_STYLES),
                       [&classes](StyleClassName style) { return classes.contains(style.name()); });
}

bool isHoverHighlight(const QWidget* widget)
{
    return isPlainButton(widget) && hasStyleClass(widget, styles::BUTTON_HOVER_HIGHLIGHT);
}

void applyCursor(QWidget* widget)
{
    // A disabled button falls back to the arrow cursor, so this has to run again whenever enabled
    // state changes.
    if (isPlainButton(widget))
        widget->setCursor(widget->isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void apply(QWidget* widget)
{
    applyFormLook(widget);
    applyUnselectable(widget);
    applyCursor(widget);
    if (isPlainButton(widget))
        updateButtonOpacity(widget, false);
    if (isField(widget))
        updateFocusGlow(widget, widget->hasFocus() || isForced(widget, FORCE_FOCUS_PROPERTY), false);
}

void updateButtonOpacity(QWidget* button, bool animate, std::optional<bool> pointerOver)
{
    // Another effect has the widget: opacity cannot be added on top of it.
    if (button->graphicsEffect() && !qobject_cast<QGraphicsOpacityEffect*>(button->graphicsEffect()))
        return;
    qreal target = 1.0;
    // Disabled wins over hover highlight. For example, a disabled hover-highlight button without
    // the keep property gets DISABLED_BUTTON_OPACITY, while an enabled one rests at
    // HOVER_HIGHLIGHT_REST_OPACITY until hovered, focused or forced. Any other button gets 1.0.
    if (!button->isEnabled() && !button->property(KEEP_OPACITY_WHEN_DISABLED_PROPERTY).toBool()) {
        target = DISABLED_BUTTON_OPACITY;
    } else if (hasStyleClass(button, styles::BUTTON_HOVER_HIGHLIGHT)) {
        // When the caller passes pointerOver, it replaces underMouse().
        const bool active = pointerOver.value_or(button->underMouse()) || button->hasFocus() ||
                            isForced(button, FORCE_HOVER_PROPERTY) || isForced(button, FORCE_FOCUS_PROPERTY);
        target = active ? 1.0 : HOVER_HIGHLIGHT_REST_OPACITY;
    }
    // Without animation the opacity is set with a zero duration.
    setWidgetOpacity(button, target, animate ? FADE_MS : 0);
}

void updateFocusGlow(QWidget* field, bool focused, bool animate)
{
    FocusRing* ring = FocusRing::of(field);
    if (!ring) {
        // A ring is created only on first focus, and never for a field without a parent. Unfocused
        // fields that have no ring stay untouched.
        if (!focused || !field->parentWidget())
            return;
        // Fields inside a form pass 0 to the ring; all other fields pass 4.
        ring = new FocusRing(field, isInsideForm(field) ? 0 : 4);
    }
    ring->fadeTo(focused ? 1.0 : 0.0, animate ? FOCUS_GLOW_MS : 0);
}

}  // namespace vlt::widget_looks
