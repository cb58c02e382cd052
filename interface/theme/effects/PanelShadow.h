#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>

#include "ShadowPicture.h"
#include "WidgetFollower.h"

namespace vlt {

// A soft shadow cast by a panel's rounded box, drawn only outside the box, so a translucent
// panel shows what lies behind it and not its own shadow.
//
// The shadow is a sibling drawn just beneath the panel rather than an effect on it: the panel
// then paints as any other widget (a repaint inside it costs no more than without a shadow),
// and its children may carry effects of their own (a disabled button's opacity), which an
// effect on the panel would swallow. The blur is made once for a small panel of the same
// look (shadowModelSide()), whose corners are drawn as they are and whose middle row and
// column are stretched along the edges; it is made again only for a smaller panel or
// another pixel ratio.
class PanelShadow : public QWidget {
    Q_OBJECT
public:
    PanelShadow(QWidget* panel, QPointF offset, qreal blurRadius, const QColor& color, qreal cornerRadius);

    // The shadow cast by `panel`, if any.
    static PanelShadow* of(const QWidget* panel);

    QWidget* panel() const { return panel_->target(); }

    // How often the blurred picture has been made.
    int pictureCount() const { return pictureCount_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect shadowGeometry() const;
    void follow();
    void followVisibility();
    void panelChanged(WidgetFollower::Change change);
    QSize modelSize() const;
    const QImage& picture();

    WidgetFollower* panel_;
    ShadowLook look_;
    QImage picture_;
    QSize pictureSize_;  // the model panel's size
    qreal pictureRatio_ = 0;
    int pictureCount_ = 0;
};

}  // namespace vlt
