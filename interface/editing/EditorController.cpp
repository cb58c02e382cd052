#include "EditorController.h"

#include <QUndoStack>
#include <algorithm>
#include <utility>

#include "HostOperations.h"
#include "ModChangeCommand.h"
#include "ModFileLoader.h"
#include "ModFileSnapshot.h"
#include "ModFileWriter.h"
#include "PackageGroupEdits.h"
#include "PackageSort.h"
#include "RecordDefaults.h"
#include "ResearchLookup.h"
#include "ThenOn.h"

namespace vlt {

namespace {

// "1 Package", "3 Packages": how the history names a step's packages.
QString countedPackages(qsizetype count)
{
    return QString::number(count) + (count == 1 ? QStringLiteral(" Package") : QStringLiteral(" Packages"));
}

// At most this many names in the message about packages left out of a paste.
constexpr qsizetype LEFT_OUT_NAMES_SHOWN = 20;

QString leftOutMessage(const QStringList& names)
{
    QString markup =
        QStringLiteral("These packages were left out: the mod or the base game already has their names.<br>");
    const qsizetype shown = std::min(names.size(), LEFT_OUT_NAMES_SHOWN);
    for (qsizetype i = 0; i < shown; ++i) {
        if (i > 0)
            markup += QStringLiteral(", ");
        markup += QStringLiteral("<strong>") + names[i].toHtmlEscaped() + QStringLiteral("</strong>");
    }
    if (names.size() > shown)
        markup += QStringLiteral(" and %1 more").arg(names.size() - shown);
    return markup;
}

}  // namespace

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
        if ((removedItem_ || removedGroup_) && !removalInEffect())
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
    showOpened(*held, OpenedPackage{documentIndex, held->packages[documentIndex], std::nullopt, std::move(typed)});
}

