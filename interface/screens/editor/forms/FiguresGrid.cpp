/*
 * Arranges three panels inside a holder widget, either in one row of three columns or with the
 * third panel spanning a second row under the first two. The constructor gives the holder a grid
 * in the side-by-side arrangement and then filters the holder's events, so each resize runs
 * refresh. refresh re-places the panels only when the wrapped state must change.
 */
#include "FiguresGrid.h"

#include <QEvent>
#include <QGridLayout>
#include <QWidget>
#include <algorithm>

namespace vlt {

namespace {

constexpr int FIGURES_SPACING = 8;

}  // namespace

FiguresGrid::FiguresGrid(QWidget* holder, QWidget* stats, QWidget* basics, QWidget* research, QWidget* researchFields,
                         QWidget* researchToggle)
    : QObject(holder), holder_(holder), stats_(stats), basics_(basics), research_(research),
      researchFields_(researchFields), researchToggle_(researchToggle)
{
    auto* grid = new QGridLayout(holder_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(FIGURES_SPACING);
    place(false);
    holder_->installEventFilter(this);
}

void FiguresGrid::place(bool wrapped)
{
    auto* grid = static_cast<QGridLayout*>(holder_->layout());
    for (QWidget* part : {stats_, basics_, research_})
        grid->removeWidget(part);
    grid->addWidget(stats_, 0, 0, Qt::AlignTop);
    grid->addWidget(basics_, 0, 1, Qt::AlignTop);
    if (wrapped)
        grid->addWidget(research_, 1, 0, 1, 2, Qt::AlignTop);
    else
        grid->addWidget(research_, 0, 2, Qt::AlignTop);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // When wrapped, the third column holds nothing, so it gets no stretch; a share there would
    // only squeeze the first two columns.
    grid->setColumnStretch(2, wrapped ? 0 : 1);
    wrapped_ = wrapped;
}

void FiguresGrid::refresh()
{
    // Side by side, each of the three takes a third: the research fields, two to a row, need
    // the room their captions and values ask for.
    const int spacing = holder_->layout()->spacing();
    const int researchRoom = std::max(researchFields_->sizeHint().width(), researchToggle_->sizeHint().width());
    // For example, minimum widths of 150 and 120, a research room of 200 and spacing 8 need 3 ×
    // 200 + 2 × 8 = 616 pixels; a 600-pixel holder then wraps, unless the research fields are
    // hidden.
    const int needed =
        3 * std::max({stats_->minimumSizeHint().width(), basics_->minimumSizeHint().width(), researchRoom}) +
        2 * spacing;
    const bool wrapped = !researchFields_->isHidden() && holder_->width() < needed;
    if (wrapped != wrapped_)
        place(wrapped);
}

bool FiguresGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == holder_ && event->type() == QEvent::Resize)
        refresh();
    // The base filter does not consume the event, so the holder still handles its own resize.
    return QObject::eventFilter(watched, event);
}

}  // namespace vlt
