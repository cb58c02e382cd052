#include "RecoveryOffer.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "ElidedTextButton.h"
#include "Palette.h"
#include "StyleClass.h"
#include "ThemeMetrics.h"

namespace vlt {

namespace {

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
    rowLayout_->addStretch();
    setWidget(rows_);
    hide();
}

QString RecoveryOffer::changedText(const RecoveryLeftover& leftover)
{
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    QString text = QStringLiteral("Last changed ") +
                   english.toString(leftover.changedAt.toLocalTime(), QStringLiteral("d MMMM yyyy 'at' HH:mm"));
    if (leftover.file)
        text += QStringLiteral(" \u00b7 ") + QFileInfo(*leftover.file).fileName();
    return text;
}

QString RecoveryOffer::leftoverText(const RecoveryLeftover& leftover)
{
    switch (leftover.kind) {
    case RecoveryLeftover::Kind::UnsavedMod: break;
    case RecoveryLeftover::Kind::FileBeforeSave:
        return leftover.modName + QStringLiteral(" as it was before a save that did not finish");
    }
    return QStringLiteral("unsaved mod ") + leftover.modName;
}

void RecoveryOffer::setLeftovers(const QList<RecoveryLeftover>& leftovers)
{
    if (leftovers == leftovers_)
        return;
    leftovers_ = leftovers;
    // A keyboard user who discarded a row goes on from the next one, or from the menu.
    QWidget* focused = QApplication::focusWidget();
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
    for (qsizetype i = 0; i < leftovers_.size(); ++i)
        rowLayout_->insertWidget(int(i), makeRow(leftovers_[i]));
    // Made after the rest of the screen, they would come last in the focus chain.
    QWidget* previous = tabPredecessor_;
    for (QWidget* button : std::as_const(buttons_)) {
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
    setVisible(!leftovers_.isEmpty());
    if (hadFocus) {
        if (QWidget* next = buttons_.isEmpty() ? tabPredecessor_ : buttons_.first())
            next->setFocus(Qt::TabFocusReason);
    }
}

QWidget* RecoveryOffer::makeRow(const RecoveryLeftover& leftover)
{
    auto* row = new QWidget(rows_);
    row->setObjectName(QStringLiteral("recoveryOfferRow"));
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

    connect(restore, &QPushButton::clicked, this, [this, leftover] { emit restoreRequested(leftover); });
    connect(discard, &QPushButton::clicked, this, [this, id = leftover.id] { emit discardRequested(id); });

    // Centred as the menu's text is; a narrow window gives it all the width it has.
    row->setMaximumWidth(ROW_WIDTH);
    auto* holder = new QWidget(rows_);
    auto* centred = new QHBoxLayout(holder);
    centred->setContentsMargins(SIDE_MARGIN, 0, SIDE_MARGIN, 0);
    centred->setSpacing(0);
    centred->addWidget(row);
    return holder;
}

}  // namespace vlt
