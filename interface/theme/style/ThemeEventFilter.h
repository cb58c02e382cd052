#pragma once

#include <QObject>
#include <functional>

class QFont;

namespace vlt {

// Watches every widget of the application but Qt's own dialogs (ThemeScope) for the events that
// change a look the style sheet cannot express (widget_looks: enabled, focus, a forced state or
// named style) and for round menu buttons' size and icons that follow the text size, which the
// sheet's font decides after the style's polish. It also tells `fontUsed` each font a widget takes, when it is polished and
// whenever its font changes, before the widget draws with it.
class ThemeEventFilter : public QObject {
    Q_OBJECT
public:
    explicit ThemeEventFilter(std::function<void(const QFont&)> fontUsed = {}, QObject* parent = nullptr)
        : QObject(parent), fontUsed_(std::move(fontUsed))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QFont&)> fontUsed_;
};

// Property names the filter and the looks read.
inline constexpr char ICON_FOLLOWS_FONT_PROPERTY[] = "iconFollowsFont";
inline constexpr char FORCE_HOVER_PROPERTY[] = "forceHover";
inline constexpr char FORCE_FOCUS_PROPERTY[] = "forceFocus";

}  // namespace vlt
