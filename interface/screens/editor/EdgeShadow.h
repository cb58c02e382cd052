#pragma once

#include <QWidget>

namespace vlt {

// A soft shadow cast by a band onto what lies beside it: a strip that fades from the shadow
// colour at the band's edge to nothing. Painted directly, so that it costs no off-screen
// blur of the band on every repaint. Takes no pointer input.
class EdgeShadow : public QWidget {
    Q_OBJECT
public:
    enum class Direction { Down, Right };

    EdgeShadow(Direction direction, QWidget* parent);

    // Places the strip along the bottom (Down) or right (Right) edge of `band`'s geometry.
    void follow(const QRect& band);

    static constexpr int DEPTH = 5;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Direction direction_;
};

}  // namespace vlt
