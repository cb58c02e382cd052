#pragma once

#include <QList>
#include <QScrollArea>

#include "RecoveryOperations.h"

class QVBoxLayout;

namespace vlt {

// What earlier instances of the program left behind, newest first: for each, a button that
// restores it ("Restore unsaved mod" and the mod's name), when it last changed, and a button that
// discards it. Hidden while there is nothing to offer.
class RecoveryOffer : public QScrollArea {
    Q_OBJECT
public:
    explicit RecoveryOffer(QWidget* parent = nullptr);

    // Tab reaches the offer's buttons right after `previous`, whenever they are made.
    void followInTabOrder(QWidget* previous) { tabPredecessor_ = previous; }

    void setLeftovers(const QList<RecoveryLeftover>& leftovers);
    const QList<RecoveryLeftover>& leftovers() const { return leftovers_; }

    // "Last changed 12 May 2024 at 14:02", in local time, and the file's name where known.
    static QString changedText(const RecoveryLeftover& leftover);
    // What a row offers back: "unsaved mod <name>", or a file as it was before a save.
    static QString leftoverText(const RecoveryLeftover& leftover);

signals:
    void restoreRequested(const vlt::RecoveryLeftover& leftover);
    void discardRequested(const QString& id);

private:
    QWidget* makeRow(const RecoveryLeftover& leftover);

    QList<RecoveryLeftover> leftovers_;
    QList<QWidget*> buttons_;  // in the order Tab reaches them
    QWidget* tabPredecessor_ = nullptr;
    QWidget* rows_;
    QVBoxLayout* rowLayout_;
};

}  // namespace vlt
