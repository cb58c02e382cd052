/*
 * Runs the home screen. Its menu continues the held mod, starts a new one, or loads one through a
 * ModFileLoader. When a RecoveryKeeper is present, a RecoveryOffer lists leftover copies. Every
 * path that yields a document ends in open, which puts it in the store and then either navigates
 * to the editor or first shows a version warning. restoreCount_ numbers each load or restore, so a
 * host answer that arrives after a newer one is dropped. navigating_ and versionWarning_ lock the
 * menu once a choice is made, and refresh recomputes every entry from them and from heldModName_,
 * which the store observer keeps current.
 */
#include "HomeScreen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "AlertAccessible.h"
#include "ElidedTextButton.h"
#include "ErrorBand.h"
#include "HeadingAccessible.h"
#include "HomeFooter.h"
#include "HostOperations.h"
#include "ModConstants.h"
#include "Navigator.h"
#include "NotificationDialog.h"
#include "Overlay.h"
#include "Palette.h"
#include "RecoveryKeeper.h"
#include "RecoveryOffer.h"
#include "RecoveryOperations.h"
#include "Routes.h"
#include "StyleClass.h"
#include "ThemeEffects.h"
#include "ThemeMetrics.h"
#include "ThenOn.h"

namespace vlt {

namespace {

// Layout spacings in pixels: above the title, between the subtitle and the menu, and between menu
// entries.
constexpr int TITLE_SPACE_ABOVE = 16;
constexpr int SPACE_AFTER_SUBTITLE = 70;
constexpr int MENU_SPACING = 16;

// Shared setup for the menu entries, templated so the continue entry can be an ElidedTextButton
// while the others stay QPushButtons.
template <typename Button>
Button* makeMenuButton(const QString& objectName, QWidget* parent)
{
    auto* button = new Button(parent);
    button->setObjectName(objectName);
    setStyleClasses(button, {styles::HOME_MENU});
    keepOpacityWhenDisabled(button);  // a disabled menu entry looks enabled and simply does not react
    // Lit under the pointer or keyboard focus: a click must not leave it lit.
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// The order matters. The offer is made before the footer for Tab order. The store observer and the
// leftovers watch come last, so refresh and setLeftovers find every widget already made.
HomeScreen::HomeScreen(ScreenContext& context, HomeLinks links, QWidget* parent)
    : QWidget(parent), store_(context.store), navigator_(context.navigator), theme_(context.theme), host_(context.host),
      loader_(new ModFileLoader(context.host, this)), recovery_(context.recovery)
{
    setObjectName(QStringLiteral("homeScreen"));
    // The screen itself holds the focus, so no menu entry starts out lit.
    setFocusPolicy(Qt::ClickFocus);
    setAccessibleName(QStringLiteral("Home"));

    auto* title = new QLabel(QStringLiteral("Voltaria Mod Tool"), this);
    title->setObjectName(QStringLiteral("homeTitle"));
    title->setAlignment(Qt::AlignCenter);
    HeadingAccessible::mark(title);

    // The subtitle starts at the middle of the window, under the title's right half.
    auto* subtitle = new QLabel(QStringLiteral("for Voltaria ") + SUPPORTED_GAME_VERSION.toString(), this);
    subtitle->setObjectName(QStringLiteral("homeSubtitle"));
    // An ignored horizontal policy lets the label shrink below its text width, so the row's split
    // decides where it sits.
    subtitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* subtitleRow = new QHBoxLayout;
    subtitleRow->setContentsMargins(0, 0, 0, 0);
    subtitleRow->setSpacing(0);
    // The stretch and the subtitle both have factor 1, so each takes half the row. In an
    // 800-pixel-wide window the subtitle starts at pixel 400.
    subtitleRow->addStretch(1);
    subtitleRow->addWidget(subtitle, 1);

    // Its text is set in refresh from the held mod's name; until a mod is held it stays hidden.
    continueButton_ = makeMenuButton<ElidedTextButton>(QStringLiteral("homeContinueButton"), this);
    newModButton_ = makeMenuButton<QPushButton>(QStringLiteral("homeNewModButton"), this);
    newModButton_->setText(QStringLiteral("New Modification"));
    loadButton_ = makeMenuButton<QPushButton>(QStringLiteral("homeLoadButton"), this);
    loadButton_->setText(QStringLiteral("Load Modification"));

    errorLabel_ = makeErrorBand(QStringLiteral("homeError"), this);

    // Made before the footer, so that Tab reaches it after the menu.
    if (recovery_) {
        offer_ = new RecoveryOffer(this);
        offer_->followInTabOrder(loadButton_);
        connect(offer_, &RecoveryOffer::restoreRequested, this, &HomeScreen::restore);
        connect(offer_, &RecoveryOffer::discardRequested, this, &HomeScreen::discard);
    }
    footer_ = new HomeFooter(context.host, std::move(links), this);

    auto* menu = new QVBoxLayout;
    menu->setContentsMargins(0, 0, 0, 0);
    menu->setSpacing(MENU_SPACING);
    menu->addWidget(continueButton_);
    menu->addWidget(newModButton_);
    menu->addWidget(loadButton_);
    menu->addWidget(errorLabel_);
    // Stretch 1 gives the offer's scroll area the spare height, so many leftovers scroll instead
    // of pushing the footer off.
    if (offer_)
        menu->addWidget(offer_, 1);
    menu->addStretch();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, TITLE_SPACE_ABOVE, 0, 0);
    column->setSpacing(0);
    column->addWidget(title);
    column->addLayout(subtitleRow);
    column->addSpacing(SPACE_AFTER_SUBTITLE);
    // The menu takes all the spare height, which keeps the footer at the bottom edge.
    column->addLayout(menu, 1);
    column->addWidget(footer_);

    // Continue opens the editor on the document the store already holds, without loading anything.
    connect(continueButton_, &QPushButton::clicked, this, [this] { leaveFor(EDITOR_ROUTE); });
    connect(newModButton_, &QPushButton::clicked, this, [this] { leaveFor(NEW_MOD_ROUTE); });
    connect(loadButton_, &QPushButton::clicked, this, &HomeScreen::load);

    // The version arrives later from the host. A failed answer leaves the footer without a
    // version.
    thenOn(context.host.appVersion(), this, [this](HostResult<QString> answer) {
        if (const auto* version = std::get_if<QString>(&answer))
            footer_->setVersion(*version);
    });

    observation_ = store_.observe([this](const ModDocument* document) {
        // A null document means the store holds nothing, which clears the name and hides the
        // continue entry.
        heldModName_ = document ? std::optional<QString>(document->meta.name) : std::nullopt;
        refresh();
    });

    if (recovery_) {
        RecoveryOperations& leftovers = recovery_->operations();
        // The watch re-reads the whole list on each notice. `leftovers` refers to the operations
        // owned by recovery_.
        leftovers.watchLeftovers(this, [this, &leftovers] { offer_->setLeftovers(leftovers.leftovers()); });
        // Fills the offer now as well, rather than waiting for a first notice from the watch.
        offer_->setLeftovers(leftovers.leftovers());
    }

    // A file named when the program was started loads as if it had been chosen in the dialog.
    loader_->startWithLaunchFile([this](ModFileLoadOutcome outcome) { finishLoad(std::move(outcome)); });
}

HomeScreen::~HomeScreen() = default;

void HomeScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Once, when the screen appears: a window shown again keeps the user's focus.
    if (!shownBefore_)
        setFocus(Qt::OtherFocusReason);
    shownBefore_ = true;
}

// Names the supported version twice; the mod's own version is not shown.
QString HomeScreen::versionWarningMarkup()
{
    const QString supported = SUPPORTED_GAME_VERSION.toString();
    return QStringLiteral("This mod was created for a version of Voltaria other than <strong>") + supported +
           QStringLiteral("</strong>.<br>This version of the tool only supports ") + supported +
           QStringLiteral(", meaning there may be inconsistencies between what you see here and in the game."
                          "<br><br>You can change the mod's supported game version in the settings after "
                          "making sure it works to get rid of this warning.");
}

// Refused once the screen is leaving or while the version warning is open. The loader itself
// supersedes its own earlier start.
void HomeScreen::load()
{
    if (navigating_ || versionWarning_)
        return;
    // Every click starts afresh, even while an earlier load or restore still waits; that one is dropped.
    ++restoreCount_;
    setErrorText(QString());
    loader_->start([this](ModFileLoadOutcome outcome) { finishLoad(std::move(outcome)); });
}

// Handles the three outcomes. A failure shows its message. A cancellation returns quietly, with
// the error already cleared by load. A document opens under the path the loader read.
void HomeScreen::finishLoad(ModFileLoadOutcome outcome)
{
    if (navigating_)
        return;  // the user already chose to go elsewhere
    if (const auto* failure = std::get_if<LoadFailed>(&outcome)) {
        setErrorText(failure->message);
        return;
    }
    auto* document = std::get_if<ModDocument>(&outcome);
    if (!document)
        return;  // cancelled
    open(std::move(*document), loader_->file());
}

// A copy of a file's content from before a save is written back as raw bytes. Any other leftover
// is read as text and parsed like a chosen file.
void HomeScreen::restore(const RecoveryLeftover& leftover)
{
    if (navigating_ || versionWarning_ || !recovery_)
        return;
    if (leftover.kind == RecoveryLeftover::Kind::FileBeforeSave)
        return restoreOldContent(leftover);
    // The number taken here lets a later load or restore make this one's answer be ignored.
    const quint64 restore = ++restoreCount_;
    setErrorText(QString());
    // The copy's text goes the way a chosen file's does: the same reader, limits and messages.
    thenOn(recovery_->operations().readLeftover(leftover.id), this,
           [this, restore, leftover](HostResult<Utf8Text> answer) {
               // A newer load or restore has begun, or the screen is already leaving.
               if (restore != restoreCount_ || navigating_)
                   return;
               if (const auto* failure = std::get_if<HostFailure>(&answer)) {
                   setErrorText(failure->message);
                   return;
               }
               // The loader clears its own file for text. finishRestore opens the document under
               // the leftover's file instead.
               loader_->startWithText(
                   std::get<Utf8Text>(std::move(answer)),
                   [this, leftover](ModFileLoadOutcome outcome) { finishRestore(leftover, std::move(outcome)); });
           });
}

// The keeper is told of the restore only once the text has parsed into a document. A failed or
// cancelled parse leaves the leftover as it was.
void HomeScreen::finishRestore(const RecoveryLeftover& leftover, ModFileLoadOutcome outcome)
{
    if (navigating_)
        return;
    if (const auto* failure = std::get_if<LoadFailed>(&outcome)) {
        setErrorText(failure->message);
        return;
    }
    auto* document = std::get_if<ModDocument>(&outcome);
    if (!document)
        return;
    recovery_->restoring(leftover);
    open(std::move(*document), leftover.file, ModStore::Origin::Restored);
}

// A file's old content need not be a mod the reader takes: it goes back as the bytes it was, to a
// file the user names (its own name offered), and the copy goes only once they are written.
void HomeScreen::restoreOldContent(const RecoveryLeftover& leftover)
{
    const quint64 restore = ++restoreCount_;
    setErrorText(QString());
    FileDialogOptions options;
    options.title = QStringLiteral("Restore ") + RecoveryOffer::leftoverText(leftover);
    // The save dialog starts at the leftover's own file when it has one, and otherwise at its mod
    // name.
    options.presetPath = leftover.file.value_or(leftover.modName);
    thenOn(host_.saveFileDialog(options), this, [this, restore, leftover](HostResult<std::optional<QString>> answer) {
        if (restore != restoreCount_ || navigating_)
            return;
        if (const auto* failure = std::get_if<HostFailure>(&answer))
            return setErrorText(failure->message);
        // An empty answer means the user closed the dialog, so nothing is written and the copy
        // stays.
        if (const auto& path = std::get<std::optional<QString>>(answer))
            writeOldContent(leftover, *path);
    });
}

// Takes the current number without raising it, since this continues the restore that
// restoreOldContent began.
void HomeScreen::writeOldContent(const RecoveryLeftover& leftover, const QString& path)
{
    const quint64 restore = restoreCount_;
    thenOn(recovery_->operations().readLeftoverBytes(leftover.id), this,
           [this, restore, leftover, path](HostResult<QByteArray> answer) {
               if (restore != restoreCount_ || navigating_)
                   return;
               if (const auto* failure = std::get_if<HostFailure>(&answer))
                   return setErrorText(failure->message);
               // FileBytes is built from a callable. The lambda keeps the bytes by value, so they
               // outlive this answer.
               FileBytes bytes([kept = std::get<QByteArray>(std::move(answer))] { return kept; });
               // The write's answer is not checked against restoreCount_ or navigating_: once
               // writing has begun, success still discards the copy.
               thenOn(host_.writeFileText(path, std::move(bytes)), this,
                      [this, id = leftover.id](HostResult<HostDone> written) {
                          if (const auto* failure = std::get_if<HostFailure>(&written))
                              return setErrorText(failure->message);
                          // Reached only after a successful write; a failure keeps the copy and
                          // shows the message.
                          recovery_->operations().discardLeftover(id);
                      });
           });
}

void HomeScreen::discard(const QStringList& ids)
{
    if (navigating_ || versionWarning_ || !recovery_)
        return;
    // The screen only asks for the discard. Any new list reaches the offer through the watch set
    // up in the constructor.
    recovery_->operations().discardLeftovers(ids);
}

void HomeScreen::open(ModDocument document, std::optional<QString> file, ModStore::Origin origin)
{
    // Compared before the document is moved into the store, which would empty `document`.
    const bool supported = document.meta.gameVersion == SUPPORTED_GAME_VERSION;
    store_.set(std::move(document), std::move(file), origin);
    // An unsupported version still leaves the document in the store; the warning's OK then goes to
    // the editor.
    if (supported)
        leaveFor(EDITOR_ROUTE);
    else
        showVersionWarning();
}

void HomeScreen::showVersionWarning()
{
    // While this pointer is set, load, restore and discard return at once, and refresh disables
    // the menu.
    versionWarning_ = new NotificationDialog(theme_, this);
    versionWarning_->setObjectName(QStringLiteral("homeVersionWarning"));
    versionWarning_->setMessage(versionWarningMarkup());
    versionWarning_->setOnOk([this] {
        // The dialog is inside its own button's click: let it go once that returns.
        versionWarning_->hide();
        versionWarning_->deleteLater();
        // Cleared before leaveFor, so its refresh sees no warning.
        versionWarning_ = nullptr;
        leaveFor(EDITOR_ROUTE);
    });
    versionWarning_->show();
    versionWarning_->raise();
    refresh();
}

// One-way: navigating_ is never reset here. refresh then hides continue, disables the rest and
// covers the screen with the overlay before the navigator moves on.
void HomeScreen::leaveFor(QStringView route)
{
    if (navigating_)
        return;
    navigating_ = true;
    refresh();
    navigator_.navigateTo(route);
}

void HomeScreen::setErrorText(const QString& text)
{
    errorLabel_->setText(text);
    // Empty text hides the band. It is announced either way.
    errorLabel_->setVisible(!text.isEmpty());
    AlertAccessible::announce(errorLabel_);
}

void HomeScreen::refresh()
{
    const bool warning = versionWarning_ != nullptr;
    // The text is only replaced while a name is held; otherwise the entry is hidden with its old
    // text.
    if (heldModName_)
        continueButton_->setPlainText(QStringLiteral("Continue Editing ") + *heldModName_);
    continueButton_->setVisible(heldModName_.has_value() && !navigating_);
    // Continue is not disabled while navigating, because it is already hidden then.
    continueButton_->setEnabled(!warning);
    newModButton_->setEnabled(!navigating_ && !warning);
    loadButton_->setEnabled(!navigating_ && !warning);
    if (offer_)
        offer_->setEnabled(!navigating_ && !warning);
    // The overlay is made once, and only after the screen starts leaving.
    if (navigating_ && !overlay_) {
        overlay_ = new Overlay(this);
        overlay_->show();
    }
}

}  // namespace vlt
