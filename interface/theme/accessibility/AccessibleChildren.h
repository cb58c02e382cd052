#pragma once

#include <QAccessible>
#include <QHash>
#include <utility>

namespace vlt {

// The accessible interfaces of the items a widget paints itself (table cells, tree boxes): each
// made when a screen reader first asks for it, kept in Qt's cache under its key, and let go
// when the items change or the owner goes.
class AccessibleChildren {
public:
    AccessibleChildren() = default;
    ~AccessibleChildren() { clear(); }
    AccessibleChildren(const AccessibleChildren&) = delete;
    AccessibleChildren& operator=(const AccessibleChildren&) = delete;

    // The interface kept under `key`, made with `make()` when there is none.
    template <typename Make>
    QAccessibleInterface* get(int key, Make make) const
    {
        if (const auto id = ids_.constFind(key); id != ids_.cend()) {
            if (QAccessibleInterface* kept = QAccessible::accessibleInterface(*id))
                return kept;
        }
        QAccessibleInterface* made = make();
        ids_.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    // Lets every interface go: the items they stood for changed.
    void clear()
    {
        const QHash<int, QAccessible::Id> ids = std::exchange(ids_, {});
        for (const QAccessible::Id id : ids)
            QAccessible::deleteAccessibleInterface(id);
    }

private:
    mutable QHash<int, QAccessible::Id> ids_;
};

}  // namespace vlt
