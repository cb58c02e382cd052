#pragma once

#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QStringList>

#include "RecoveryOperations.h"

class QVBoxLayout;

namespace vlt {

class RecoveryListDialog;

// What earlier instances of the program left behind, newest first: for each of the newest few, a
// button that restores it ("Restore unsaved mod" and the mod's name), when it last changed, and a
// button that discards it. With more, a last row says how many more there are, and offers them all
// in a list ("Show all…", see RecoveryListDialog) and to discard them all ("Discard all"). Hidden
// while there is nothing to offer.
class RecoveryOffer : public QScrollArea {
    Q_OBJECT
public:
    explicit RecoveryOffer(QWidget* parent = nullptr);

    // Tab reaches the offer's buttons right after `previous`, whenever they are made.
    void followInTabOrder(QWidget* previous) { tabPredecessor_ = previous; }

    void setLeftovers(const QList<RecoveryLeftover>& leftovers);
    const QList<RecoveryLeftover>& leftovers() const { return leftovers_; }

    // How many leftovers have rows of their own.
    static constexpr qsizetype SHOWN_ROWS = 3;

    // "Last changed 12 May 2024 at 14:02:03", in local time, and the file's name where known.
    static QString changedText(const RecoveryLeftover& leftover);
    // What a row offers back: "unsaved mod <name>", or a file as it was before a save. Names and
    // paths show on one line, in the order they were typed.
    static QString leftoverText(const RecoveryLeftover& leftover);

signals:
    void restoreRequested(const vlt::RecoveryLeftover& leftover);
    void discardRequested(const QStringList& ids);

private:
    QWidget* makeRow(const RecoveryLeftover& leftover);
    QWidget* makeMoreRow(qsizetype more);
    QWidget* centred(QWidget* row);
    void showAll();
    void confirmDiscardAll();

    QList<RecoveryLeftover> leftovers_;
    QList<QWidget*> buttons_;  // in the order Tab reaches them
    QWidget* tabPredecessor_ = nullptr;
    QWidget* rows_;
    QVBoxLayout* rowLayout_;
    QPointer<RecoveryListDialog> list_;
};

}  // namespace vlt
