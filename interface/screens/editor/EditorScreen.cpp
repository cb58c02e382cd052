#include "EditorScreen.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "AlertAccessible.h"
#include "EdgeShadow.h"
#include "EditorSideMenu.h"
#include "EditorWorkArea.h"
#include "ElidedLabel.h"
#include "ErrorBand.h"
#include "EscapeToCancel.h"
#include "ModSettingsForm.h"
#include "Navigator.h"
#include "NotificationDialog.h"
#include "PackageForm.h"
#include "PackageTable.h"
#include "PackageTableView.h"
#include "Palette.h"
#include "RecordDefaults.h"
#include "RecoveryKeeper.h"
#include "RemovalNotice.h"
#include "ResearchPreview.h"
#include "Routes.h"
#include "SideMenuEntry.h"
#include "StyleClass.h"
#include "Theme.h"
#include "ThemeEffects.h"
#include "ThemeMetrics.h"

namespace vlt {

namespace {

constexpr int HEADER_NAME_VERSION_GAP = 10;
constexpr int HEADER_PADDING = 10;

// A page that scrolls its one widget when the window is too small for it.
QScrollArea* makeScrollPage(const QString& objectName, QWidget* parent)
{
    auto* page = new QScrollArea(parent);
    page->setObjectName(objectName);
    page->setWidgetResizable(true);
    page->setFrameShape(QFrame::NoFrame);
    page->viewport()->setAutoFillBackground(false);
    return page;
}

// Puts `widget` into a scroll page, at the top of a transparent holder.
void setPageWidget(QScrollArea* page, QWidget* widget)
{
    auto* holder = new QWidget;
    holder->setObjectName(page->objectName() + QStringLiteral("Holder"));
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(widget);
    column->addStretch();
    page->setWidget(holder);
}

}  // namespace

EditorScreen::EditorScreen(ScreenContext& context, QWidget* parent)
    : QWidget(parent), store_(context.store), navigator_(context.navigator), recovery_(context.recovery),
      theme_(context.theme), controller_(std::make_unique<EditorController>(context.store, context.host))
{
    setObjectName(QStringLiteral("editorScreen"));
    setFocusPolicy(Qt::ClickFocus);
    setAccessibleName(QStringLiteral("Editor"));

    // The header band: the mod's name and, 10 px to its right in smaller text, its version.
    header_ = new QWidget(this);
    header_->setObjectName(QStringLiteral("editorHeader"));
    header_->setAttribute(Qt::WA_StyledBackground);
    modName_ = new ElidedLabel(header_);
    modName_->setObjectName(QStringLiteral("editorModName"));
    modName_->setFont(theme_.font(HEADING_2_TEXT_PX, WEIGHT_HEADING));
    modVersion_ = new ElidedLabel(header_);
    modVersion_->setObjectName(QStringLiteral("editorModVersion"));
    modVersion_->setFont(theme_.font(REM_PX));
    auto* headerRow = new QHBoxLayout(header_);
    headerRow->setContentsMargins(16, HEADER_PADDING, 16, HEADER_PADDING);
    headerRow->setSpacing(HEADER_NAME_VERSION_GAP);
    headerRow->addStretch(1);
    headerRow->addWidget(modName_, 0, Qt::AlignVCenter);
    headerRow->addWidget(modVersion_, 0, Qt::AlignVCenter);
    headerRow->addStretch(1);

    errorBand_ = makeErrorBand(QStringLiteral("editorError"), this);

    main_ = new QStackedWidget(this);
    main_->setObjectName(QStringLiteral("editorMain"));
    // The package form scrolls itself.
    packagePage_ = new QWidget(main_);
    packagePage_->setObjectName(QStringLiteral("editorPackagePage"));
    auto* packageColumn = new QVBoxLayout(packagePage_);
    packageColumn->setContentsMargins(0, 0, 0, 0);
    main_->addWidget(packagePage_);
    workArea_ = buildWorkArea();
    main_->addWidget(workArea_);
    fallback_ = buildFallback();
    main_->addWidget(fallback_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header_);
    column->addWidget(errorBand_);
    column->addWidget(main_, 1);
    new EdgeShadow(EdgeShadow::Direction::Down, header_);

    removalNotice_ = new RemovalNotice(theme_, this);
    connect(removalNotice_, &RemovalNotice::undoRequested, controller_.get(), &EditorController::undoRemove);

    // Saving the mod file from the keyboard; the menus offer no other meaning for it.
    auto* save = new QShortcut(QKeySequence::Save, this);
    save->setContext(Qt::WindowShortcut);
    connect(save, &QShortcut::activated, this, [this] {
        if (controller_->document() && controller_->mode() != EditorMode::EditPackage && !notification_)
            controller_->saveModFile();
    });
    // Escape leaves the form or the preview shown, wherever the focus is in the editor. It gets
    // here when the focus is outside the view shown (the side menu, say): a form or the preview
    // that has the focus answers Escape itself. Nothing while a message is shown.
    new EscapeToCancel(this, [this] {
        if (notification_)
            return false;
        switch (controller_->mode()) {
        case EditorMode::EditPackage:
        case EditorMode::EditMeta: controller_->closeForms(); return true;
        case EditorMode::Preview: controller_->closePreview(); return true;
        case EditorMode::None: break;
        }
        return false;
    });
    auto* find = new QShortcut(QKeySequence::Find, this);
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, this, &EditorScreen::showFind);

