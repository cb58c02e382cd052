/*
 * Shows the recovery leftovers on the home screen as a scrollable column of rows, each with
 * Restore and Discard. Past SHOWN_ROWS, one extra row counts the rest and offers Show all and
 * Discard all. setLeftovers rebuilds every row from the new list, runs the Tab chain from
 * tabPredecessor_ through buttons_, and hides the whole area when the list is empty. Choices from
 * the rows, the full list dialog and the discard-all question all leave as restoreRequested and
 * discardRequested; the offer changes no leftover itself.
 */
#include "RecoveryOffer.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ElidedTextButton.h"
#include "OneLineText.h"
#include "Palette.h"
#include "RecoveryListDialog.h"
#include "StyleClass.h"
#include "ThemeMetrics.h"

namespace vlt {

namespace {

// In pixels: the widest a row may grow, the margin on each side of it, the gap between rows, and
// the space above the first row.
constexpr int ROW_WIDTH = 760;
constexpr int SIDE_MARGIN = 24;
constexpr int ROW_SPACING = 12;
constexpr int SPACE_ABOVE = 24;

template <typename Button>
Button* makeButton(const QString& objectName, StyleClassName styleClass, QWidget* parent)
{
    auto* button = new Button(parent);
    button->setObjectName(objectName);
    setStyleClasses(button, {styleClass});
    // Lit under the pointer or keyboard focus, as the menu is: a click must not leave it lit.
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

RecoveryOffer::RecoveryOffer(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("recoveryOffer"));
    // No frame and no painted viewport let the rows sit on the screen's own background. The area
    // takes no focus; only its buttons do.
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);

