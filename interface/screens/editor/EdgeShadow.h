#pragma once

#include <QWidget>

#include "WidgetFollower.h"

namespace vlt {

// A soft shadow cast by a band onto what lies beside it: a strip that fades from the shadow
// colour at the band's edge to nothing. Painted directly, so that it costs no off-screen
// blur of the band on every repaint. A sibling of the band, above the others; it goes where
// the band goes and shows while the band does. Takes no pointer input.
class EdgeShadow : public QWidget {
    Q_OBJECT
public:
    enum class Direction { Down, Right };

    EdgeShadow(Direction direction, QWidget* band);

    static constexpr int DEPTH = 5;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Along the bottom (Down) or right (Right) edge of the band, in front of its siblings.
    void follow(const QWidget& band);

    Direction direction_;
};

}  // namespace vlt
