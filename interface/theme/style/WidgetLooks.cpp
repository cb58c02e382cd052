/*
 * Applies the looks a polish gives one widget: a form panel gets a styled background and a shadow
 * if it has none, a label with the unselectable class loses text interaction, plain buttons get a
 * cursor that follows their enabled state, and fields get a focus ring. apply runs these in turn
 * without fades. updateFocusGlow is also called on its own with animate set; it makes the ring
 * only on a field's first focus and afterwards only fades it.
 */
#include "WidgetLooks.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

#include "FocusRing.h"
#include "StyleClass.h"
#include "ThemeEffects.h"
#include "ThemeEventFilter.h"
#include "ThemeMetrics.h"

namespace vlt::widget_looks {

namespace {

// Starts at the parent, so a form-class field itself does not count. A field anywhere below a form
// panel gets 0 as the ring's second argument instead of 4.
bool isInsideForm(const QWidget* widget)
{
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (hasStyleClass(w, styles::FORM))
            return true;
    }
    return false;
}

// A property that was never set gives an invalid QVariant, whose toBool is false.
bool isForced(const QWidget* widget, const char* property)
{
    return widget->property(property).toBool();
}

void applyFormLook(QWidget* widget)
{
    if (!hasStyleClass(widget, styles::FORM))
        return;
    // Without this attribute a plain QWidget does not paint the background the style sheet gives
    // it.
    widget->setAttribute(Qt::WA_StyledBackground);
    // Checked first so that polishing the same panel again does not apply the shadow a second
    // time.
    if (!hasShadow(widget))
        applyFormShadow(widget);
}

void applyUnselectable(QWidget* widget)
{
    if (!hasStyleClass(widget, styles::UNSELECTABLE))
        return;
    // Only labels are changed; any other widget with this class is left as it is.
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setTextInteractionFlags(Qt::NoTextInteraction);
}

}  // namespace

bool isPlainButton(const QWidget* widget)
{
    // Check boxes and radio buttons are QAbstractButtons too, but they are excluded, so
    // applyCursor leaves their cursor alone.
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
        // A line edit with no parent gives a null parent here, and both casts of null fail, so it
        // counts as a field.
        const QWidget* parent = widget->parentWidget();
        return !qobject_cast<const QAbstractSpinBox*>(parent) && !qobject_cast<const QComboBox*>(parent);
    }
    return false;
}

void applyCursor(QWidget* widget)
{
    if (isPlainButton(widget))
        widget->setCursor(widget->isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void apply(QWidget* widget)
{
    applyFormLook(widget);
    applyUnselectable(widget);
    applyCursor(widget);
    if (isField(widget))
        updateFocusGlow(widget, widget->hasFocus() || isForced(widget, FORCE_FOCUS_PROPERTY), false);
}

void updateFocusGlow(QWidget* field, bool focused, bool animate)
{
    FocusRing* ring = FocusRing::of(field);
    if (!ring) {
        // With no ring and no focus there is nothing to fade out, so no ring is made; a field with
        // no parent never gets one.
        if (!focused || !field->parentWidget())
            return;
        ring = new FocusRing(field, isInsideForm(field) ? 0 : 4);
    }
    // A duration of 0 when animate is false, so a polish reaches the final opacity at once.
    ring->fadeTo(focused ? 1.0 : 0.0, animate ? FOCUS_GLOW_MS : 0);
}

}  // namespace vlt::widget_looks