void EditorController::showOpened(const ModDocument& held, OpenedPackage opened)
{
    if (opened.package.needsResearch()) {
        if (std::optional<ResearchMatch> entry = findResearchByName(held.research, opened.package.name))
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
    const ModDocument* held = heldDocument();
    if (opened_ && held && opened_->isCopy) {
        // A copy: checked like any name, then added after the last package.
        const QString problem = packageNameProblem(*held, -1, edited.name);
        if (!problem.isEmpty()) {
            setNotifText(problem);
            return;
        }
        const QString text = QStringLiteral("Duplicate ") + opened_->package.name;
        opened_->index = held->packages.size();
        commit(text, packageInsertion(*held, edited, research));
        showDocumentSorted();
        closeForms();
        return;
    }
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

std::optional<qsizetype> EditorController::packagePositionOf(qsizetype row) const
{
    const ModDocument* held = heldDocument();
    if (!held || !rows_.isPackageRow(static_cast<int>(row)))
        return std::nullopt;
    // The package the row shows: its position, not the first package of its name.
    const qsizetype position = rowList()[row].position;
    if (position < 0 || position >= held->packages.size())
        return std::nullopt;
    return position;
}

void EditorController::removePackage(qsizetype row)
{
    const std::optional<qsizetype> position = packagePositionOf(row);
    if (!position)
        return;
    const ModDocument* held = heldDocument();
    ModChange removal = packageRemoval(*held, *position);
    RemovedPackage removed = removedPackage(removal, row);
    const QUndoCommand* step = commit(QStringLiteral("Remove ") + removed.pckg.name, std::move(removal));
    // The table loses the row without sorting again.
    rows_.removeRowAt(static_cast<int>(row));
    setRemovedItem(std::move(removed));
    rememberRemovalStep(step);
}

void EditorController::rememberRemovalStep(const QUndoCommand* step)
{
    removalStep_ = step;
    removalIndex_ = store_.history().index() - 1;
}

void EditorController::undoRemove()
{
    const ModDocument* held = heldDocument();
    if (removedGroup_ && held) {
        ModChange restoration;
        if (removedGroup_->packageGroup)
            restoration.packageGroup = reversed(*removedGroup_->packageGroup);
        if (removedGroup_->researchGroup)
            restoration.researchGroup = reversed(*removedGroup_->researchGroup);
        const qsizetype count = restoration.packageGroup ? restoration.packageGroup->records.size() : 0;
        setRemovedGroup(std::nullopt);
        // Each package back at its old place in the document, each research entry at its own.
        commit(QStringLiteral("Restore ") + countedPackages(count), std::move(restoration));
        showDocumentSorted();
        return;
    }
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
    removedGroup_.reset();
    removalStep_ = nullptr;
    removalIndex_ = -1;
    if (removedItem_)
        undoTimer_.start(UNDO_MS);  // a new removal restarts the ten seconds
    else
        undoTimer_.stop();
    emit removedItemChanged();
}

void EditorController::setRemovedGroup(std::optional<ModChange> removed)
{
    removedItem_.reset();
    removedGroup_ = std::move(removed);
    removalStep_ = nullptr;
    removalIndex_ = -1;
    if (removedGroup_)
        undoTimer_.start(UNDO_MS);
    else
        undoTimer_.stop();
    emit removedItemChanged();
}

QString EditorController::removalText() const
{
    if (removedItem_)
        return removedItem_->pckg.name;
    if (removedGroup_ && removedGroup_->packageGroup)
        return QString::number(removedGroup_->packageGroup->records.size()) + QStringLiteral(" packages");
    return {};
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

// ---- many packages at once -------------------------------------------------------------------

QList<qsizetype> EditorController::positionsOf(const QList<int>& rows) const
{
    QList<qsizetype> positions;
    positions.reserve(rows.size());
    for (const int row : rows) {
        if (rows_.isPackageRow(row))
            positions.append(rowList()[row].position);
    }
    return positions;
}

std::optional<ModChange> EditorController::commitRemoval(const QString& verb, const QList<int>& rows)
{
    const ModDocument* held = heldDocument();
    if (!held)
        return std::nullopt;
    ModChange removal = packagesRemoval(*held, positionsOf(rows));
    if (!removal.packageGroup)
        return std::nullopt;
    ModChange kept = removal;
    const qsizetype count = removal.packageGroup->records.size();
    commit(verb + QStringLiteral(" ") + countedPackages(count), std::move(removal));
    // The table loses the rows without sorting again.
    rows_.removeRowsAt(rows);
    return kept;
}

void EditorController::removePackages(const QList<int>& rows)
{
    QList<int> packageRows;
    for (const int row : rows) {
        if (rows_.isPackageRow(row) && !packageRows.contains(row))
            packageRows.append(row);
        if (packageRows.size() > 1)
            break;
    }
    if (packageRows.size() == 1) {
        removePackage(packageRows.front());
        return;
    }
    std::optional<ModChange> removal = commitRemoval(QStringLiteral("Remove"), rows);
    if (!removal)
        return;
    setRemovedGroup(std::move(removal));
    rememberRemovalStep(store_.history().command(store_.history().index() - 1));
}

QString EditorController::copyPackages(const QList<int>& rows) const
{
    const ModDocument* held = heldDocument();
    if (!held)
        return {};
    return serializeModFile(packagesExcerpt(*held, positionsOf(rows)));
}

QString EditorController::cutPackages(const QList<int>& rows)
{
    QString text = copyPackages(rows);
    if (!commitRemoval(QStringLiteral("Cut"), rows))
        return {};
    return text;
}

void EditorController::pastePackages(const QString& text)
{
    addPackagesOf(QStringLiteral("Paste"), readModText(Utf8Text::fromString(text)));
}

void EditorController::addPackagesOf(const QString& verb, std::variant<ModDocument, LoadFailed> pasted)
{
    const ModDocument* held = heldDocument();
    if (!held)
        return;
    if (const auto* failure = std::get_if<LoadFailed>(&pasted)) {
        setNotifText(failure->message.toHtmlEscaped());
        return;
    }
    PackagesPaste paste = packagesPaste(*held, std::get<ModDocument>(pasted));
    if (paste.added > 0) {
        commit(verb + QStringLiteral(" ") + countedPackages(paste.added), std::move(paste.change));
        showDocumentSorted();
        emit packagesAdded(paste.added);
    }
    if (!paste.leftOut.isEmpty())
        setNotifText(leftOutMessage(paste.leftOut));
}

void EditorController::duplicatePackage(qsizetype row)
{
    const std::optional<qsizetype> position = packagePositionOf(row);
    if (!position)
        return;
    const ModDocument* held = heldDocument();
    showOpened(*held,
               OpenedPackage{held->packages.size(), held->packages[*position], std::nullopt, std::nullopt, true});
}

void EditorController::importPackages()
{
    if (!heldDocument())
        return;
    if (!importLoader_)
        importLoader_ = new ModFileLoader(host_, this);
    importLoader_->start([this](ModFileLoadOutcome outcome) {
        if (auto* failure = std::get_if<LoadFailed>(&outcome))
            addPackagesOf(QStringLiteral("Import"), std::move(*failure));
        else if (auto* document = std::get_if<ModDocument>(&outcome))
            addPackagesOf(QStringLiteral("Import"), std::move(*document));
    });
}

void EditorController::setFilterText(const QString& text)
{
    rows_.setFilterText(text);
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
