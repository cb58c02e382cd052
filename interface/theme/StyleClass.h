#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace vlt {

// Named styles travel on the dynamic property "styleClass" (a QStringList), which the
// application style sheet selects with [styleClass~="name"]. Each call re-polishes the
// widget so the sheet's rules and the theme's effects follow at once.
inline constexpr char STYLE_CLASS_PROPERTY[] = "styleClass";

QStringList styleClasses(const QWidget* widget);
bool hasStyleClass(const QWidget* widget, const QString& name);
void setStyleClasses(QWidget* widget, const QStringList& names);
void addStyleClass(QWidget* widget, const QString& name);
void removeStyleClass(QWidget* widget, const QString& name);

// Re-applies the style sheet to a widget and its children (after a property change).
void repolish(QWidget* widget);

}  // namespace vlt
