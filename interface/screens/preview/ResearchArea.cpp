#include "ResearchArea.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "PanelAccessible.h"
#include "Palette.h"
#include "ResearchCanvas.h"
#include "SmoothScroll.h"
#include "StyleClass.h"
#include "ThemeMetrics.h"

namespace vlt {

namespace {
constexpr qreal CORNER_RADIUS = 6;
constexpr qreal FOCUS_GLOW_PX = 0.15 * REM_PX;
constexpr qreal FOCUS_BORDER_PX = 2;
}  // namespace

ResearchArea::ResearchArea(ResearchCanvas* canvas, QWidget* parent) : QWidget(parent), scroll_(new QScrollArea(this))
{
    setObjectName(QStringLiteral("researchArea"));
    scroll_->setObjectName(QStringLiteral("researchScroll"));
    scroll_->setAccessibleName(QStringLiteral("Research & Development"));
    setStyleClasses(scroll_, {styles::SCROLL_LIGHT});
    scroll_->setFrameShape(QFrame::NoFrame);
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
    // The canvas takes the keyboard for the area: the arrow keys move between its boxes.
    scroll_->setFocusProxy(canvas);
    PanelAccessible::mark(scroll_);
    PanelAccessible::mark(scroll_->viewport());  // whose focus proxy is the area's
    canvas->installEventFilter(this);
    for (QScrollBar* bar : {scroll_->horizontalScrollBar(), scroll_->verticalScrollBar()})
        bar->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
}

bool ResearchArea::showsFocus() const
{
    return showsFocus_ && scroll_->hasFocus();  // the canvas's focus
}

bool ResearchArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == scroll_->widget() && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // As a browser shows focus: for the keyboard, not for a click into the area. Focus
        // that comes back with the window or from a popup shows as it did before.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (event->type() == QEvent::FocusIn && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            showsFocus_ = reason != Qt::MouseFocusReason;
        update();
    } else if (watched != scroll_->widget()) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            update();  // a scroll bar came, went or moved: its track is drawn here
            break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ResearchArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    // Square above, where the top bar meets it; rounded below.
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    shape.addRoundedRect(area, CORNER_RADIUS, CORNER_RADIUS);
    shape.addRect(area.adjusted(0, 0, 0, -CORNER_RADIUS));
    shape = shape.simplified();
    painter.fillPath(shape, palette::WHITE_42);

    // The scroll bars' tracks and the corner between them, inside the same outline.
    painter.save();
    painter.setClipPath(shape);
    const QScrollBar* across = scroll_->horizontalScrollBar();
    const QScrollBar* down = scroll_->verticalScrollBar();
    QRect corner;
    for (const QScrollBar* bar : {across, down}) {
        if (!bar->isVisible())
            continue;
        const QRect track(bar->mapTo(this, QPoint(0, 0)), bar->size());
        painter.fillRect(track, palette::LIGHT_SCROLL_TRACK);
    }
    if (across->isVisible() && down->isVisible()) {
        const QPoint downAt = down->mapTo(this, QPoint(0, 0));
        const QPoint acrossAt = across->mapTo(this, QPoint(0, 0));
        corner = QRect(QPoint(downAt.x(), acrossAt.y()), QSize(down->width(), across->height()));
        painter.fillRect(corner, palette::LIGHT_SCROLL_TRACK);
    }
    painter.restore();

    if (showsFocus()) {
        // The focus of a field: a blue edge with a glow, here drawn just inside the outline.
        painter.save();
        painter.setClipPath(shape);
        // Stroked on the outline and cut by it: half of each pen's width shows, inside.
        painter.strokePath(shape, QPen(palette::FOCUS_GLOW, 2 * (FOCUS_BORDER_PX + FOCUS_GLOW_PX)));
        painter.strokePath(shape, QPen(palette::FOCUS_BORDER, 2 * FOCUS_BORDER_PX));
        painter.restore();
    }
}

}  // namespace vlt
