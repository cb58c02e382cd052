#pragma once

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace vlt {

// Named styles travel on the dynamic property "styleClass" (a QStringList), which the
// style sheet selects with [styleClass~="name"]. Only the names in `styles` below exist: the
// sheet is written from them and code sets and reads them, so a name no rule or code reads
// cannot creep in. Each change re-polishes the widget so the sheet's rules and the theme's
// effects follow at once.
inline constexpr char STYLE_CLASS_PROPERTY[] = "styleClass";

class StyleClassName {
public:
    explicit constexpr StyleClassName(const char* name) : name_(name) {}

    QLatin1StringView name() const { return QLatin1StringView(name_); }
    QString toString() const { return QString::fromLatin1(name_); }
    // What the style sheet writes to select it: [styleClass~="name"].
    QString selector() const { return QStringLiteral("[styleClass~=\"%1\"]").arg(name()); }

    friend bool operator==(StyleClassName a, StyleClassName b) { return a.name() == b.name(); }

private:
    const char* name_;
};

namespace styles {
inline constexpr StyleClassName H1{"h1"};
inline constexpr StyleClassName H2{"h2"};
inline constexpr StyleClassName FORM{"form"};  // a translucent panel with a shadow (FormPanel)
inline constexpr StyleClassName OVERLAY{"overlay"};
inline constexpr StyleClassName ERROR_BAND{"error-p"};
inline constexpr StyleClassName TEXT_LENGTH{"text-length"};
inline constexpr StyleClassName SCROLL_LIGHT{"scroll-light"};
inline constexpr StyleClassName UNSELECTABLE{"unselectable"};  // a label whose text cannot be selected
// Buttons.
inline constexpr StyleClassName BUTTON_BARE{"btn-none"};
inline constexpr StyleClassName BUTTON_OUTLINE{"btn"};
inline constexpr StyleClassName BUTTON_MENU{"btn-menu"};  // round, around one icon
inline constexpr StyleClassName BUTTON_MENU_RECT{"btn-menu-rect"};
inline constexpr StyleClassName BUTTON_CONFIRM{"btn-menu-confirm"};
inline constexpr StyleClassName BUTTON_CANCEL{"btn-menu-cancel"};
inline constexpr StyleClassName BUTTON_HOVER_HIGHLIGHT{"btn-hover-highlight"};  // faint until pointed at
// The screens' own.
inline constexpr StyleClassName PACKAGE_TABLE{"package-table"};
inline constexpr StyleClassName ADD_ROW{"add-row"};
inline constexpr StyleClassName HOME_MENU{"home-menu"};
inline constexpr StyleClassName HOME_FOOTER_LINK{"home-footer-link"};
inline constexpr StyleClassName RECOVERY_ROW{"recovery-row"};
inline constexpr StyleClassName RECOVERY_RESTORE{"recovery-restore"};
inline constexpr StyleClassName RECOVERY_DISCARD{"recovery-discard"};
inline constexpr StyleClassName RECOVERY_CHANGED{"recovery-changed"};
}  // namespace styles

QStringList styleClasses(const QWidget* widget);
bool hasStyleClass(const QWidget* widget, StyleClassName name);
void setStyleClasses(QWidget* widget, const QList<StyleClassName>& names);
void addStyleClass(QWidget* widget, StyleClassName name);
void removeStyleClass(QWidget* widget, StyleClassName name);

// Re-applies the style sheet to a widget and its children (after a property change).
void repolish(QWidget* widget);

}  // namespace vlt