    EditorController* controller = controller_.get();
    connect(controller, &EditorController::documentChanged, this, &EditorScreen::showDocument);
    connect(controller, &EditorController::modeChanged, this, &EditorScreen::showMode);
    connect(controller, &EditorController::packageOpened, this, &EditorScreen::showPackage);
    connect(controller, &EditorController::settingsOpened, this, &EditorScreen::showSettings);
    connect(controller, &EditorController::formsClosed, this, &EditorScreen::restoreScroll);
    connect(controller, &EditorController::notifTextChanged, this, &EditorScreen::showMessage);
    connect(controller, &EditorController::errorTextChanged, this, &EditorScreen::showError);
    connect(controller, &EditorController::removedItemChanged, this, &EditorScreen::refreshRemovalNotice);
    connect(controller, &EditorController::sortChanged, table_, &PackageTable::setSortIndicator);
    table_->setSortIndicator(controller_->sortKey(), controller_->sortDescending());
    showDocument();

    // A mod restored with a form open opens that form again, with what had been typed into it.
    if (recovery_) {
        if (const std::optional<FormDraft> form = recovery_->takeRestoredForm();
            form && !controller_->resumeForm(*form))
            recovery_->setFormDraft(std::nullopt);
    }
}

EditorScreen::~EditorScreen()
{
    // What was typed into a form still open goes with it.
    if (recovery_)
        recovery_->setFormDraft(std::nullopt);
    // The Edit menu may ask on the way out, as the history stops being offered.
    leaving_ = true;
    // The views go first: the table shows the controller's rows, and a child losing its focus
    // on the way out (a focused entry, say) must find the controller whole.
    delete main_;
}

PackageForm* EditorScreen::packageForm() const
{
    return packageForm_.data();
}
ModSettingsForm* EditorScreen::settingsForm() const
{
    return settingsForm_.data();
}
ResearchPreview* EditorScreen::preview() const
{
    return preview_.data();
}
NotificationDialog* EditorScreen::notification() const
{
    return notification_.data();
}

