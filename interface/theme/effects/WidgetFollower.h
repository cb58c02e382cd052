#pragma once

#include <QFlags>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace vlt {

// Watches one widget for the changes another one follows (a shadow its panel, a bubble its
// element, a bar its parent's size) and tells its owner of each as it happens; what the owner
// makes of a change stays its own. It never takes an event from the widget it watches.
class WidgetFollower : public QObject {
    Q_OBJECT
public:
    enum Change {
        Moved = 0x01,
        Resized = 0x02,
        Shown = 0x04,
        Hidden = 0x08,     // hidden itself, or with a parent
        Restacked = 0x10,  // raised, lowered or stacked under another
        Reparented = 0x20,
        PointerEntered = 0x40,
        PointerLeft = 0x80,
        Gone = 0x100,  // destroyed; reported once, from its destructor
        Geometry = Moved | Resized,
        Visibility = Shown | Hidden,
    };
    Q_DECLARE_FLAGS(Changes, Change)

    using Handler = std::function<void(Change)>;

    // Reports to `onChange` the `changes` of `target`. Lives as `owner`'s child and stops
    // with it.
    WidgetFollower(QWidget* target, Changes changes, QObject* owner, Handler onChange);

    // The widget followed; none once it is gone or the following stopped.
    QWidget* target() const { return target_; }

    // Reports nothing more and lets go of the target.
    void stop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> target_;
    Changes changes_;
    Handler onChange_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(WidgetFollower::Changes)

}  // namespace vlt
