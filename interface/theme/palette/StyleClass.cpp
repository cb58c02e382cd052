#include "StyleClass.h"

#include <QStyle>
#include <QWidget>

namespace vlt {

QStringList styleClasses(const QWidget* widget)
{
    return widget->property(STYLE_CLASS_PROPERTY).toStringList();
}

bool hasStyleClass(const QWidget* widget, StyleClassName name)
{
    return styleClasses(widget).contains(name.name());
}

namespace {

void setNames(QWidget* widget, QStringList names)
{
    names.removeDuplicates();
    widget->setProperty(STYLE_CLASS_PROPERTY, names);
    repolish(widget);
}

}  // namespace

void setStyleClasses(QWidget* widget, const QList<StyleClassName>& names)
{
    QStringList texts;
    texts.reserve(names.size());
    for (const StyleClassName name : names)
        texts.append(name.toString());
    setNames(widget, texts);
}

void addStyleClass(QWidget* widget, StyleClassName name)
{
    QStringList names = styleClasses(widget);
    if (names.contains(name.name()))
        return;
    names.append(name.toString());
    setNames(widget, names);
}

void removeStyleClass(QWidget* widget, StyleClassName name)
{
    QStringList names = styleClasses(widget);
    if (names.removeAll(name.name()) == 0)
        return;
    setNames(widget, names);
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
