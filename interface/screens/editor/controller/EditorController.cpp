#include "EditorController.h"

#include <QUndoStack>
#include <utility>

#include "HostOperations.h"
#include "ModChangeCommand.h"
#include "ModFileSnapshot.h"
#include "PackageSort.h"
#include "RecordDefaults.h"
#include "ResearchLookup.h"
#include "ThenOn.h"

namespace vlt {

EditorController::EditorController(ModStore& store, HostOperations& host, QObject* parent)
    : QObject(parent), store_(store), host_(host), sortKey_(DEFAULT_SORT_KEY.toString())
{
    undoTimer_.setObjectName(QStringLiteral("editorUndoTimer"));
    undoTimer_.setSingleShot(true);
    undoTimer_.setInterval(UNDO_MS);
    connect(&undoTimer_, &QTimer::timeout, this, [this] { setRemovedItem(std::nullopt); });
    observation_ = store_.observe([this](const ModDocument*) { documentStored(); });
    // The history moves its index once a step is done or undone: then the removal the notice
    // offers may no longer stand.
    connect(&store_.history(), &QUndoStack::indexChanged, this, [this] {
        if (removedItem_ && !removalInEffect())
            setRemovedItem(std::nullopt);
    });
    refreshHistoryActive();
}

EditorController::~EditorController()
{
    // The history stays with the document; only this editor stops offering it.
    store_.history().setActive(false);
}

// ---- the document and its history ----------------------------------------------------------

void EditorController::documentStored()
{
    ++revision_;
    if (changingDocument_)
        return;  // the action under way updates the rows itself
    // A step undone or redone, or the first look at the document: the rows follow it, and a
    // form that was handed part of the document before is closed.
    if (mode_ == EditorMode::EditPackage || mode_ == EditorMode::EditMeta)
        closeForms();
    showDocumentSorted();
    refreshHistoryActive();
    emit documentChanged();
}

const QUndoCommand* EditorController::commit(const QString& text, ModChange change)
{
    const bool outer = std::exchange(changingDocument_, true);
    const QUndoCommand* step = nullptr;
    if (change.isEmpty()) {
        store_.publish();  // nothing to undo, but the document was committed
    } else {
        auto* command = new ModChangeCommand(store_, text, std::move(change));
        store_.history().push(command);  // applies the change and publishes it
        step = command;
    }
    changingDocument_ = outer;
    emit documentChanged();
    return step;
}

void EditorController::refreshHistoryActive()
{
    // Undo and redo act on the table: while a form holds copies of part of the document, or the
    // preview shows a picture of it, the history is not offered.
    store_.history().setActive(heldDocument() && mode_ == EditorMode::None);
}

// ---- sorting ---------------------------------------------------------------------------------

void EditorController::showDocumentSorted()
{
    QList<PackageRow> rows = heldDocument() ? rowsInDocumentOrder(heldDocument()->packages) : QList<PackageRow>();
    sortPackageRows(rows, sortKey_, sortDescending_);
    rows_.setRows(std::move(rows));
    emit sortChanged(sortKey_, sortDescending_);
}

void EditorController::headerClicked(const QString& key)
{
    if (!isSortKey(key))
        return;
    if (key == sortKey_) {
        sortDescending_ = !sortDescending_;
    } else {
        sortDescending_ = false;
        sortKey_ = key;
    }
    // The rows as they stand are sorted, not the document's order.
    rows_.sortRows(sortKey_, sortDescending_);
    emit sortChanged(sortKey_, sortDescending_);
}

// ---- the package form ------------------------------------------------------------------------

void EditorController::openPackage(qsizetype row)
{
    if (!heldDocument() || !rows_.isPackageRow(static_cast<int>(row)))
        return;
    // The package the row shows, also when another of the document bears the same name.
    openPackageAt(rowList()[row].position);
}

void EditorController::openPackageAt(qsizetype documentIndex, std::optional<PackageDraft> typed)
{
    const ModDocument* held = heldDocument();
    if (!held || documentIndex < 0 || documentIndex >= held->packages.size())
        return;
    OpenedPackage opened{documentIndex, held->packages[documentIndex], std::nullopt, std::move(typed)};
    if (opened.package.needsResearch()) {
        if (std::optional<ResearchMatch> entry = findResearchByName(held->research, opened.package.name))
            opened.research = std::move(entry->res);
    }
    opened_ = std::move(opened);
    emit packageOpened(*opened_);
    setMode(EditorMode::EditPackage);
}

bool EditorController::resumeForm(const FormDraft& form)
{
    const ModDocument* held = heldDocument();
    if (!held)
        return false;
    if (const auto* package = std::get_if<PackageFormDraft>(&form)) {
        if (package->position < 0 || package->position >= held->packages.size())
            return false;
        openPackageAt(package->position, package->draft);
        return true;
    }
    metaCopy_ = std::get<ModMeta>(form);
    emit settingsOpened(*metaCopy_);
    setMode(EditorMode::EditMeta);
    return true;
}

void EditorController::savePackage(const PackageRecord& edited, const std::optional<ResearchRecord>& research)
{
    ModDocument* held = heldDocument();
    if (!opened_ || !held || opened_->index >= held->packages.size()) {
        closeForms();
        return;
    }
    const QString problem = packageNameProblem(*held, opened_->index, edited.name);
    if (!problem.isEmpty()) {
        setNotifText(problem);
        return;
    }
    commit(QStringLiteral("Edit ") + edited.name, packageCommit(*held, opened_->index, edited, research));
    showDocumentSorted();
    closeForms();
}

void EditorController::closeForms()
{
    setMode(EditorMode::None);
    setNotifText(QString());
    emit formsClosed();
}

// ---- settings and preview --------------------------------------------------------------------

void EditorController::toggleSettings()
{
    if (!heldDocument())
        return;
    if (mode_ == EditorMode::EditMeta) {
        setMode(EditorMode::None);  // the copy goes unsaved
        return;
    }
    metaCopy_ = heldDocument()->meta;
    emit settingsOpened(*metaCopy_);
    setMode(EditorMode::EditMeta);
}

void EditorController::saveSettings(const ModMeta& typed)
{
    if (!metaCopy_) {
        closeForms();
        return;
    }
    if (settingsSavePending_)
        return;
    settingsSavePending_ = true;
    thenOn(host_.appVersion(), this, [this, typed](HostResult<QString> answer) {
        settingsSavePending_ = false;
        const QString* version = std::get_if<QString>(&answer);
        const std::optional<ModMeta> committed = committableMeta(typed, version ? *version : QString());
        if (const ModDocument* held = heldDocument(); committed && held)
            commit(QStringLiteral("Edit mod settings"), headerCommit(*held, *committed));
        if (mode_ == EditorMode::EditMeta)
            closeForms();
    });
}

void EditorController::togglePreview()
{
    if (!heldDocument())
        return;
    setMode(mode_ == EditorMode::Preview ? EditorMode::None : EditorMode::Preview);
}

void EditorController::closePreview()
{
    if (mode_ == EditorMode::Preview)
        setMode(EditorMode::None);
}

void EditorController::setMode(EditorMode mode)
{
    if (mode != EditorMode::EditPackage)
        opened_.reset();
    if (mode != EditorMode::EditMeta)
        metaCopy_.reset();
    mode_ = mode;
    refreshHistoryActive();
    emit modeChanged(mode_);
}

// ---- removal and the removal notice ----------------------------------------------------------

void EditorController::removePackage(qsizetype row)
{
    ModDocument* held = heldDocument();
    if (!held || !rows_.isPackageRow(static_cast<int>(row)))
        return;
    // The package the row shows: its position, not the first package of its name.
    const qsizetype position = rowList()[row].position;
    if (position < 0 || position >= held->packages.size())
        return;
    ModChange removal = packageRemoval(*held, position);
    RemovedPackage removed = removedPackage(removal, row);
    const QUndoCommand* step = commit(QStringLiteral("Remove ") + removed.pckg.name, std::move(removal));
    // The table loses the row without sorting again.
    rows_.removeRowAt(static_cast<int>(row));
    setRemovedItem(std::move(removed));
    removalStep_ = step;
    removalIndex_ = store_.history().index() - 1;
}

void EditorController::undoRemove()
{
    const ModDocument* held = heldDocument();
    if (!removedItem_ || !held)
        return;
    const RemovedPackage removed = *removedItem_;
    // A step of its own, which can be undone and redone like any other.
    commit(QStringLiteral("Restore ") + removed.pckg.name, packageRestoration(*held, removed));
    showDocumentSorted();
    // The notice goes once the package is back among the rows.
    setRemovedItem(std::nullopt);
}

void EditorController::setRemovedItem(std::optional<RemovedPackage> removed)
{
    removedItem_ = std::move(removed);
    removalStep_ = nullptr;
    removalIndex_ = -1;
    if (removedItem_)
        undoTimer_.start(UNDO_MS);  // a new removal restarts the ten seconds
    else
        undoTimer_.stop();
    emit removedItemChanged();
}

// Whether the removal the notice offers to undo still stands: its step is done, not undone.
bool EditorController::removalInEffect() const
{
    const QUndoStack& history = store_.history();
    return removalStep_ && removalIndex_ >= 0 && history.index() > removalIndex_ &&
           history.command(removalIndex_) == removalStep_;
}

// ---- adding ----------------------------------------------------------------------------------

void EditorController::addPackage()
{
    const ModDocument* held = heldDocument();
    if (!held)
        return;
    ModChange addition = packageAddition(*held);
    const QString text = QStringLiteral("Add ") + addition.package->after->name;
    commit(text, std::move(addition));
    showDocumentSorted();
    // The new package itself, even when an earlier one bears the same default name.
    openPackageAt(held->packages.size() - 1);
}

// ---- the mod file ----------------------------------------------------------------------------

void EditorController::saveModFile()
{
    const ModDocument* held = heldDocument();
    if (!held)
        return;
    FileDialogOptions options;
    options.filters = {modFileFilter()};
    options.title = QStringLiteral("Save ") + held->meta.name + QStringLiteral(" ") + held->meta.version;
    thenOn(host_.saveFileDialog(options), this, [this](HostResult<std::optional<QString>> answer) {
        if (const auto* failure = std::get_if<HostFailure>(&answer)) {
            setErrorText(failure->message);
            return;
        }
        const std::optional<QString>& path = std::get<std::optional<QString>>(answer);
        const ModDocument* current = heldDocument();
        if (!path || !current)
            return;
        // The text is made from this snapshot on the host's worker; the file then holds the
        // document as it stands now, whatever happens to it meanwhile.
        const quint64 savedRevision = revision_;
        thenOn(host_.writeFileText(*path, modFileSnapshot(*current)), this,
               [this, savedRevision, path = *path](HostResult<HostDone> written) {
                   if (const auto* failure = std::get_if<HostFailure>(&written))
                       setErrorText(failure->message);
                   else
                       markSaved(path, savedRevision);
               });
    });
}

void EditorController::markSaved(const QString& path, quint64 savedRevision)
{
    // The file holds the document as it stood when its text was made. When nothing changed
    // since, that is where the history stands now; otherwise no state of the history is known
    // to match a file.
    store_.markSaved(path, revision_ == savedRevision);
}

void EditorController::setErrorText(const QString& text)
{
    errorText_ = text;
    emit errorTextChanged(errorText_);
}

void EditorController::setNotifText(const QString& markup)
{
    notifText_ = markup;
    emit notifTextChanged(notifText_);
}

}  // namespace vlt
