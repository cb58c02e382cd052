#include "ResearchArea.h"

#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "Palette.h"
#include "ResearchCanvas.h"
#include "SmoothScroll.h"
#include "StyleClass.h"

namespace vlt {

namespace {
constexpr qreal kCornerRadius = 6;
}

ResearchArea::ResearchArea(ResearchCanvas* canvas, QWidget* parent) : QWidget(parent), scroll_(new QScrollArea(this))
{
    setObjectName(QStringLiteral("researchArea"));
    scroll_->setObjectName(QStringLiteral("researchScroll"));
    setStyleClasses(scroll_, {QStringLiteral("scroll-light")});
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setStyleSheet(QStringLiteral("QScrollArea#researchScroll, QWidget#researchViewport "
                                          "{ background: transparent; border: none; }"));
    scroll_->viewport()->setObjectName(QStringLiteral("researchViewport"));
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->setWidgetResizable(false);
    scroll_->setWidget(canvas);
    canvas->setAutoFillBackground(false);  // the panel shows through between the boxes
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A step of a wheel notch moves about a box.
    scroll_->horizontalScrollBar()->setSingleStep(RESEARCH_GRID_STEP / 3);
    scroll_->verticalScrollBar()->setSingleStep(RESEARCH_GRID_STEP / 3);
    new SmoothScroll(scroll_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
}

void ResearchArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    // Square above, where the top bar meets it; rounded below.
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    shape.addRoundedRect(area, kCornerRadius, kCornerRadius);
    shape.addRect(area.adjusted(0, 0, 0, -kCornerRadius));
    painter.fillPath(shape, palette::WHITE_42);
}

}  // namespace vlt
