#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QStaticText>
#include <QWidget>
#include <optional>

#include "ResearchPicture.h"
#include "ResearchTree.h"
#include "TooltipPlacement.h"

namespace vlt {

class Theme;

// The research tree drawn as one widget as large as the tree: it paints only the boxes in the
// region being repainted and shows a box's tooltip while the pointer rests on it. It takes the
// keyboard for the drawing area: the arrow keys move from box to box (the current box), each
// marked, scrolled into sight and told to screen readers as it gets the focus.
class ResearchCanvas : public QWidget {
    Q_OBJECT
public:
    ResearchCanvas(ResearchTree tree, const Theme& theme, QWidget* parent = nullptr);

    // Draws `picture` from now on, in place of what it drew.
    void setPicture(ResearchPicture picture);

    // The width a label shown without a picture needs, in the fonts the canvas draws it with.
    // The measure may be used on any one thread.
    static TextLabelWidth textLabelWidth(const Theme& theme);

    const ResearchTree& tree() const { return picture_.tree; }
    // The box drawn on top at a point of the canvas.
    std::optional<int> boxAt(QPointF point) const;
    // The rectangle a box's tooltip points at: the box inside its border.
    static QRect tooltipAnchor(const ResearchBox& box);
    // Where a box's tooltip sits: close above a box placed at its own coordinates, and below the
    // boxes of the first row, where there is no room above.
    static TooltipPlacement tooltipPlacement(const ResearchBox& box);
    // How many boxes the last repaint drew.
    int lastPaintedBoxCount() const { return lastPaintedBoxCount_; }
    // Whether boxes covered by a later one of exactly their place are drawn whole, as the
    // pictures are compared with, or only as much as still shows of them (the default).
    void setDrawsCoveredBoxesWhole(bool whole) { drawsCoveredBoxesWhole_ = whole; }
    // The box the arrow keys are on, if they have been used since the canvas took the focus.
    std::optional<int> currentBox() const;
    // The box nearest the current one in the direction of an arrow key (the first box in view
    // when there is none); none at the tree's edge.
    std::optional<int> nextBox(Qt::Key arrow) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // A box's label, shaped once when first painted.
    struct BoxTexts {
        QStaticText first;   // the label under a picture, or a text label's bold line
        QStaticText second;  // a text label's last three characters
        int font = 0;        // the size of the label under a picture
    };
    static QStaticText staticText(const QString& text, const QFont& font);
    const BoxTexts& textsOf(int index) const;
    // `told`: screen readers may have asked for the boxes drawn before.
    void showPicture(ResearchPicture picture, bool told);
    void paintBox(QPainter& painter, int index) const;
    void hover(std::optional<int> box);
    void setCurrentBox(int box);
    // Tells screen readers that the current box has the focus.
    void tellFocus();

    const Theme& theme_;
    ResearchPicture picture_;
    QList<QPixmap> images_;  // the picture's images, loaded
    QFont labelFonts_[3];    // 16, 14 and 11 px
    qreal labelFontHeights_[3] = {};
    QFont boldFont_;
    QFont tailFont_;
    qreal boldFontHeight_ = 0;
    qreal tailFontHeight_ = 0;
    mutable QHash<int, BoxTexts> texts_;
    int hovered_ = -1;
    int current_ = -1;
    int lastPaintedBoxCount_ = 0;
    bool drawsCoveredBoxesWhole_ = false;
};

}  // namespace vlt