QWidget* EditorScreen::buildWorkArea()
{
    auto* area = new EditorWorkArea(main_);
    area->setObjectName(QStringLiteral("editorWorkArea"));

    content_ = new QStackedWidget(area);
    content_->setObjectName(QStringLiteral("editorContent"));
    table_ = new PackageTable(controller_->rows(), theme_, content_);
    table_->setObjectName(QStringLiteral("editorTable"));
    content_->addWidget(table_);
    settingsPage_ = makeScrollPage(QStringLiteral("editorSettings"), content_);
    // The form's own fields take the keyboard; the page scrolls to the one in it.
    settingsPage_->setFocusPolicy(Qt::NoFocus);
    content_->addWidget(settingsPage_);

    sideMenu_ = new EditorSideMenu(theme_, area);
    area->setParts(content_, sideMenu_);
    new EdgeShadow(EdgeShadow::Direction::Right, sideMenu_);

    connect(table_, &PackageTable::rowActivated, this, [this](int row) { controller_->openPackage(row); });
    connect(table_, &PackageTable::removeRequested, this, [this](int row) {
        controller_->removePackage(row);
        keyboardToTable(row);  // the row that took its place, or the one above after the last
    });
    connect(table_, &PackageTable::removeRowsRequested, controller_.get(), &EditorController::removePackages);
    connect(table_, &PackageTable::findTextChanged, controller_.get(), &EditorController::setFilterText);
    connect(controller_.get(), &EditorController::packagesAdded, this, [this](qsizetype count) {
        // The packages just added are the ones selected, so that they can be copied or removed at once.
        const QList<PackageRow>& rows = controller_->rowList();
        const qsizetype total = controller_->document() ? controller_->document()->packages.size() : 0;
        int first = -1;
        int last = -1;
        for (int i = 0; i < rows.size(); ++i) {
            if (rows[i].position >= total - count) {
                first = first < 0 ? i : first;
                last = i;
            }
        }
        if (first >= 0 && last - first + 1 == count)
            table_->view()->selectPackageRows(first, last);
    });
    connect(table_, &PackageTable::addRequested, controller_.get(), &EditorController::addPackage);
    connect(table_, &PackageTable::headerClicked, controller_.get(), &EditorController::headerClicked);

    connect(sideMenu_, &EditorSideMenu::attentionChanged, this, &EditorScreen::setMenuExpanded);
    connect(sideMenu_, &EditorSideMenu::triggered, this, [this](EditorSideMenu::Entry entry) {
        switch (entry) {
        case EditorSideMenu::Entry::Preview:
            previewFromKeyboard_ = sideMenu_->entry(entry)->hasFocus();
            controller_->togglePreview();
            break;
        case EditorSideMenu::Entry::Settings: controller_->toggleSettings(); break;
        case EditorSideMenu::Entry::Save: controller_->saveModFile(); break;
        case EditorSideMenu::Entry::Back: navigator_.navigateTo(HOME_ROUTE); break;
        }
    });
    return area;
}

QWidget* EditorScreen::buildFallback()
{
    auto* fallback = new QWidget(main_);
    fallback->setObjectName(QStringLiteral("editorFallback"));
    auto* heading = new QLabel(QStringLiteral("Uh oh!"), fallback);
    heading->setObjectName(QStringLiteral("editorFallbackHeading"));
    setStyleClasses(heading, {styles::H2});
    heading->setAlignment(Qt::AlignCenter);
    auto* text =
        new QLabel(QStringLiteral("Looks like the mod was loaded incorrectly.\nPlease reload the editor."), fallback);
    text->setObjectName(QStringLiteral("editorFallbackText"));
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignCenter);
    auto* back = new QPushButton(QStringLiteral("Back"), fallback);
    back->setObjectName(QStringLiteral("editorFallbackBack"));
    back->setAutoDefault(false);
    connect(back, &QPushButton::clicked, this, [this] { navigator_.navigateTo(HOME_ROUTE); });

    auto* column = new QVBoxLayout(fallback);
    column->setContentsMargins(16, 32, 16, 16);
    column->setSpacing(12);
    column->addWidget(heading);
    column->addWidget(text);
    column->addWidget(back, 0, Qt::AlignHCenter);
    column->addStretch();
    return fallback;
}

void EditorScreen::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Once the editor has been on screen for a moment, the package form is made while the
    // user looks at the table, so that opening the first package takes no longer than
    // opening the next. A package opened sooner makes the form itself.
    if (!packageFormScheduled_) {
        packageFormScheduled_ = true;
        QTimer::singleShot(PACKAGE_FORM_AHEAD_MS, this, &EditorScreen::preparePackageForm);
    }
}

void EditorScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Once, when the screen appears, the table takes the keyboard, so arrows, Enter and Delete
    // work without a click; a window shown again keeps the user's focus.
    if (shownBefore_)
        return;
    shownBefore_ = true;
    if (main_->currentWidget() == workArea_ && content_->currentWidget() == table_)
        table_->view()->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

void EditorScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (notification_)
        notification_->raise();
}

void EditorScreen::showDocument()
{
    if (const ModDocument* held = controller_->document()) {
        modName_->setPlainText(held->meta.name);
        modVersion_->setPlainText(QStringLiteral("[") + held->meta.version + QStringLiteral("]"));
        header_->show();
    } else {
        header_->hide();
    }
    refreshMainArea();
}

// ---- the package form ------------------------------------------------------------------

void EditorScreen::showPackage(const OpenedPackage& opened)
{
    openedPosition_ = opened.index;
    // The table shows still: its position is where closing the form comes back to.
    savedScroll_ = table_->verticalScroll();
    // The form is made once, in its place, and starts over for each package: making its forty
    // styled controls takes longer than a frame.
    if (packageForm_)
        packageForm_->edit(opened.package, opened.research);
    else
        makePackageForm(opened.package, opened.research);
    if (opened.typed)
        packageForm_->resume(*opened.typed);
}

PackageForm* EditorScreen::makePackageForm(const PackageRecord& package, const std::optional<ResearchRecord>& research)
{
    packageForm_ = new PackageForm(package, research, theme_, packagePage_);
    packageForm_->setObjectName(QStringLiteral("editorPackageForm"));
    packagePage_->layout()->addWidget(packageForm_);
    EditorController* controller = controller_.get();
    connect(packageForm_, &PackageForm::notifTextChanged, controller, &EditorController::setNotifText);
    connect(packageForm_, &PackageForm::saveRequested, controller, &EditorController::savePackage);
    connect(packageForm_, &PackageForm::cancelRequested, controller, &EditorController::closeForms);
    connect(packageForm_, &PackageForm::draftChanged, this, &EditorScreen::keepFormDraft);
    return packageForm_;
}

void EditorScreen::preparePackageForm()
{
    if (packageForm_ || !controller_->document())
        return;  // made already, or no mod to open packages of
    // Made for a blank package: the first open then only starts the form over.
    makePackageForm(newPackage(), std::nullopt)->ensurePolished();  // styled now rather than when first shown
}

void EditorScreen::savePackage()
{
    if (packageForm_ && controller_->mode() == EditorMode::EditPackage)
        packageForm_->save();
}

void EditorScreen::restoreScroll()
{
    // The keyboard is back on the row of the package that was open (committed or not), which
    // may have moved with the sort.
    const qsizetype position = std::exchange(openedPosition_, -1);
    const int row = position >= 0 ? controller_->rows().rowOfPosition(position) : -1;
    const auto place = [this, row] {
        table_->setVerticalScroll(savedScroll_);
        if (row >= 0)
            table_->setCurrentRow(row);
    };
    // The table lays itself out again once it shows; the position is set now and once more then.
    place();
    QTimer::singleShot(0, table_, place);
    keyboardToTable(row);
}

// ---- settings and preview ----------------------------------------------------------------

void EditorScreen::showSettings(const ModMeta& meta)
{
    dropSettingsForm();
    settingsForm_ = new ModSettingsForm(meta, theme_);
    settingsForm_->setObjectName(QStringLiteral("editorSettingsForm"));
    setPageWidget(settingsPage_, settingsForm_);
    EditorController* controller = controller_.get();
    connect(settingsForm_, &ModSettingsForm::saveRequested, controller, &EditorController::saveSettings);
    connect(settingsForm_, &ModSettingsForm::cancelRequested, controller, &EditorController::closeForms);
    connect(settingsForm_, &ModSettingsForm::edited, this, &EditorScreen::keepFormDraft);
}

void EditorScreen::keepFormDraft()
{
    if (!recovery_)
        return;
    const std::optional<OpenedPackage>& opened = controller_->openedPackage();
    if (controller_->mode() == EditorMode::EditPackage && packageForm_ && opened)
        recovery_->setFormDraft(PackageFormDraft{opened->index, packageForm_->draft()});
    else if (controller_->mode() == EditorMode::EditMeta && settingsForm_)
        recovery_->setFormDraft(settingsForm_->meta());
    else
        recovery_->setFormDraft(std::nullopt);
}

