#pragma once

#include <QObject>
#include <functional>
#include <optional>

class QFont;
class QWidget;

namespace vlt {

// Watches every widget of the application but Qt's own dialogs (ThemeScope) for the looks the style sheet cannot express:
// the opacity of disabled and `btn-hover-highlight` buttons, the focus glow of fields, the
// `form` panel's shadow, round menu buttons' size, icons that follow the text size, the hand
// cursor on buttons and `unselectable` labels. It also tells `fontUsed` each font a widget
// takes, when it is polished and whenever its font changes, before the widget draws with it.
class ThemeEventFilter : public QObject {
    Q_OBJECT
public:
    explicit ThemeEventFilter(std::function<void(const QFont&)> fontUsed = {}, QObject* parent = nullptr)
        : QObject(parent), fontUsed_(std::move(fontUsed))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Applies every look to one widget now (what a polish does).
    static void refresh(QWidget* widget);

private:
    static void updateButtonOpacity(QWidget* button, bool animate, std::optional<bool> pointerOver = std::nullopt);
    static void updateFocusGlow(QWidget* field, bool focused, bool animate);

    std::function<void(const QFont&)> fontUsed_;
};

// Property names the filter reads.
inline constexpr char ICON_FOLLOWS_FONT_PROPERTY[] = "iconFollowsFont";
inline constexpr char FORCE_HOVER_PROPERTY[] = "forceHover";
inline constexpr char FORCE_FOCUS_PROPERTY[] = "forceFocus";

}  // namespace vlt
