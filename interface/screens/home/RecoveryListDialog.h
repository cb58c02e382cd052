#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include "RecoveryOperations.h"

class QListWidget;
class QPushButton;

namespace vlt {

// Every leftover the offer has, however many, in one list (newest first): the selected ones can be
// restored (one) or discarded. A plain dialog of the platform's look: it lists thousands as
// quickly as a few.
class RecoveryListDialog : public QDialog {
    Q_OBJECT
public:
    explicit RecoveryListDialog(QWidget* parent = nullptr);

    void setLeftovers(const QList<RecoveryLeftover>& leftovers);

signals:
    void restoreRequested(const vlt::RecoveryLeftover& leftover);
    void discardRequested(const QStringList& ids);

private:
    void updateButtons();
    QList<RecoveryLeftover> selected() const;

    QList<RecoveryLeftover> leftovers_;
    QListWidget* list_;
    QPushButton* restore_;
    QPushButton* discard_;
};

}  // namespace vlt
