#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "EditActionTarget.h"
#include "EditorController.h"
#include "ScreenContext.h"

class QLabel;
class QScrollArea;
class QStackedWidget;

namespace vlt {

class EditorSideMenu;
class ElidedLabel;
class ModSettingsForm;
class NotificationDialog;
class PackageForm;
class PackageTable;
class RecoveryKeeper;
class RemovalNotice;
class ResearchPreview;

// The screen at "/edit": the mod's packages in a sortable table, with a side menu to preview
// the research entries, change the mod's settings, save the mod file and go back home. It lays
// out what its EditorController holds and hands the controller the user's actions; the forms
// it shows keep their own working copies and hand their results back. While the table has the
// keyboard, the window's Edit menu selects, copies, cuts, pastes and duplicates its packages.
class EditorScreen : public QWidget, public EditActionTarget {
    Q_OBJECT
public:
    explicit EditorScreen(ScreenContext& context, QWidget* parent = nullptr);
    ~EditorScreen() override;

    // How long after its first paint the editor makes its package form ahead of need.
    static constexpr int PACKAGE_FORM_AHEAD_MS = 150;

    EditorController& controller() { return *controller_; }
    const EditorController& controller() const { return *controller_; }
    bool menuExpanded() const { return menuExpanded_; }
    // The table's vertical scroll position when the latest package was opened.
    int savedScroll() const { return savedScroll_; }

    PackageTable* table() const { return table_; }
    PackageForm* packageForm() const;
    ModSettingsForm* settingsForm() const;
    ResearchPreview* preview() const;
    EditorSideMenu* sideMenu() const { return sideMenu_; }
    RemovalNotice* removalNotice() const { return removalNotice_; }
    NotificationDialog* notification() const;

    // The open package form's confirm button.
    void savePackage();

    // The Edit menu's items on the packages (see EditActionTarget).
    bool canRunEditAction(Action action) const override;
    std::optional<QString> runEditAction(Action action, const QString& clipboardText) override;
    // Ctrl+F: the find field above the table.
    void showFind();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showDocument();
    void showPackage(const OpenedPackage& opened);
    void showSettings(const ModMeta& meta);
    void showMode();
    void showMessage(const QString& markup);
    void showError(const QString& text);
    void refreshMainArea();
    void refreshRemovalNotice();
    PackageForm* makePackageForm(const PackageRecord& package, const std::optional<ResearchRecord>& research);
    void preparePackageForm();
    void dropSettingsForm();
    // Tells the recovery copy what the open form holds now.
    void keepFormDraft();
    void dropPreview();
    void restoreScroll();
    bool tableShown() const;
    bool tableHasKeyboard() const;
    void setMenuExpanded(bool expanded);
    // After the mode changed: the keyboard goes into the form or preview that opened, or back
    // to the table when the view that had it closed.
    void settleFocus(bool focusWasInClosedView);
    // Where the keyboard goes when a view or notice that holds it leaves, or its row is removed:
    // the table, on `row` (the nearest package row; -1 keeps the current one), showing the focus.
    void keyboardToTable(int row);
    // The table row of the package the removal notice named: back in the table, or the row that
    // took its place.
    int rowOfRemoval(const RemovedPackage& removed) const;
    bool hasFocusInside(const QWidget* widget) const;
    QWidget* buildWorkArea();
    QWidget* buildFallback();

    const ModStore& store_;
    Navigator& navigator_;
    // Where what an open form holds is kept; it may go before this screen.
    QPointer<RecoveryKeeper> recovery_;
    const Theme& theme_;
    // The views show the controller's rows and hand it the user's actions: they go before it.
    std::unique_ptr<EditorController> controller_;

    // What belongs to the view alone.
    int savedScroll_ = 0;
    // The document position of the package last opened: the table's current row once the form
    // closes.
    qsizetype openedPosition_ = -1;
    // The preview was asked for from the keyboard: its drawing area shows that it has the focus.
    bool previewFromKeyboard_ = false;
    bool menuExpanded_ = false;
    bool packageFormScheduled_ = false;
    bool shownBefore_ = false;
    // The removal the notice shows, while it shows.
    std::optional<RemovedPackage> noticeFor_;
    bool noticeShown_ = false;
    bool leaving_ = false;

    QWidget* header_;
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
    QPointer<ModSettingsForm> settingsForm_;
    QPointer<ResearchPreview> preview_;
    QPointer<NotificationDialog> notification_;
};

}  // namespace vlt
