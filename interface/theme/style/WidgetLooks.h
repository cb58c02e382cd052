#pragma once

class QWidget;

namespace vlt {

// The looks the style sheet cannot express, for one widget of the theme (not Qt's own dialogs):
// the `form` panel's background and shadow, `unselectable` labels, the hand cursor on buttons
// and the focus glow of fields. ThemeStyle applies them when it polishes a widget;
// ThemeEventFilter follows the events that change them (enabled, focus). Buttons' fades and
// opacity are the style's own drawing (ButtonLook).
namespace widget_looks {

// Every look above, without fades (what a polish does).
void apply(QWidget* widget);

bool isPlainButton(const QWidget* widget);
bool isField(const QWidget* widget);

void applyCursor(QWidget* widget);
void updateFocusGlow(QWidget* field, bool focused, bool animate);

}  // namespace widget_looks

}  // namespace vlt
