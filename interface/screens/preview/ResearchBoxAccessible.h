#pragma once

#include <QAccessibleInterface>
#include <QPointer>

namespace vlt {

class ResearchCanvas;

// One box of the research tree, for screen readers: the entry's name, and the lines its
// tooltip shows (costs, position, unlock conditions, overlaps) as its description.
class ResearchBoxAccessible : public QAccessibleInterface {
public:
    ResearchBoxAccessible(ResearchCanvas* canvas, int box);

    int box() const { return box_; }

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    QPointer<ResearchCanvas> canvas_;
    int box_;
};

}  // namespace vlt
