#pragma once

#include <QAccessibleWidget>
#include <QWidget>
#include <optional>

#include "AccessibleMark.h"

namespace vlt {

// What screen readers are told of a widget of the kind `Widget` once it is marked (mark()): the
// interface `Derived`, in the role `ROLE`, in place of the one Qt makes. Its name, when no
// accessible name is set, is the text the widget shows (shownName), where it shows one.
template <typename Derived, typename Widget, QAccessible::Role ROLE>
class MarkedWidgetAccessible : public QAccessibleWidget {
public:
    explicit MarkedWidgetAccessible(Widget* widget) : QAccessibleWidget(widget, ROLE) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (std::optional<QString> shown = shownName())
                return std::move(*shown);
        }
        return QAccessibleWidget::text(t);
    }

    // Makes `widget` one of the kind for screen readers. The kind's factory is installed the first
    // time; an interface made before the mark (the widget was shown while a screen reader
    // listened) is let go.
    static void mark(Widget* widget)
    {
        static const bool installed = [] {
            QAccessible::installFactory(&interfaceOf);
            return true;
        }();
        Q_UNUSED(installed);
        widget->setProperty(MARK_PROPERTY, int(ROLE));
        QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
        if (made && !dynamic_cast<Derived*>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }

protected:
    Widget* marked() const { return static_cast<Widget*>(widget()); }

    // The text the widget shows, as screen readers should say it; nothing when it shows none.
    virtual std::optional<QString> shownName() const { return std::nullopt; }

private:
    // Holds the role of the mark a widget bears.
    static constexpr char MARK_PROPERTY[] = "accessibleMark";

    static QAccessibleInterface* interfaceOf(const QString&, QObject* object)
    {
        auto* widget = qobject_cast<Widget*>(object);
        if (widget && widget->property(MARK_PROPERTY) == int(ROLE))
            return new Derived(widget);
        return nullptr;
    }
};

}  // namespace vlt
