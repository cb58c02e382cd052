/*
 * Gives screen readers the canvas as a list whose children are its boxes. A factory, registered
 * once, hands out this interface for canvas objects. Each child's index is the index of a box in
 * the canvas's tree.
 */
#include "ResearchCanvasAccessible.h"

#include "ResearchBoxAccessible.h"
#include "ResearchCanvas.h"

namespace vlt {

namespace {

QAccessibleInterface* canvasInterface(const QString& className, QObject* object)
{
    // Null objects and other classes return null here, which leaves them to other factories.
    if (object && className == QLatin1String(ResearchCanvas::staticMetaObject.className()))
        return new ResearchCanvasAccessible(static_cast<ResearchCanvas*>(object));
    return nullptr;
}

}  // namespace

ResearchCanvasAccessible::ResearchCanvasAccessible(ResearchCanvas* canvas)
    : QAccessibleWidget(canvas, QAccessible::List)
{
}

void ResearchCanvasAccessible::install()
{
    // The static local runs the lambda on the first call only, so calling install again never
    // registers the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(&canvasInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

ResearchCanvas* ResearchCanvasAccessible::canvas() const
{
    return static_cast<ResearchCanvas*>(widget());
}

QAccessible::State ResearchCanvasAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (canvas()->currentBox())
        state.focused = false;  // the box has it
    return state;
}

QAccessibleInterface* ResearchCanvasAccessible::childAt(int x, int y) const
{
    // Screen readers pass x and y in screen coordinates, but boxAt takes canvas coordinates.
    const std::optional<int> box = canvas()->boxAt(canvas()->mapFromGlobal(QPoint(x, y)));
    return box ? child(*box) : nullptr;
}

int ResearchCanvasAccessible::childCount() const
{
    return int(canvas()->tree().boxes.size());
}

QAccessibleInterface* ResearchCanvasAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    ResearchCanvas* shown = canvas();
    // boxes_ gets each box's interface, using the lambda to make one. The index is checked first,
    // so no interface is made for a box outside the tree.
    return boxes_.get(index, [shown, index] { return new ResearchBoxAccessible(shown, index); });
}

int ResearchCanvasAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* box = dynamic_cast<const ResearchBoxAccessible*>(child);
    // Only a box interface that is still valid and belongs to this canvas maps back to its box
    // index; anything else gives -1.
    return box && box->isValid() && box->parent() == this ? box->box() : -1;
}

}  // namespace vlt
