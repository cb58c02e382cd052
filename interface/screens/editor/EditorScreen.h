#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "ModEdits.h"
#include "ModStore.h"
#include "ScreenContext.h"

class QLabel;
class QScrollArea;
class QStackedWidget;
class QTimer;

namespace vlt {

class EdgeShadow;
class EditorSideMenu;
class ElidedLabel;
class ModSettingsForm;
class NotificationDialog;
class PackageForm;
class PackageTable;
class RemovalNotice;
class ResearchPreview;

// What the editor's main area shows besides the table.
enum class EditorMode { None, EditPackage, EditMeta, Preview };

// The screen at "/edit": the mod's packages in a sortable table, with a side menu to preview
// the research entries, change the mod's settings, save the mod file and go back home. It is
// the one place that commits packages, research entries and settings to the document: the
// forms it shows work on copies it owns and hands them.
class EditorScreen : public QWidget {
    Q_OBJECT
public:
    explicit EditorScreen(ScreenContext& context, QWidget* parent = nullptr);
    ~EditorScreen() override;

    // How long a removal can be undone.
    static constexpr int UNDO_MS = 10000;
    // How long after its first paint the editor makes its package form ahead of need.
    static constexpr int PACKAGE_FORM_AHEAD_MS = 150;

    EditorMode mode() const { return mode_; }
    const QString& sortKey() const { return sortKey_; }
    bool sortDescending() const { return sortDescending_; }
    const QList<PackageRecord>& viewList() const { return viewList_; }
    const QString& errorText() const { return errorText_; }
    const QString& notifText() const { return notifText_; }
    const std::optional<RemovedPackage>& removedItem() const { return removedItem_; }
    bool menuExpanded() const { return menuExpanded_; }
    int savedScroll() const { return savedScroll_; }
    const PackageRecord* editing() const { return editing_.get(); }
    std::optional<qsizetype> editIndex() const { return editIndex_; }
    const std::optional<ResearchRecord>* researchCopy() const { return researchCopy_.get(); }
    const ModMeta* metaCopy() const { return metaCopy_.get(); }

    PackageTable* table() const { return table_; }
    PackageForm* packageForm() const;
    ModSettingsForm* settingsForm() const;
    ResearchPreview* preview() const;
    EditorSideMenu* sideMenu() const { return sideMenu_; }
    RemovalNotice* removalNotice() const { return removalNotice_; }
    NotificationDialog* notification() const;
    QTimer* undoTimer() const { return undoTimer_; }

    // The user's actions, as the table, the side menu and the forms start them.
    void headerClicked(const QString& key);
    void openPackage(qsizetype row);
    void removePackageRow(qsizetype row);
    void undoRemove();
    void addPackage();
    void togglePreview();
    void toggleSettings();
    void saveModFile();
    void savePackage();
    void saveSettings();
    void closeForms();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ModDocument* document() const { return store_.document(); }
    void applySort();
    void resetViewList();
    void openPackageAt(qsizetype documentIndex);
    void setMode(EditorMode mode);
    void setErrorText(const QString& text);
    void setNotifText(const QString& markup);
    void setMenuExpanded(bool expanded);
    void showDocument();
    void refreshMainArea();
    void refreshRemovalNotice();
    void dropPackageForm();
    void makePackageForm(PackageRecord& editing, std::optional<ResearchRecord>& research);
    void preparePackageForm();
    void dropSettingsForm();
    void dropPreview();
    void restoreScroll();
    QWidget* buildWorkArea();
    QWidget* buildFallback();

    ModStore& store_;
    HostOperations& host_;
    Navigator& navigator_;
    const Theme& theme_;

    // The screen's state.
    QString sortKey_;
    bool sortDescending_ = false;
    EditorMode mode_ = EditorMode::None;
    QString errorText_;
    QString notifText_;
    QList<PackageRecord> viewList_;
    // The working copies live on the heap so that a form closing from inside its own
    // button keeps valid references until it is gone.
    std::unique_ptr<PackageRecord> editing_;
    std::optional<qsizetype> editIndex_;
    std::unique_ptr<std::optional<ResearchRecord>> researchCopy_;
    // The copies a closed package form still points at, until it starts over on new ones.
    std::unique_ptr<PackageRecord> parkedEditing_;
    std::unique_ptr<std::optional<ResearchRecord>> parkedResearch_;
    std::unique_ptr<ModMeta> metaCopy_;
    std::optional<RemovedPackage> removedItem_;
    QTimer* undoTimer_;
    bool undoingFromHistory_ = false;
    int savedScroll_ = 0;
    bool menuExpanded_ = false;
    bool settingsSavePending_ = false;

    // What shows it.
    QWidget* header_;
    EdgeShadow* headerShadow_;
    ElidedLabel* modName_;
    ElidedLabel* modVersion_;
    QLabel* errorBand_;
    QStackedWidget* main_;
    QWidget* packagePage_;
    QWidget* workArea_;
    QStackedWidget* content_;
    QScrollArea* settingsPage_;
    QWidget* fallback_;
    EditorSideMenu* sideMenu_;
    PackageTable* table_;
    RemovalNotice* removalNotice_;
    QPointer<PackageForm> packageForm_;
    bool packageFormScheduled_ = false;
    QPointer<ModSettingsForm> settingsForm_;
    QPointer<ResearchPreview> preview_;
    QPointer<NotificationDialog> notification_;

    ModStore::Observation observation_;
};

}  // namespace vlt
