#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include "PaintedItemAccessible.h"

namespace vlt {

// What a kind of painted item is for screen readers, said by one function each. `Item` is the
// item's interface, which knows its owner and its place there. The functions but `holds` are
// asked only while the owner lives and holds the item.
template <typename Item>
struct PaintedItemKind {
    QAccessible::Role role;
    bool (*holds)(const Item& item);
    QString (*text)(const Item& item, QAccessible::Text t);
    QRect (*rect)(const Item& item);  // in global coordinates
    void (*addState)(const Item& item, QAccessible::State& state);
    // For an item a press acts on as a click on it would (choose, sort, open): the press, and
    // the key that does the same in the owner (empty for none). Pressable while valid, unless
    // `pressable` says otherwise.
    void (*press)(const Item& item) = nullptr;
    QString (*pressKey)(const Item& item) = nullptr;
    bool (*pressable)(const Item& item) = nullptr;
};

// A painted item of the widget `Owner`, which draws it, of the kind its interface `Item` (which
// derives from this) gives. It counts while its owner lives and still holds it; until then, and
// after, it has no text, no place and no press, and its state says it is invalid.
template <typename Item, typename Owner>
class OwnedPaintedItemAccessible : public PaintedItemAccessible, public QAccessibleActionInterface {
public:
    OwnedPaintedItemAccessible(Owner* owner, const PaintedItemKind<Item>& kind) : owner_(owner), kind_(kind) {}

    Owner* owner() const { return owner_.data(); }

    bool isValid() const override { return owner_ && kind_.holds(item()); }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return owner_ ? QAccessible::queryAccessibleInterface(owner_.data()) : nullptr;
    }
    QString text(QAccessible::Text t) const override { return isValid() ? kind_.text(item(), t) : QString(); }
    QRect rect() const override { return isValid() ? kind_.rect(item()) : QRect(); }
    QAccessible::Role role() const override { return kind_.role; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (isValid())
            kind_.addState(item(), state);
        else
            state.invalid = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface && kind_.press)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return pressable() ? QStringList{pressAction()} : QStringList{}; }
    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction() && pressable())
            kind_.press(item());
    }
    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        const QString key = actionName == pressAction() && kind_.pressKey ? kind_.pressKey(item()) : QString();
        return key.isEmpty() ? QStringList{} : QStringList{key};
    }

private:
    const Item& item() const { return static_cast<const Item&>(*this); }
    bool pressable() const { return kind_.press && isValid() && (!kind_.pressable || kind_.pressable(item())); }

    QPointer<Owner> owner_;
    const PaintedItemKind<Item>& kind_;
};

}  // namespace vlt
