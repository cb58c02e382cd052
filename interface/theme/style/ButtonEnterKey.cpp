/*
 * An application-wide key filter. An unmodified Return or Enter on a focused, enabled, visible
 * themed button becomes one click. Both its press and release are consumed so nothing else acts on
 * them. Check boxes, radio buttons, unthemed buttons and default push buttons pass through
 * untouched.
 */
#include "ButtonEnterKey.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include "ThemeScope.h"

namespace vlt {

namespace {

bool isEnterKey(const QKeyEvent& key)
{
    // Keypad Enter carries KeypadModifier. Masking it out lets that key count, while Shift, Ctrl
    // or Alt with either key still rule it out.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && modifiers == Qt::NoModifier;
}

QAbstractButton* pressableButton(QObject* watched)
{
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button) || !isThemed(button))
        return nullptr;
    if (const auto* push = qobject_cast<QPushButton*>(button); push && (push->autoDefault() || push->isDefault()))
        return nullptr;  // presses itself
    return button->hasFocus() && button->isEnabled() && button->isVisible() ? button : nullptr;
}

}  // namespace

bool ButtonEnterKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!isEnterKey(*key))
        return false;
    QAbstractButton* button = pressableButton(watched);
    if (!button)
        return false;
    // Held down, the key presses once, as Space does; the click comes at once, as it does
    // from a dialog's own buttons.
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
        button->click();
    // Press, release and repeats are all taken here, so neither the button nor its parents see the
    // key.
    return true;
}

}  // namespace vlt
