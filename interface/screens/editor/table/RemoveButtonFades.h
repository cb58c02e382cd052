#pragma once

#include <QHash>
#include <QObject>
#include <functional>

class QVariantAnimation;

namespace vlt {

// The remove buttons of the package rows, painted by the cells: each is drawn at half opacity,
// whole while the pointer is on it or the keyboard on its row, and changes between the two over
// the theme's fade time as a button of the theme does. A change of mind on the way turns the fade
// round from where it stands. Each running fade is a child animation, so a still table runs none.
class RemoveButtonFades : public QObject {
public:
    static constexpr qreal REST_OPACITY = 0.5;

    // `repaint` redraws a row as its fade goes on.
    RemoveButtonFades(std::function<void(int row)> repaint, QObject* parent);

    // The row's button is lit from now on, or no longer: it fades there.
    void setLit(int row, bool lit);
    // The opacity the row's button is drawn at now, `lit` telling its look once no fade runs.
    qreal opacity(int row, bool lit) const;
    // The rows changed places: every button shows its look at once.
    void clear();

private:
    QHash<int, QVariantAnimation*> fades_;
    std::function<void(int row)> repaint_;
};

}  // namespace vlt
