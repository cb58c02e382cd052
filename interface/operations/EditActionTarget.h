#pragma once

#include <QString>
#include <optional>

namespace vlt {

// A part of a screen that answers the window's Edit menu itself, beyond what text fields do
// (the editor's packages): the menu asks the nearest one around the widget with the keyboard,
// and keeps the clipboard on its own side, so that screens never touch it.
class EditActionTarget {
public:
    enum class Action { Cut, Copy, Paste, SelectAll, Duplicate, Import };

    virtual ~EditActionTarget() = default;

    // Whether `action` can act now, from where the keyboard is.
    virtual bool canRunEditAction(Action action) const = 0;
    // Runs `action`. Paste is handed the clipboard's text; Copy and Cut answer the text to put
    // on the clipboard (nothing when nothing was copied).
    virtual std::optional<QString> runEditAction(Action action, const QString& clipboardText) = 0;
};

}  // namespace vlt
