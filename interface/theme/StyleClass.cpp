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

namespace {

// A widget not yet polished takes its looks from its classes as they are when it first shows,
// so only one already polished needs its looks again.
void repolishOne(QWidget* widget)
{
    if (!widget->testAttribute(Qt::WA_WState_Polished))
        return;
    QStyle* style = widget->style();
    style->unpolish(widget);
    style->polish(widget);
}

}  // namespace

void repolish(QWidget* widget)
{
    repolishOne(widget);
    // Descendant selectors ("a form's fields") depend on the ancestors' classes too.
    for (QWidget* child : widget->findChildren<QWidget*>())
        repolishOne(child);
    widget->update();
}

}  // namespace vlt