    rows_ = new QWidget;
    rows_->setObjectName(QStringLiteral("recoveryOfferRows"));
    rows_->setAutoFillBackground(false);
    rowLayout_ = new QVBoxLayout(rows_);
    rowLayout_->setContentsMargins(0, SPACE_ABOVE, 0, ROW_SPACING);
    rowLayout_->setSpacing(ROW_SPACING);
    // The trailing stretch is always the last item. setLeftovers keeps it and inserts rows before
    // it.
    rowLayout_->addStretch();
    setWidget(rows_);
    // Hidden until a non-empty list arrives.
    hide();
}

QString RecoveryOffer::changedText(const RecoveryLeftover& leftover)
{
    // A fixed British English locale keeps month names and the day-month-year order the same
    // whatever the system's locale.
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    // Seconds too: two copies of one mod from the same minute are told apart.
    QString text = QStringLiteral("Last changed ") +
                   english.toString(leftover.changedAt.toLocalTime(), QStringLiteral("d MMMM yyyy 'at' HH:mm:ss"));
    if (leftover.file)
        text += QStringLiteral(" \u00b7 ") + oneLineInTypedOrder(QFileInfo(*leftover.file).fileName());
    return text;
}

QString RecoveryOffer::leftoverText(const RecoveryLeftover& leftover)
{
    const QString name = oneLineInTypedOrder(leftover.modName);
    // Each kind returns its own text; an unsaved mod falls through to the final return.
    switch (leftover.kind) {
    case RecoveryLeftover::Kind::UnsavedMod: break;
    case RecoveryLeftover::Kind::FileBeforeSave:
        return name + QStringLiteral(" as it was before a save that did not finish");
    }
    return QStringLiteral("unsaved mod ") + name;
}

void RecoveryOffer::setLeftovers(const QList<RecoveryLeftover>& leftovers)
{
    // An unchanged list keeps the rows and the focus as they are.
    if (leftovers == leftovers_)
        return;
    leftovers_ = leftovers;
    // A keyboard user who discarded a row goes on from the next one, or from the menu.
    QWidget* focused = QApplication::focusWidget();
    // Checked before the old rows go, since the focused button may be one of them.
    const bool hadFocus = focused && isAncestorOf(focused);
    buttons_.clear();
    // Rows are few and rebuilt whole: a leftover is only ever added at start or taken away. The
    // old ones may be inside their own button's click: they go once it returns.
    while (rowLayout_->count() > 1) {
        QLayoutItem* item = rowLayout_->takeAt(0);
        QWidget* old = item->widget();
        delete item;
        old->hide();
        old->deleteLater();
    }
    // The first SHOWN_ROWS leftovers get rows. Any beyond that are only counted in the extra row
    // and reached through the dialog.
    const qsizetype shown = std::min(leftovers_.size(), SHOWN_ROWS);
    for (qsizetype i = 0; i < shown; ++i)
        rowLayout_->insertWidget(int(i), makeRow(leftovers_[i]));
    if (leftovers_.size() > shown)
        rowLayout_->insertWidget(int(shown), makeMoreRow(leftovers_.size() - shown));
    // An open full list is kept in step with the offer.
    if (list_)
        list_->setLeftovers(leftovers_);
    // Made after the rest of the screen, they would come last in the focus chain.
    QWidget* previous = tabPredecessor_;
    for (QWidget* button : std::as_const(buttons_)) {
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
    setVisible(!leftovers_.isEmpty());
    if (hadFocus) {
        // Focus moves to the first new button, or back to tabPredecessor_ when no row is left. A
        // null predecessor leaves the focus where it was.
        if (QWidget* next = buttons_.isEmpty() ? tabPredecessor_ : buttons_.first())
            next->setFocus(Qt::TabFocusReason);
    }
}

QWidget* RecoveryOffer::makeRow(const RecoveryLeftover& leftover)
{
    auto* row = new QWidget(rows_);
    row->setObjectName(QStringLiteral("recoveryOfferRow"));
    // A plain QWidget paints a style-sheet background only with this attribute.
    row->setAttribute(Qt::WA_StyledBackground);
    setStyleClasses(row, {styles::RECOVERY_ROW});

    auto* restore =
        makeButton<ElidedTextButton>(QStringLiteral("recoveryRestoreButton"), styles::RECOVERY_RESTORE, row);
    restore->setPlainText(QStringLiteral("Restore ") + leftoverText(leftover));
    auto* changed = new QLabel(changedText(leftover), row);
    changed->setObjectName(QStringLiteral("recoveryChangedAt"));
    setStyleClasses(changed, {styles::RECOVERY_CHANGED});
    changed->setTextFormat(Qt::PlainText);
    changed->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    changed->setWordWrap(true);  // a narrow window shows the time whole, on two lines
    auto* discard = makeButton<QPushButton>(QStringLiteral("recoveryDiscardButton"), styles::RECOVERY_DISCARD, row);
    discard->setText(QStringLiteral("Discard"));
    // Every row has its own Discard: a screen reader tells them apart by the mod.
    discard->setAccessibleName(QStringLiteral("Discard ") + leftoverText(leftover));
    buttons_ << restore << discard;

    auto* text = new QVBoxLayout;
    text->setContentsMargins(0, 0, 0, 0);
    text->setSpacing(0);
    text->addWidget(restore);
    text->addWidget(changed);
    auto* band = new QHBoxLayout(row);
    band->setContentsMargins(6, 6, 6, 6);
    band->setSpacing(ROW_SPACING);
    band->addLayout(text, 1);
    band->addWidget(discard, 0, Qt::AlignVCenter);

    // The leftover is captured by value, so the signal carries it even after the list is replaced.
    connect(restore, &QPushButton::clicked, this, [this, leftover] { emit restoreRequested(leftover); });
    connect(discard, &QPushButton::clicked, this, [this, id = leftover.id] { emit discardRequested({id}); });

    // The holder goes into the layout, not the row; rebuilds remove the holder.
    return centred(row);
}

QWidget* RecoveryOffer::makeMoreRow(qsizetype more)
{
    auto* row = new QWidget(rows_);
    row->setObjectName(QStringLiteral("recoveryOfferMore"));
    auto* count =
        new QLabel(QLocale(QLocale::English, QLocale::UnitedKingdom).toString(more) +
                       (more == 1 ? QStringLiteral(" more recovery copy") : QStringLiteral(" more recovery copies")),
                   row);
    count->setObjectName(QStringLiteral("recoveryMoreCount"));
    setStyleClasses(count, {styles::RECOVERY_CHANGED});
    count->setTextFormat(Qt::PlainText);
    count->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* showAll = makeButton<QPushButton>(QStringLiteral("recoveryShowAllButton"), styles::RECOVERY_DISCARD, row);
    showAll->setText(QStringLiteral("Show all\u2026"));
    auto* discardAll =
        makeButton<QPushButton>(QStringLiteral("recoveryDiscardAllButton"), styles::RECOVERY_DISCARD, row);
    discardAll->setText(QStringLiteral("Discard all"));
    buttons_ << showAll << discardAll;

    auto* band = new QHBoxLayout(row);
    band->setContentsMargins(6, 0, 6, 0);
    band->setSpacing(ROW_SPACING);
    band->addWidget(count, 1);
    band->addWidget(showAll, 0, Qt::AlignVCenter);
    band->addWidget(discardAll, 0, Qt::AlignVCenter);
    connect(showAll, &QPushButton::clicked, this, &RecoveryOffer::showAll);
    connect(discardAll, &QPushButton::clicked, this, &RecoveryOffer::confirmDiscardAll);

    return centred(row);
}

// Centred as the menu's text is; a narrow window gives it all the width it has.
QWidget* RecoveryOffer::centred(QWidget* row)
{
    // The holder's margins keep a gap on both sides. Its layout centres the row once the window is
    // wider than the maximum.
    row->setMaximumWidth(ROW_WIDTH);
    auto* holder = new QWidget(rows_);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(SIDE_MARGIN, 0, SIDE_MARGIN, 0);
    layout->setSpacing(0);
    layout->addWidget(row);
    return holder;
}

void RecoveryOffer::showAll()
{
    // Made on first use and reused. Its requests are forwarded as the offer's own signals.
    if (!list_) {
        list_ = new RecoveryListDialog(this);
        connect(list_, &RecoveryListDialog::restoreRequested, this, &RecoveryOffer::restoreRequested);
        connect(list_, &RecoveryListDialog::discardRequested, this, &RecoveryOffer::discardRequested);
    }
    list_->setLeftovers(leftovers_);
    // Opens window-modal and returns at once; the choices come back through the forwarded signals.
    list_->open();
}

void RecoveryOffer::confirmDiscardAll()
{
    // The ids are fixed when the question is asked. A list that changes while it is open does not
    // alter what gets discarded.
    QStringList ids;
    ids.reserve(leftovers_.size());
    for (const RecoveryLeftover& leftover : std::as_const(leftovers_))
        ids.append(leftover.id);
    const QString count = QLocale(QLocale::English, QLocale::UnitedKingdom).toString(ids.size());
    auto* question = new QMessageBox(QMessageBox::Warning, QStringLiteral("Discard all recovery copies"),
                                     QStringLiteral("Discard all ") + count +
                                         QStringLiteral(" recovery copies? They cannot be brought back."),
                                     QMessageBox::Cancel, this);
    question->setObjectName(QStringLiteral("recoveryDiscardAllQuestion"));
    question->setTextFormat(Qt::PlainText);
    // Each question frees itself once it closes.
    question->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* discard = question->addButton(QStringLiteral("Discard all"), QMessageBox::DestructiveRole);
    // Cancel is the default button, so Enter alone does not discard.
    question->setDefaultButton(QMessageBox::Cancel);
    connect(question, &QMessageBox::finished, this, [this, question, discard, ids] {
        // Only the Discard all button emits; Cancel, Escape or closing the window do nothing.
        if (question->clickedButton() == discard)
            emit discardRequested(ids);
    });
    question->open();
}

}  // namespace vlt
