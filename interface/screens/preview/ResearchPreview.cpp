#include "ResearchPreview.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "HeadingAccessible.h"
#include "ModStore.h"
#include "PageArea.h"
#include "Palette.h"
#include "ResearchArea.h"
#include "ResearchCanvas.h"
#include "RoundMenuButton.h"
#include "Theme.h"
#include "ThemeMetrics.h"
#include "ThenOn.h"
#include "UnjoinedWork.h"
#include "WidgetFollower.h"

namespace vlt {

namespace {

constexpr double COLUMN_WIDTH_SHARE = 0.78;
constexpr double COLUMN_HEIGHT_SHARE = 0.80;
constexpr int BAR_PADDING = 12;
constexpr int TITLE_PX = 24;  // 1.5 rem

// The bar in the primary colour; its close button is drawn inverted: a white cross, and a
// translucent white disc under the pointer or focus.
}  // namespace

ResearchPreview::ResearchPreview(const ModStore& store, const Theme& theme, QWidget* parent)
    : QWidget(parent), column_(new QWidget(this))
{
    setObjectName(QStringLiteral("researchPreview"));
    column_->setObjectName(QStringLiteral("researchColumn"));

    auto* bar = new QWidget(column_);
    bar->setObjectName(QStringLiteral("researchTopBar"));
    bar->setAttribute(Qt::WA_StyledBackground);

    close_ = makeRoundMenuButton(theme, u"clear", bar);
    close_->setObjectName(QStringLiteral("researchClose"));
    close_->setAccessibleName(QStringLiteral("Close"));
    close_->setIcon(theme.iconPixmap(u"clear", MENU_BUTTON_TEXT_PX, true, devicePixelRatioF()));

    auto* title = new QLabel(QStringLiteral("Research & Development"), bar);
    title->setObjectName(QStringLiteral("researchTitle"));
    title->setTextFormat(Qt::PlainText);
    title->setTextInteractionFlags(Qt::NoTextInteraction);
    title->setFont(theme.font(TITLE_PX));
    HeadingAccessible::mark(title);

    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(BAR_PADDING, BAR_PADDING, BAR_PADDING, BAR_PADDING);
    barRow->setSpacing(BAR_PADDING);
    barRow->addWidget(close_);
    barRow->addWidget(title, 1);

    canvas_ = new ResearchCanvas(drawnAtOnce(store.document(), theme), theme);
    area_ = new ResearchArea(canvas_, column_);
    ResearchArea* area = area_;
    scroll_ = area->scrollArea();

    auto* columnLayout = new QVBoxLayout(column_);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    columnLayout->addWidget(bar);
    columnLayout->addWidget(area, 1);

    connect(close_, &QPushButton::clicked, this, &ResearchPreview::exitRequested);
    if (const ModDocument* held = store.document(); held && !isDrawnAtOnce(*held))
        drawInBackground(*held, theme);
}

bool ResearchPreview::isDrawnAtOnce(const ModDocument& document)
{
    return document.packages.size() <= DRAWN_AT_ONCE;
}

ResearchTree ResearchPreview::drawnAtOnce(const ModDocument* document, const Theme& theme)
{
    // A big mod's own boxes follow; the base game's show meanwhile.
    if (document && !isDrawnAtOnce(*document))
        document = nullptr;
    return buildResearchTree(document, ResearchCanvas::textLabelWidth(theme));
}

void ResearchPreview::drawInBackground(const ModDocument& document, const Theme& theme)
{
    // A snapshot of the document as it is now, its lists shared rather than copied.
    auto work = [snapshot = document, widths = ResearchCanvas::textLabelWidth(theme)] {
        return makeResearchPicture(buildResearchTree(&snapshot, widths));
    };
    // On the pool quitting never waits for; a preview left meanwhile gets nothing.
    thenOn(runUnjoined(std::move(work)), this, [this](ResearchPicture picture) {
        canvas_->setPicture(std::move(picture));
        emit drawn();
    });
}

void ResearchPreview::placeColumn()
{
    // Shares of the page, below the menu bar.
    const QSize page = pageSize(this);
    const QSize share(qRound(page.width() * COLUMN_WIDTH_SHARE), qRound(page.height() * COLUMN_HEIGHT_SHARE));
    const QSize size = share.boundedTo(this->size());
    column_->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}

void ResearchPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeColumn();
}

void ResearchPreview::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The column follows the window's size, which can change while this widget's does not.
    QWidget* shell = window();
    if (shell != this && (!windowFollower_ || windowFollower_->target() != shell)) {
        delete windowFollower_;
        windowFollower_ =
            new WidgetFollower(shell, WidgetFollower::Resized, this, [this](WidgetFollower::Change) { placeColumn(); });
    }
    placeColumn();
}

void ResearchPreview::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the focused close button, as Space does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && close_->hasFocus()) {
        close_->click();
        return;
    }
    if (event->modifiers() == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Escape: close_->click(); return;
        case Qt::Key_Home:
        case Qt::Key_End: {
            // The start of the tree (where it opens) or its far end, gliding as other keys do.
            const auto action =
                event->key() == Qt::Key_Home ? QAbstractSlider::SliderToMinimum : QAbstractSlider::SliderToMaximum;
            scroll_->horizontalScrollBar()->triggerAction(action);
            scroll_->verticalScrollBar()->triggerAction(action);
            return;
        }
        default: break;
        }
    }
    QWidget::keyPressEvent(event);
}

}  // namespace vlt
