#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

#include "EditorMode.h"
#include "FormDraft.h"
#include "ModEdits.h"
#include "ModFileText.h"
#include "ModStore.h"
#include "OpenedPackage.h"
#include "PackageTableModel.h"

class QUndoCommand;

namespace vlt {

class HostOperations;
class ModFileLoader;

// The editor's state and what the user does with it, without a widget: the mode, the sort and
// the table's rows, the package and settings handed to the forms, the latest removal that the
// removal notice offers to undo for ten seconds, the messages, and the saving of the mod file.
// It is the one place that changes the document: every committed change is a step of the held
// mod's history (ModStore::history), which can be undone and redone. The views show this state
// and hand the user's actions to it.
class EditorController : public QObject {
    Q_OBJECT
public:
    // How long a removal can be undone from the removal notice.
    static constexpr int UNDO_MS = 10000;

    EditorController(ModStore& store, HostOperations& host, QObject* parent = nullptr);
    ~EditorController() override;

    const ModDocument* document() const { return store_.document(); }
    EditorMode mode() const { return mode_; }
    const QString& sortKey() const { return sortKey_; }
    bool sortDescending() const { return sortDescending_; }
    const QString& errorText() const { return errorText_; }
    const QString& notifText() const { return notifText_; }
    // The table's rows, in table order, each with its package's document position.
    PackageTableModel& rows() { return rows_; }
    const QList<PackageRow>& rowList() const { return rows_.rows(); }
    // The package the package form was handed, while it is open.
    const std::optional<OpenedPackage>& openedPackage() const { return opened_; }
    // The header the settings form was handed, while it is open.
    const std::optional<ModMeta>& metaCopy() const { return metaCopy_; }
    // The latest removal, while the removal notice offers to undo it.
    const std::optional<RemovedPackage>& removedItem() const { return removedItem_; }
    // The latest removal of several packages at once, while the removal notice offers to undo it.
    const std::optional<ModChange>& removedGroup() const { return removedGroup_; }
    // What the removal notice names: a package's name, or "5 packages"; empty when none.
    QString removalText() const;
    QTimer* undoTimer() { return &undoTimer_; }

    // A sortable header: the same column again reverses the order; another one sorts by it,
    // ascending. There is no way back to the document's order.
    void headerClicked(const QString& key);
    // Opens the package that table row `row` shows.
    void openPackage(qsizetype row);
    // Opens the form a recovery copy held open again, with what had been typed into it; nothing
    // is committed until the user confirms. False when the document has no such package.
    bool resumeForm(const FormDraft& form);
    // The package form's result: checked by name, then committed, or refused with a message.
    void savePackage(const PackageRecord& edited, const std::optional<ResearchRecord>& research);
    void closeForms();
    void toggleSettings();
    // The settings form's result, committed cleaned once the host gave its version.
    void saveSettings(const ModMeta& typed);
    void togglePreview();
    void closePreview();
    // Removes the package that table row `row` shows, with its research entry.
    void removePackage(qsizetype row);
    // The removal notice's Undo: the latest removal goes back to its row's table position.
    void undoRemove();
    void addPackage();
    void saveModFile();

    // Removes the packages that table rows `rows` show, with their research entries, as one
    // step; a single row is removed as removePackage removes it. The removal notice offers to
    // put them all back where they were.
    void removePackages(const QList<int>& rows);
    // The text of a mod file holding the document's header, the packages of `rows` in that
    // order and their research entries, as the writer writes it.
    QString copyPackages(const QList<int>& rows) const;
    // The same text, and the packages removed as one step.
    QString cutPackages(const QList<int>& rows);
    // Reads `text` as a mod file and adds its packages after the last package, and their
    // research entries after the last entry, as one step. Names the mod or the base game has
    // are left out, and a message names them; a text that is not a mod changes nothing and the
    // message says why.
    void pastePackages(const QString& text);
    // Opens the package form on a copy of row `row`'s package and research entry. Nothing is
    // added until the form's save, which checks the name like any other.
    void duplicatePackage(qsizetype row);
    // Asks for a mod file and adds its packages as pastePackages does.
    void importPackages();
    // Shows only the rows whose package name contains `text`, ignoring case; empty shows all.
    void setFilterText(const QString& text);
    const QString& filterText() const { return rows_.filterText(); }
    // The message to show (markup), or empty once the user confirmed it.
    void setNotifText(const QString& markup);

signals:
    void documentChanged();  // the held document changed, or nothing is held
    void modeChanged(vlt::EditorMode mode);
    void packageOpened(const vlt::OpenedPackage& opened);  // just before the mode becomes EditPackage
    void settingsOpened(const vlt::ModMeta& meta);         // just before the mode becomes EditMeta
    void formsClosed();
    void notifTextChanged(const QString& markup);
    void errorTextChanged(const QString& text);
    void removedItemChanged();
    void sortChanged(const QString& key, bool descending);
    // Packages were added by a paste or an import: the last `count` packages of the document.
    void packagesAdded(qsizetype count);

private:
    const ModDocument* heldDocument() const { return store_.document(); }
    // Where in the held document the package that row `row` shows stands, while it stands there.
    std::optional<qsizetype> packagePositionOf(qsizetype row) const;
    void documentStored();
    void showDocumentSorted();
    void openPackageAt(qsizetype documentIndex, std::optional<PackageDraft> typed = std::nullopt);
    // Opens the form on `opened`, with its research entry from `held` when it needs one.
    void showOpened(const ModDocument& held, OpenedPackage opened);
    const QUndoCommand* commit(const QString& text, ModChange change);
    void setMode(EditorMode mode);
    void setErrorText(const QString& text);
    void setRemovedItem(std::optional<RemovedPackage> removed);
    void setRemovedGroup(std::optional<ModChange> removed);
    void rememberRemovalStep(const QUndoCommand* step);
    QList<qsizetype> positionsOf(const QList<int>& rows) const;
    // Commits the removal of the packages of `rows` as a step named `verb` and the count, and
    // takes their rows out of the table; the change, or nothing when no row was a package's.
    std::optional<ModChange> commitRemoval(const QString& verb, const QList<int>& rows);
    // Adds the packages of `pasted` (read from a clipboard's or a file's text) as a step named `verb`.
    void addPackagesOf(const QString& verb, std::variant<ModDocument, LoadFailed> pasted);
    bool removalInEffect() const;
    void refreshHistoryActive();
    void markSaved(const QString& path, quint64 savedRevision);

    ModStore& store_;
    HostOperations& host_;

    QString sortKey_;
    bool sortDescending_ = false;
    EditorMode mode_ = EditorMode::None;
    QString errorText_;
    QString notifText_;
    PackageTableModel rows_;
    std::optional<OpenedPackage> opened_;
    std::optional<ModMeta> metaCopy_;
    bool settingsSavePending_ = false;

    std::optional<RemovedPackage> removedItem_;
    std::optional<ModChange> removedGroup_;
    ModFileLoader* importLoader_ = nullptr;
    QTimer undoTimer_;
    // The step of the history that made removedItem_, and where it stands in the history.
    const QUndoCommand* removalStep_ = nullptr;
    int removalIndex_ = -1;

    // True while this controller changes the document itself: its own actions update the rows.
    bool changingDocument_ = false;
    // Counts the document's changes, so that a save knows whether the text it wrote still
    // matches the document when the write is done.
    quint64 revision_ = 0;

    ModStore::Observation observation_;
};

}  // namespace vlt
