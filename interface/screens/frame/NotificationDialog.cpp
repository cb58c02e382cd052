/*
 * Shows a modal notice as an overlay sized to its window, with a shadowed panel that holds a
 * scrolling rich-text message and a confirm button that calls onOk. setMessage renders the markup,
 * sets the accessible name to its plain text, refits the panel and announces the alert.
 * fitToWindow sizes the panel to the message, at most 68% of the window's width and the window's
 * height less its margins, and centres it. Each resize refits the panel, and each show announces
 * the alert again.
 */
#include "NotificationDialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cmath>

#include "AlertAccessible.h"
#include "MarkupText.h"
#include "Palette.h"
#include "PanelAccessible.h"
#include "RoundMenuButton.h"
#include "Theme.h"
#include "ThemeEffects.h"

namespace vlt {

namespace {
constexpr double MAX_WIDTH_SHARE = 0.68;
constexpr int PANEL_PADDING = 16;
constexpr int MESSAGE_PIXEL_SIZE = 24;  // 1.5 rem
constexpr int PANEL_RADIUS = 6;
constexpr int WINDOW_MARGIN = 8;  // kept clear around the panel when the window is small
}  // namespace

NotificationDialog::NotificationDialog(const Theme& theme, QWidget* window) : Overlay(window)
{
    setObjectName(QStringLiteral("notificationDialog"));
    setFocusPolicy(Qt::NoFocus);
    // Screen readers hear it as an alert, named by its message, as soon as it shows.
    AlertAccessible::mark(this);

    panel_ = new QFrame(this);
    panel_->setObjectName(QStringLiteral("notificationPanel"));
    PanelAccessible::mark(panel_);
    applyDropShadow(panel_, QPointF(0, 2), 12, palette::FORM_SHADOW, PANEL_RADIUS);

    auto* column = new QVBoxLayout(panel_);
    column->setContentsMargins(PANEL_PADDING, PANEL_PADDING, PANEL_PADDING, PANEL_PADDING);
    column->setSpacing(PANEL_PADDING);

    scroller_ = new QScrollArea(panel_);
    scroller_->setObjectName(QStringLiteral("notificationScroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->setWidgetResizable(true);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->viewport()->setAutoFillBackground(false);

    // Created without a parent; setWidget gives it the scroller.
    label_ = new QLabel;
    label_->setObjectName(QStringLiteral("notificationMessage"));
    label_->setTextFormat(Qt::RichText);
    label_->setWordWrap(true);
    label_->setTextInteractionFlags(Qt::NoTextInteraction);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font = label_->font();
    font.setPixelSize(MESSAGE_PIXEL_SIZE);
    label_->setFont(font);
    scroller_->setWidget(label_);
    // This comes after setWidget, which turns the widget's background fill on, so setting it
    // earlier would be undone.
    label_->setAutoFillBackground(false);
    column->addWidget(scroller_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    confirm_ = makeRoundMenuButton(theme, u"check", styles::BUTTON_CONFIRM, panel_);
    confirm_->setObjectName(QStringLiteral("notificationConfirm"));
    confirm_->setAccessibleName(QStringLiteral("OK"));
    connect(confirm_, &QPushButton::clicked, this, [this] {
        if (onOk_)
            onOk_();
    });
    buttons->addWidget(confirm_);
    column->addLayout(buttons);

    // Fits once now, so the panel has a geometry before any message is set.
    fitToWindow();
}

void NotificationDialog::setMessage(const QString& markup)
{
    markup_ = markup;
    label_->setText(markupToRichText(markup));
    // The name comes from parsing the generated HTML, so the bold tags drop out and "&lt;" reads
    // as "<" again.
    QTextDocument plain;
    plain.setHtml(label_->text());
    setAccessibleName(plain.toPlainText());
    fitToWindow();
    AlertAccessible::announce(this);
}

void NotificationDialog::showEvent(QShowEvent* event)
{
    Overlay::showEvent(event);
    AlertAccessible::announce(this);
}

void NotificationDialog::fitToWindow()
{
    // The dialog first covers the window's whole rect, so width() and height() below are the
    // window's.
    if (QWidget* window = parentWidget())
        setGeometry(window->rect());
    // Example: in a window 1000 px wide, the panel is at most 680 px wide and the text at most 648
    // px.
    const int maxPanelWidth = static_cast<int>(std::floor(width() * MAX_WIDTH_SHARE));
    const int maxTextWidth = std::max(0, maxPanelWidth - 2 * PANEL_PADDING);

    // As wide as the message needs, up to the cap; wrapped below it.
    QTextDocument measure;
    measure.setDefaultFont(label_->font());
    measure.setHtml(label_->text());
    measure.setDocumentMargin(0);
    const int natural = static_cast<int>(std::ceil(measure.idealWidth()));
    // The button's width is a floor, so a short message never makes the panel narrower than its
    // button; the cap still wins over both.
    const int textWidth = std::min(std::max(natural, confirm_->sizeHint().width()), maxTextWidth);

    // The panel keeps clear of the window's edges; what of the message does not fit scrolls.
    const int buttonRowHeight = confirm_->sizeHint().height();
    // The chrome is the two paddings, the spacing between the message and the buttons, and the
    // button row.
    const int chrome = 2 * PANEL_PADDING + panel_->layout()->spacing() + buttonRowHeight;
    // Example: with a window 600 px tall and a button 40 px tall, the chrome is 32 + 16 + 40 = 88,
    // and the text may take 600 − 16 − 88 = 496 px.
    const int maxTextHeight = std::max(0, height() - 2 * WINDOW_MARGIN - chrome);
    // An empty label takes no height at all.
    int textHeight = std::max(0, label_->text().isEmpty() ? 0 : label_->heightForWidth(textWidth));
    const bool scrolls = textHeight > maxTextHeight;
    if (scrolls) {
        textHeight = maxTextHeight;
        // Lets the keyboard scroll it too; a message that fits takes no stop in the tab order.
        scroller_->setFocusPolicy(Qt::TabFocus);
    } else {
        scroller_->setFocusPolicy(Qt::NoFocus);
    }
    // The scroll bar takes its width from the text, not from the window.
    scroller_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // A fixed size, so the layout gives the scroller exactly the measured box.
    scroller_->setFixedSize(textWidth, textHeight);

    const int panelWidth = textWidth + 2 * PANEL_PADDING;
    const int panelHeight = textHeight + chrome;
    // Centred; the top is held at 0, so that when the window is shorter than the chrome the
    // panel's top stays in view.
    panel_->setGeometry((width() - panelWidth) / 2, std::max(0, (height() - panelHeight) / 2), panelWidth, panelHeight);
}

void NotificationDialog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitToWindow();
}

}  // namespace vlt
