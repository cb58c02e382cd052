#pragma once

#include <QObject>

class QAbstractScrollArea;
class QScrollBar;
class QVariantAnimation;

namespace vlt {

// Makes a scroll area glide to where a wheel notch, an arrow or page key, or a click on a
// scroll bar's track sends it, instead of jumping there. A step that comes while the area is
// still gliding moves the destination on by that step and glides there from where the area is
// now. Dragging a thumb and positions set by the program still move the area at once.
class SmoothScroll : public QObject {
    Q_OBJECT
public:
    static constexpr int DURATION_MS = 180;

    explicit SmoothScroll(QAbstractScrollArea* area);

    // Where the bar of that direction is gliding to (its value when it is not moving).
    int destination(Qt::Orientation orientation) const;
    bool isGliding() const;

    // Puts both bars at their destinations at once.
    void finish();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Glide {
        QScrollBar* bar = nullptr;
        QVariantAnimation* animation = nullptr;
    };

    void connectBar(Glide& glide);
    void onAction(Glide& glide, int action);
    const Glide& glideOf(Qt::Orientation orientation) const;

    Glide horizontal_;
    Glide vertical_;
    // Set when a step started a glide while a wheel event is being handled.
    bool wheelTaken_ = false;
};

}  // namespace vlt
