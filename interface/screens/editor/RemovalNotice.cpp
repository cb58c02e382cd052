/*
 * A bar that slides vertically along the bottom of its parent by animating its own pos. present
 * and dismiss flip presented_ and retarget the slide. The bar hides only when a slide ends while
 * it is not presented, so presenting again mid-exit turns it back. Parent resizes run
 * followParent, which keeps the bar as wide as the parent and moves or retargets it to the
 * matching edge.
 */
#include "RemovalNotice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>

#include "ElidedLabel.h"
#include "Palette.h"
#include "PanelAccessible.h"
#include "Theme.h"
#include "ThemeMetrics.h"
#include "WidgetFollower.h"

namespace vlt {

namespace {
constexpr int SLIDE_MS = 200;
constexpr int BAR_HEIGHT = 52;

}  // namespace

RemovalNotice::RemovalNotice(const Theme& theme, QWidget* parent)
    : QFrame(parent), slide_(new QPropertyAnimation(this, "pos", this))
{
    PanelAccessible::mark(this);
    setObjectName(QStringLiteral("editorRemovalNotice"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(BAR_HEIGHT);

    auto* removed = new QLabel(QStringLiteral("Removed "), this);
    removed->setTextFormat(Qt::PlainText);
    name_ = new ElidedLabel(this);
    name_->setObjectName(QStringLiteral("editorRemovedName"));
    name_->setFont(theme.font(REM_PX, WEIGHT_HEADING));
    name_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    undo_ = new QPushButton(QStringLiteral("Undo"), this);
    undo_->setObjectName(QStringLiteral("editorRemovalUndo"));
    undo_->setAutoDefault(false);
    undo_->setFocusPolicy(Qt::TabFocus);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(0);
    // The two equal stretches centre the text and the button within the bar.
    row->addStretch(1);
    row->addWidget(removed);
    row->addWidget(name_, 0);
    row->addSpacing(16);
    row->addWidget(undo_);
    row->addStretch(1);

    slide_->setDuration(SLIDE_MS);
    slide_->setEasingCurve(QEasingCurve::OutCubic);
    connect(slide_, &QPropertyAnimation::finished, this, [this] {
        if (!presented_)
            hide();
    });
    connect(undo_, &QPushButton::clicked, this, &RemovalNotice::undoRequested);
    new WidgetFollower(parent, WidgetFollower::Resized, this, [this](WidgetFollower::Change) { followParent(); });
    hide();
}

QString RemovalNotice::packageName() const
{
    return name_->plainText();
}

void RemovalNotice::present(const QString& packageName)
{
    // The name is replaced even while already presented, so a second removal renames the bar
    // without sliding it again.
    name_->setPlainText(packageName);
    if (presented_)
        return;
    presented_ = true;
    // Sized and placed before showing, so the first frame starts just below the parent's bottom
    // edge.
    followParent();
    // A bar still sliding out stays visible, and the slide back in starts from where it is now.
    if (!isVisible()) {
        move(hiddenPosition());
        show();
        raise();
    }
    slideTo(shownPosition());
}

void RemovalNotice::dismiss()
{
    if (!presented_)
        return;
    presented_ = false;
    slideTo(hiddenPosition());
}

void RemovalNotice::followParent()
{
    if (!parentWidget())
        return;
    resize(parentWidget()->width(), BAR_HEIGHT);
    // A running slide is retargeted, so a resize during the slide still ends at the new edge.
    if (slide_->state() == QAbstractAnimation::Running)
        slideTo(presented_ ? shownPosition() : hiddenPosition());
    else
        move(presented_ ? shownPosition() : hiddenPosition());
}

QPoint RemovalNotice::shownPosition() const
{
    // With a 600 px parent the bar rests at y 548 when shown and at y 600 when hidden, just out of
    // sight; with no parent both positions are y 0.
    return {0, parentWidget() ? parentWidget()->height() - BAR_HEIGHT : 0};
}

QPoint RemovalNotice::hiddenPosition() const
{
    return {0, parentWidget() ? parentWidget()->height() : 0};
}

void RemovalNotice::slideTo(QPoint target)
{
    slide_->stop();
    slide_->setStartValue(pos());
    slide_->setEndValue(target);
    slide_->start();
}

}  // namespace vlt
