#pragma once

#include <optional>

class QWidget;

namespace vlt {

// The looks the style sheet cannot express, for one widget of the theme (not Qt's own dialogs):
// the `form` panel's background and shadow, `unselectable` labels, the hand cursor on buttons,
// the opacity of disabled and `btn-hover-highlight` buttons and the focus glow of fields.
// ThemeStyle applies them when it polishes a widget; ThemeEventFilter follows the events that
// change them (enabled, pointer, focus).
namespace widget_looks {

// Every look above, without fades (what a polish does).
void apply(QWidget* widget);

bool isPlainButton(const QWidget* widget);
bool isField(const QWidget* widget);
// A plain button of a named style whose fill changes under the pointer or with focus.
bool hasFadingFill(const QWidget* widget);
bool isHoverHighlight(const QWidget* widget);

void applyCursor(QWidget* widget);
// `pointerOver` stands in for the pointer's flag while an Enter or Leave is on its way.
void updateButtonOpacity(QWidget* button, bool animate, std::optional<bool> pointerOver = std::nullopt);
void updateFocusGlow(QWidget* field, bool focused, bool animate);

}  // namespace widget_looks

}  // namespace vlt
