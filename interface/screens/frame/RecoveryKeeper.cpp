#include "RecoveryKeeper.h"

#include <QUndoStack>
#include <utility>

#include "FormDraftText.h"
#include "ModConstants.h"
#include "ModFileReader.h"
#include "ModFileSnapshot.h"
#include "ModFileWriter.h"
#include "RecoveryOperations.h"

namespace vlt {

namespace {

// Whether the reader takes the writer's text of `document` back. It refuses a mod without
// packages, whose text has no packages block, and a header with an empty field: both show in
// the first three lines alone, so the rows need not be written to tell.
bool readsBack(const ModDocument& document)
{
    if (document.packages.isEmpty())
        return false;
    QByteArray head = serializeModFileUtf8(ModDocument{document.meta, {}, std::nullopt});
    head += '\n';
    head += PACKAGES_OPENER.toUtf8();
    return parseModFile(Utf8Text{{head}}).has_value();
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(ModStore& store, RecoveryOperations& operations, QObject* parent)
    : QObject(parent), store_(store), operations_(operations)
{
    delay_.setObjectName(QStringLiteral("recoveryDelay"));
    delay_.setSingleShot(true);
    delay_.setInterval(DELAY_MS);
    connect(&delay_, &QTimer::timeout, this, &RecoveryKeeper::keepNow);
    // A save that succeeded, or steps undone back to where one was, make the copy needless; a
    // step away from it makes one needed.
    connect(&store_.history(), &QUndoStack::cleanChanged, this, [this] {
        copyHoldsIt_ = false;
        noteChange();
    });
    observation_ = store_.observe([this](const ModDocument* document) {
        if (!document)
            return;
        // A restored document is what the copy it came from holds, until it changes.
        copyHoldsIt_ = std::exchange(restoredCopyHoldsIt_, false);
        changedAt_ =
            restoredChangedAt_ ? *std::exchange(restoredChangedAt_, std::nullopt) : QDateTime::currentDateTimeUtc();
        noteChange();
    });
}

RecoveryKeeper::~RecoveryKeeper() = default;

void RecoveryKeeper::restoring(const RecoveryLeftover& leftover)
{
    operations_.adoptLeftover(leftover.id);
    restoredChangedAt_ = leftover.changedAt;
    // An old file's content is written again as the held mod's copy.
    restoredCopyHoldsIt_ = leftover.kind == RecoveryLeftover::Kind::UnsavedMod;
    formDraft_ = leftover.form;
    restoredForm_ = leftover.form;
}

void RecoveryKeeper::setFormDraft(std::optional<FormDraft> draft)
{
    // Told apart by their text: a field left empty holds NaN, which equals nothing.
    const auto text = [](const std::optional<FormDraft>& form) { return form ? formDraftText(*form) : QByteArray(); };
    if (text(draft) == text(formDraft_))
        return;
    formDraft_ = std::move(draft);
    copyHoldsIt_ = false;
    changedAt_ = QDateTime::currentDateTimeUtc();
    noteChange();
}

void RecoveryKeeper::noteChange()
{
    // Not restarted by later changes: a steady stream of them is still written every delay.
    if (!delay_.isActive())
        delay_.start();
}

void RecoveryKeeper::keepNow()
{
    delay_.stop();
    const ModDocument* held = store_.document();
    if (!held)
        return;
    // The copy adopted on restoring holds the document as it is: nothing to write.
    if (copyHoldsIt_)
        return;
    // A copy of a document that cannot be read back would be offered for nothing; one that a file
    // holds is needed only for a form's typing.
    if ((store_.isSaved() && !formDraft_) || !readsBack(*held)) {
        operations_.removeCopy();
        return;
    }
    operations_.keepCopy({modFileSnapshot(*held), held->meta.name, changedAt_, store_.file(), formDraft_});
}

}  // namespace vlt
