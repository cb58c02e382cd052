#pragma once

#include <QWidget>
#include <optional>

#include "HomeLinks.h"
#include "ModFileLoader.h"
#include "ModStore.h"
#include "ScreenContext.h"

class QLabel;
class QPushButton;

namespace vlt {

class ElidedTextButton;
class HomeFooter;
class NotificationDialog;
class Overlay;
class RecoveryKeeper;
class RecoveryOffer;
struct RecoveryLeftover;

// The first screen: continue the held mod, start a new one, or load one from a file.
class HomeScreen : public QWidget {
    Q_OBJECT
public:
    HomeScreen(ScreenContext& context, HomeLinks links, QWidget* parent = nullptr);
    ~HomeScreen() override;

    // The warning shown for a mod made for another game version, as markup.
    static QString versionWarningMarkup();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();
    void finishLoad(ModFileLoadOutcome outcome);
    void restore(const RecoveryLeftover& leftover);
    void finishRestore(const RecoveryLeftover& leftover, ModFileLoadOutcome outcome);
    void restoreOldContent(const RecoveryLeftover& leftover);
    void writeOldContent(const RecoveryLeftover& leftover, const QString& path);
    void discard(const QStringList& ids);
    void open(ModDocument document, std::optional<QString> file, ModStore::Origin origin = ModStore::Origin::Read);
    void showVersionWarning();
    void leaveFor(QStringView route);
    void setErrorText(const QString& text);
    void refresh();

    ModStore& store_;
    Navigator& navigator_;
    const Theme& theme_;
    HostOperations& host_;
    ModFileLoader* loader_;
    RecoveryKeeper* recovery_;  // null where the program keeps no recovery copies
    quint64 restoreCount_ = 0;  // a restore whose copy arrives after a newer load or restore is dropped

    std::optional<QString> heldModName_;
    bool navigating_ = false;
    bool shownBefore_ = false;
    NotificationDialog* versionWarning_ = nullptr;
    Overlay* overlay_ = nullptr;

    ElidedTextButton* continueButton_;
    QPushButton* newModButton_;
    QPushButton* loadButton_;
    QLabel* errorLabel_;
    RecoveryOffer* offer_ = nullptr;
    HomeFooter* footer_;

    ModStore::Observation observation_;
};

}  // namespace vlt
