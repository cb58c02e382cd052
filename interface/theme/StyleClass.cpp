#include "StyleClass.h"

#include <QStyle>
#include <QWidget>

namespace vlt {

QStringList styleClasses(const QWidget* widget)
{
    return widget->property(STYLE_CLASS_PROPERTY).toStringList();
}

bool hasStyleClass(const QWidget* widget, const QString& name)
{
    return styleClasses(widget).contains(name);
}

void setStyleClasses(QWidget* widget, const QStringList& names)
{
    QStringList unique = names;
    unique.removeDuplicates();
    unique.removeAll(QString());
    widget->setProperty(STYLE_CLASS_PROPERTY, unique);
    repolish(widget);
}

void addStyleClass(QWidget* widget, const QString& name)
{
    QStringList names = styleClasses(widget);
    if (names.contains(name))
        return;
    names.append(name);
    setStyleClasses(widget, names);
}

void removeStyleClass(QWidget* widget, const QString& name)
{
    QStringList names = styleClasses(widget);
    if (names.removeAll(name) == 0)
        return;
    setStyleClasses(widget, names);
}

void repolish(QWidget* widget)
{
    QStyle* style = widget->style();
    style->unpolish(widget);
    style->polish(widget);
    // Descendant selectors ("a form's fields") depend on the ancestors' classes too.
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        child->style()->unpolish(child);
        child->style()->polish(child);
    }
    widget->update();
}

}  // namespace vlt