void EditorScreen::dropSettingsForm()
{
    // It may be inside one of its own signals: it goes once control is back in the event loop.
    if (settingsForm_) {
        settingsForm_->hide();
        settingsForm_->deleteLater();
    }
    settingsForm_ = nullptr;
}

void EditorScreen::dropPreview()
{
    if (preview_) {
        preview_->hide();
        preview_->deleteLater();
    }
    preview_ = nullptr;
}

void EditorScreen::showMode()
{
    const EditorMode current = controller_->mode();
    // Whether the keyboard was in a view that this change closes.
    const bool focusInClosedView = (current != EditorMode::EditMeta && hasFocusInside(settingsForm_)) ||
                                   (current != EditorMode::Preview && hasFocusInside(preview_)) ||
                                   (current != EditorMode::EditPackage && hasFocusInside(packagePage_));
    if (current != EditorMode::EditMeta)
        dropSettingsForm();
    // A form closed: what was typed into it is of no more use.
    if (recovery_ && current != EditorMode::EditPackage && current != EditorMode::EditMeta)
        recovery_->setFormDraft(std::nullopt);
    if (current != EditorMode::Preview)
        dropPreview();
    // The preview is a picture of the document as it is when it opens.
    if (current == EditorMode::Preview && !preview_ && controller_->document()) {
        preview_ = new ResearchPreview(store_, theme_, content_);
        preview_->setObjectName(QStringLiteral("editorPreview"));
        content_->addWidget(preview_);
        connect(preview_, &ResearchPreview::exitRequested, controller_.get(), &EditorController::closePreview);
    }
    refreshMainArea();
    settleFocus(focusInClosedView);
}

bool EditorScreen::hasFocusInside(const QWidget* widget) const
{
    const QWidget* focused = QApplication::focusWidget();
    return widget && focused && (focused == widget || widget->isAncestorOf(focused));
}

void EditorScreen::settleFocus(bool focusWasInClosedView)
{
    switch (controller_->mode()) {
    case EditorMode::EditPackage:
        if (packageForm_)
            packageForm_->setFocus(Qt::OtherFocusReason);  // its first field
        break;
    case EditorMode::EditMeta:
        if (settingsForm_)
            settingsForm_->setFocus(Qt::OtherFocusReason);  // "Mod name"
        break;
    case EditorMode::Preview:
        // The keys scroll the drawing area at once; it shows the focus when the keyboard asked
        // for the preview, as the pointer's choice shows none.
        if (preview_)
            preview_->drawingArea()->setFocus(previewFromKeyboard_ ? Qt::TabFocusReason : Qt::MouseFocusReason);
        break;
    case EditorMode::None:
        if (focusWasInClosedView)
            keyboardToTable(-1);
        break;
    }
    previewFromKeyboard_ = false;
}

void EditorScreen::keyboardToTable(int row)
{
    if (main_->currentWidget() == workArea_ && content_->currentWidget() == table_)
        table_->view()->takeKeyboard(row);
}

int EditorScreen::rowOfRemoval(const RemovedPackage& removed) const
{
    const QList<PackageRow>& rows = controller_->rowList();
    int found = -1;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].package == removed.pckg && (found < 0 || i == removed.id))
            found = i;
    }
    return found >= 0 ? found : static_cast<int>(removed.id);
}

void EditorScreen::refreshMainArea()
{
    const EditorMode current = controller_->mode();
    if (current == EditorMode::EditPackage && packageForm_) {
        main_->setCurrentWidget(packagePage_);
    } else if (controller_->document()) {
        main_->setCurrentWidget(workArea_);
        if (current == EditorMode::Preview && preview_)
            content_->setCurrentWidget(preview_);
        else if (current == EditorMode::EditMeta && settingsForm_)
            content_->setCurrentWidget(settingsPage_);
        else
            content_->setCurrentWidget(table_);
    } else {
        main_->setCurrentWidget(fallback_);
    }
    sideMenu_->entry(EditorSideMenu::Entry::Preview)->setActive(current == EditorMode::Preview);
    sideMenu_->entry(EditorSideMenu::Entry::Settings)->setActive(current == EditorMode::EditMeta);
    refreshRemovalNotice();
}

