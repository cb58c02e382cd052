#include "SelectField.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QWheelEvent>

#include "SelectFieldAccessible.h"
#include "SelectOptionsAccessible.h"

namespace vlt {

namespace {

QAccessibleInterface* selectFieldInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(SelectField::staticMetaObject.className()) && object)
        return new SelectFieldAccessible(static_cast<SelectField*>(object));
    if (auto* list = qobject_cast<QAbstractItemView*>(object); list && SelectOptionsAccessible::selectOf(list))
        return new SelectOptionsAccessible(list);
    return nullptr;
}

// Screen readers' view of selects is ready before the first one is made.
QWidget* withInterfaceInstalled(QWidget* parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(&selectFieldInterface);
        return true;
    }();
    Q_UNUSED(installed);
    return parent;
}

}  // namespace

SelectField::SelectField(QWidget* parent) : QComboBox(withInterfaceInstalled(parent))
{
    // Only a click or the keyboard brings the user into it; a wheel passing over does not.
    setFocusPolicy(Qt::StrongFocus);
    SelectOptionsAccessible::markOptionsList(view(), this);
}

void SelectField::choose(int index)
{
    if (index < 0 || index >= count())
        return;
    hidePopup();
    setCurrentIndex(index);
    emit activated(index);
    emit textActivated(itemText(index));
}

void SelectField::wheelEvent(QWheelEvent* event)
{
    // Left to what holds it, which scrolls.
    event->ignore();
}

}  // namespace vlt