// ---- the removal notice and the messages -----------------------------------------------------

void EditorScreen::refreshRemovalNotice()
{
    const std::optional<RemovedPackage>& removed = controller_->removedItem();
    const QString named = controller_->removalText();
    if ((removed || controller_->removedGroup()) && main_->currentWidget() == workArea_) {
        noticeFor_ = removed;
        noticeShown_ = true;
        removalNotice_->present(named);
        return;
    }
    // Its Undo button had the keyboard: the table takes it now, not where the focus chain would
    // put it once the notice has slid away (a group's rows come back where the table's current row is).
    const bool hadKeyboard = hasFocusInside(removalNotice_);
    removalNotice_->dismiss();
    const std::optional<RemovedPackage> left = std::exchange(noticeFor_, std::nullopt);
    if (std::exchange(noticeShown_, false) && hadKeyboard)
        keyboardToTable(left ? rowOfRemoval(*left) : -1);
}

void EditorScreen::showError(const QString& text)
{
    errorBand_->setText(text);
    errorBand_->setVisible(!text.isEmpty());
    AlertAccessible::announce(errorBand_);
}

void EditorScreen::showMessage(const QString& markup)
{
    if (packageForm_)
        packageForm_->setNotifText(markup);
    if (markup.isEmpty()) {
        // Confirmed from inside the dialog's own button: it goes once control is back.
        if (notification_) {
            notification_->hide();
            notification_->deleteLater();
        }
        notification_ = nullptr;
        return;
    }
    if (!notification_) {
        notification_ = new NotificationDialog(theme_, this);
        notification_->setObjectName(QStringLiteral("editorNotification"));
        EditorController* controller = controller_.get();
        notification_->setOnOk([controller] { controller->setNotifText(QString()); });
    }
    notification_->setMessage(markup);
    notification_->show();
    notification_->raise();
}

// ---- the Edit menu's package items and the find field --------------------------------------

bool EditorScreen::tableShown() const
{
    return controller_->document() && controller_->mode() == EditorMode::None && !notification_ &&
           main_->currentWidget() == workArea_ && content_->currentWidget() == table_;
}

bool EditorScreen::tableHasKeyboard() const
{
    return tableShown() && table_->view()->hasFocus();
}

bool EditorScreen::canRunEditAction(Action action) const
{
    if (leaving_)
        return false;
    switch (action) {
    case Action::Import: return tableShown();
    case Action::Paste:
    case Action::SelectAll: return tableHasKeyboard();
    case Action::Cut:
    case Action::Copy:
    case Action::Duplicate: return tableHasKeyboard();
    }
    return false;
}

std::optional<QString> EditorScreen::runEditAction(Action action, const QString& clipboardText)
{
    if (!canRunEditAction(action))
        return std::nullopt;
    PackageTableView* view = table_->view();
    const QList<int> rows = view->actedOnRows();
    if ((action == Action::Copy || action == Action::Cut || action == Action::Duplicate) && rows.isEmpty())
        return std::nullopt;  // no package to act on
    switch (action) {
    case Action::Copy: return controller_->copyPackages(rows);
    case Action::Cut: {
        view->clearPackageSelection();
        QString text = controller_->cutPackages(rows);
        if (controller_->rows().addRow() > 0)
            table_->setCurrentRow(std::min(rows.front(), controller_->rows().addRow() - 1));
        return text;
    }
    case Action::Paste: controller_->pastePackages(clipboardText); break;
    case Action::SelectAll: view->selectAllPackages(); break;
    case Action::Duplicate: {
        const int current = view->currentIndex().row();
        controller_->duplicatePackage(controller_->rows().isPackageRow(current) ? current : rows.front());
        break;
    }
    case Action::Import: controller_->importPackages(); break;
    }
    return std::nullopt;
}

void EditorScreen::showFind()
{
    if (tableShown())
        table_->showFind();
}

void EditorScreen::setMenuExpanded(bool expanded)
{
    menuExpanded_ = expanded;
    sideMenu_->setExpanded(expanded);
}

}  // namespace vlt
