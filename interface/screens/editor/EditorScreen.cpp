#include "EditorScreen.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

#include "EdgeShadow.h"
#include "EditorSideMenu.h"
#include "ElidedLabel.h"
#include "HostOperations.h"
#include "ModFileWriter.h"
#include "ModSettingsForm.h"
#include "Navigator.h"
#include "NotificationDialog.h"
#include "PackageForm.h"
#include "PackageSort.h"
#include "PackageTable.h"
#include "PackageTableView.h"
#include "Palette.h"
#include "RecordDefaults.h"
#include "RemovalNotice.h"
#include "ResearchLookup.h"
#include "ResearchPreview.h"
#include "Routes.h"
#include "SideMenuEntry.h"
#include "StyleClass.h"
#include "Theme.h"
#include "ThemeEffects.h"
#include "ThemeMetrics.h"

namespace vlt {

namespace {

constexpr int kHeaderNameVersionGap = 10;
constexpr int kHeaderPadding = 10;
constexpr int kContentTopSpace = 20;

// What belongs to this screen alone: the header band and the fallback's way back.
QString screenStyle()
{
    return QStringLiteral(R"(
#editorHeader { background-color: %1; }
#editorFallbackBack { color: %2; border-color: %2; background-color: transparent; }
#editorFallbackBack:hover, #editorFallbackBack:focus { background-color: %3; }
QScrollArea#editorSettings, QWidget#editorSettingsHolder { background: transparent; border: none; }
)")
        .arg(palette::cssColour(palette::PRIMARY), palette::cssColour(palette::LIGHTEST),
             palette::cssColour(palette::WHITE_25));
}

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

// Gives a widget away once control is back in the event loop: it may be inside one of its
// own signals. Until then it is hidden and tells no one anything.
void retire(QWidget* widget)
{
    if (!widget)
        return;
    widget->hide();
    QObject::disconnect(widget, nullptr, nullptr, nullptr);
    widget->deleteLater();
}

// Keeps `value` alive until `owner` is destroyed.
template <typename T>
void keepUntilDestroyed(QObject* owner, std::unique_ptr<T> value)
{
    if (!value)
        return;
    if (!owner)
        return;
    std::shared_ptr<T> kept(std::move(value));
    QObject::connect(owner, &QObject::destroyed, owner, [kept] {});
}

// The side menu lies over the left edge of the content, which fills the area.
class WorkArea : public QWidget {
public:
    explicit WorkArea(QWidget* parent) : QWidget(parent) {}
    QWidget* content = nullptr;
    EditorSideMenu* menu = nullptr;
    EdgeShadow* menuShadow = nullptr;

    void placeMenu()
    {
        if (!menu)
            return;
        menu->setGeometry(0, 0, menu->preferredWidth(), height());
        menu->raise();
        if (menuShadow)
            menuShadow->follow(menu->geometry());
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (content)
            content->setGeometry(rect().adjusted(0, kContentTopSpace, 0, 0));
        placeMenu();
    }
};

// The latest removal, as the Edit menu's Undo offers it while the removal notice shows.
class RemovalUndoCommand : public QUndoCommand {
public:
    RemovalUndoCommand(const QString& name, std::function<void()> undoRemoval)
        : QUndoCommand(QStringLiteral("Remove ") + name), undoRemoval_(std::move(undoRemoval))
    {
    }
    // The package is already gone when the command is recorded.
    void redo() override {}
    void undo() override
    {
        setObsolete(true);
        undoRemoval_();
    }

private:
    std::function<void()> undoRemoval_;
};

}  // namespace

EditorScreen::EditorScreen(ScreenContext& context, QWidget* parent)
    : QWidget(parent), store_(context.store), host_(context.host), navigator_(context.navigator),
      theme_(context.theme), sortKey_(DEFAULT_SORT_KEY.toString()), undoTimer_(new QTimer(this))
{
    setObjectName(QStringLiteral("editorScreen"));
    setStyleSheet(screenStyle());
    setFocusPolicy(Qt::ClickFocus);

    undoTimer_->setObjectName(QStringLiteral("editorUndoTimer"));
    undoTimer_->setSingleShot(true);
    undoTimer_->setInterval(UNDO_MS);
    connect(undoTimer_, &QTimer::timeout, this, [this] {
        removedItem_.reset();
        store_.history().clear();
        refreshRemovalNotice();
    });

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
    headerRow->setContentsMargins(16, kHeaderPadding, 16, kHeaderPadding);
    headerRow->setSpacing(kHeaderNameVersionGap);
    headerRow->addStretch(1);
    headerRow->addWidget(modName_, 0, Qt::AlignVCenter);
    headerRow->addWidget(modVersion_, 0, Qt::AlignVCenter);
    headerRow->addStretch(1);

    errorBand_ = new QLabel(this);
    errorBand_->setObjectName(QStringLiteral("editorError"));
    setStyleClasses(errorBand_, {QStringLiteral("error-p")});
    errorBand_->setTextFormat(Qt::PlainText);
    errorBand_->setAlignment(Qt::AlignCenter);
    errorBand_->setWordWrap(true);
    errorBand_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    errorBand_->hide();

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
    headerShadow_ = new EdgeShadow(EdgeShadow::Direction::Down, this);
    header_->installEventFilter(this);

    removalNotice_ = new RemovalNotice(theme_, this);
    connect(removalNotice_, &RemovalNotice::undoRequested, this, &EditorScreen::undoRemove);

    // Saving the mod file from the keyboard; the menus offer no other meaning for it.
    auto* save = new QShortcut(QKeySequence::Save, this);
    save->setContext(Qt::WindowShortcut);
    connect(save, &QShortcut::activated, this, [this] {
        if (document() && mode_ != EditorMode::EditPackage && !notification_)
            saveModFile();
    });

    observation_ = store_.observe([this](const ModDocument*) { showDocument(); });
    store_.history().setActive(true);
    applySort();
    refreshMainArea();
}

EditorScreen::~EditorScreen()
{
    // Children going away below (a focused entry losing its focus, say) must not call back
    // into a screen that is no longer whole.
    for (QObject* child : {static_cast<QObject*>(sideMenu_), static_cast<QObject*>(table_),
                           static_cast<QObject*>(removalNotice_), static_cast<QObject*>(undoTimer_)})
        child->disconnect(this);
    // The removal it offers to undo is this screen's own.
    store_.history().clear();
    store_.history().setActive(false);
    // The forms refer to the working copies: they go first.
    delete packageForm_.data();
    delete settingsForm_.data();
}

PackageForm* EditorScreen::packageForm() const { return packageForm_.data(); }
ModSettingsForm* EditorScreen::settingsForm() const { return settingsForm_.data(); }
ResearchPreview* EditorScreen::preview() const { return preview_.data(); }
NotificationDialog* EditorScreen::notification() const { return notification_.data(); }

QWidget* EditorScreen::buildWorkArea()
{
    auto* area = new WorkArea(main_);
    area->setObjectName(QStringLiteral("editorWorkArea"));

    content_ = new QStackedWidget(area);
    content_->setObjectName(QStringLiteral("editorContent"));
    table_ = new PackageTable(viewList_, theme_, content_);
    table_->setObjectName(QStringLiteral("editorTable"));
    content_->addWidget(table_);
    settingsPage_ = makeScrollPage(QStringLiteral("editorSettings"), content_);
    content_->addWidget(settingsPage_);

    sideMenu_ = new EditorSideMenu(theme_, area);
    area->content = content_;
    area->menu = sideMenu_;
    area->menuShadow = new EdgeShadow(EdgeShadow::Direction::Right, area);
    connect(sideMenu_, &EditorSideMenu::widthChanged, area, [area] { area->placeMenu(); });

    connect(table_, &PackageTable::rowActivated, this, [this](int row) { openPackage(row); });
    connect(table_, &PackageTable::removeRequested, this, [this](int row) { removePackageRow(row); });
    connect(table_, &PackageTable::addRequested, this, &EditorScreen::addPackage);
    connect(table_, &PackageTable::headerClicked, this, &EditorScreen::headerClicked);

    connect(sideMenu_, &EditorSideMenu::attentionChanged, this, &EditorScreen::setMenuExpanded);
    connect(sideMenu_, &EditorSideMenu::triggered, this, [this](EditorSideMenu::Entry entry) {
        switch (entry) {
        case EditorSideMenu::Entry::Preview:
            togglePreview();
            break;
        case EditorSideMenu::Entry::Settings:
            toggleSettings();
            break;
        case EditorSideMenu::Entry::Save:
            saveModFile();
            break;
        case EditorSideMenu::Entry::Back:
            navigator_.navigateTo(HOME_ROUTE);
            break;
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
    setStyleClasses(heading, {QStringLiteral("h2")});
    heading->setAlignment(Qt::AlignCenter);
    auto* text = new QLabel(
        QStringLiteral("Looks like the mod was loaded incorrectly.\nPlease reload the editor."), fallback);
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
    // The table takes the keyboard at once, so arrows, Enter and Delete work without a click.
    if (main_->currentWidget() == workArea_ && content_->currentWidget() == table_)
        table_->view()->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

bool EditorScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == header_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            headerShadow_->follow(header_->geometry());
            headerShadow_->setVisible(header_->isVisibleTo(this));
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void EditorScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    removalNotice_->followParent();
    if (notification_)
        notification_->raise();
}

void EditorScreen::showDocument()
{
    if (const ModDocument* held = document()) {
        modName_->setPlainText(held->meta.name);
        modVersion_->setPlainText(QStringLiteral("[") + held->meta.version + QStringLiteral("]"));
        header_->show();
    } else {
        header_->hide();
    }
    refreshMainArea();
}

// ---- sorting ---------------------------------------------------------------------------

void EditorScreen::resetViewList()
{
    viewList_ = document() ? document()->packages : QList<PackageRecord>();
}

void EditorScreen::applySort()
{
    if (sortKey_ == DEFAULT_SORT_KEY)
        resetViewList();
    else
        sortPackages(viewList_, sortKey_, sortDescending_);
    table_->rowsReset();
    table_->setSortIndicator(sortKey_, sortDescending_);
}

void EditorScreen::headerClicked(const QString& key)
{
    if (!isSortKey(key))
        return;
    if (key == sortKey_) {
        sortDescending_ = !sortDescending_;
    } else {
        sortDescending_ = false;
        sortKey_ = key;
    }
    applySort();
}

// ---- the package form ------------------------------------------------------------------

void EditorScreen::openPackage(qsizetype row)
{
    if (!document() || row < 0 || row >= viewList_.size())
        return;
    savedScroll_ = table_->verticalScroll();
    // A row stands for the first package of its name.
    if (const std::optional<qsizetype> index = firstPackageNamed(document()->packages, viewList_.at(row).name))
        openPackageAt(*index);
}

void EditorScreen::openPackageAt(qsizetype documentIndex)
{
    const ModDocument* held = document();
    if (!held || documentIndex < 0 || documentIndex >= held->packages.size())
        return;
    dropPackageForm();
    editing_ = std::make_unique<PackageRecord>(held->packages[documentIndex]);
    editIndex_ = documentIndex;
    researchCopy_ = std::make_unique<std::optional<ResearchRecord>>();
    if (editing_->needsResearch()) {
        if (std::optional<ResearchMatch> entry = findResearchByName(held->research, editing_->name))
            *researchCopy_ = std::move(entry->res);
    }

    // The form is made once, in its place, and starts over for each package: making its forty
    // styled controls takes longer than a frame.
    if (packageForm_)
        packageForm_->edit(*editing_, *researchCopy_);
    else
        makePackageForm(*editing_, *researchCopy_);
    // The copies the form worked on before are let go once it holds the new ones.
    parkedEditing_.reset();
    parkedResearch_.reset();
    setMode(EditorMode::EditPackage);
    packageForm_->setFocus(Qt::OtherFocusReason);
}

void EditorScreen::makePackageForm(PackageRecord& editing, std::optional<ResearchRecord>& research)
{
    packageForm_ = new PackageForm(editing, research, theme_, packagePage_);
    packageForm_->setObjectName(QStringLiteral("editorPackageForm"));
    packagePage_->layout()->addWidget(packageForm_);
    connect(packageForm_, &PackageForm::notifTextChanged, this, &EditorScreen::setNotifText);
    connect(packageForm_, &PackageForm::saveRequested, this, &EditorScreen::savePackage);
    connect(packageForm_, &PackageForm::cancelRequested, this, &EditorScreen::closeForms);
}

void EditorScreen::preparePackageForm()
{
    if (packageForm_ || !document())
        return;  // made already, or no mod to open packages of
    // Parked copies of a blank package, as after a form is closed: the first open then only
    // starts the form over.
    parkedEditing_ = std::make_unique<PackageRecord>(newPackage());
    parkedResearch_ = std::make_unique<std::optional<ResearchRecord>>();
    makePackageForm(*parkedEditing_, *parkedResearch_);
    packageForm_->ensurePolished();  // styled now rather than when first shown
}

void EditorScreen::savePackage()
{
    ModDocument* held = document();
    if (!editIndex_ || !editing_ || !held || *editIndex_ >= held->packages.size()) {
        closeForms();
        return;
    }
    const QString problem = packageNameProblem(*held, *editIndex_, editing_->name);
    if (!problem.isEmpty()) {
        setNotifText(problem);
        return;
    }
    commitPackage(*held, *editIndex_, *editing_, *researchCopy_);
    store_.publish();
    resetViewList();
    applySort();
    closeForms();
}

void EditorScreen::closeForms()
{
    editIndex_.reset();
    dropPackageForm();
    dropSettingsForm();
    setMode(EditorMode::None);
    setNotifText(QString());
    restoreScroll();
}

void EditorScreen::restoreScroll()
{
    // The table lays itself out again once it shows; the position is set now and once more then.
    table_->setVerticalScroll(savedScroll_);
    QTimer::singleShot(0, table_, [this] { table_->setVerticalScroll(savedScroll_); });
    if (main_->currentWidget() == workArea_ && content_->currentWidget() == table_)
        table_->view()->setFocus(Qt::OtherFocusReason);
}

void EditorScreen::dropPackageForm()
{
    // The form stays for the next package, hidden with its page; the copies it still points at
    // stay with it until then.
    if (editing_)
        parkedEditing_ = std::move(editing_);
    if (researchCopy_)
        parkedResearch_ = std::move(researchCopy_);
    editing_.reset();
    researchCopy_.reset();
}

// ---- settings and preview ----------------------------------------------------------------

void EditorScreen::toggleSettings()
{
    if (!document())
        return;
    if (mode_ == EditorMode::EditMeta) {
        setMode(EditorMode::None);  // the copy goes unsaved
        return;
    }
    dropSettingsForm();
    metaCopy_ = std::make_unique<ModMeta>(document()->meta);
    settingsForm_ = new ModSettingsForm(*metaCopy_, theme_);
    settingsForm_->setObjectName(QStringLiteral("editorSettingsForm"));
    setPageWidget(settingsPage_, settingsForm_);
    connect(settingsForm_, &ModSettingsForm::saveRequested, this, &EditorScreen::saveSettings);
    connect(settingsForm_, &ModSettingsForm::cancelRequested, this, &EditorScreen::closeForms);
    setMode(EditorMode::EditMeta);
}

void EditorScreen::saveSettings()
{
    if (!metaCopy_) {
        closeForms();
        return;
    }
    if (settingsSavePending_)
        return;
    settingsSavePending_ = true;
    const ModMeta typed = *metaCopy_;
    host_.appVersion(this, [this, typed](HostResult<QString> answer) {
        settingsSavePending_ = false;
        const QString* version = std::get_if<QString>(&answer);
        ModDocument* held = document();
        if (const std::optional<ModMeta> committed = committableMeta(typed, version ? *version : QString());
            committed && held) {
            held->meta = *committed;
            store_.publish();
        }
        if (mode_ == EditorMode::EditMeta)
            closeForms();
    });
}

void EditorScreen::dropSettingsForm()
{
    retire(settingsForm_);
    keepUntilDestroyed(settingsForm_.data(), std::move(metaCopy_));
    metaCopy_.reset();
    settingsForm_ = nullptr;
}

void EditorScreen::togglePreview()
{
    if (!document())
        return;
    setMode(mode_ == EditorMode::Preview ? EditorMode::None : EditorMode::Preview);
}

void EditorScreen::dropPreview()
{
    retire(preview_);
    preview_ = nullptr;
}

void EditorScreen::setMode(EditorMode mode)
{
    if (mode != EditorMode::EditMeta)
        dropSettingsForm();
    if (mode != EditorMode::Preview)
        dropPreview();
    if (mode != EditorMode::EditPackage) {
        dropPackageForm();
        editIndex_.reset();
    }
    mode_ = mode;
    if (mode_ == EditorMode::Preview && !preview_) {
        preview_ = new ResearchPreview(store_, theme_, content_);
        preview_->setObjectName(QStringLiteral("editorPreview"));
        content_->addWidget(preview_);
        connect(preview_, &ResearchPreview::exitRequested, this, [this] { setMode(EditorMode::None); });
    }
    refreshMainArea();
}

void EditorScreen::refreshMainArea()
{
    if (mode_ == EditorMode::EditPackage && editing_) {
        main_->setCurrentWidget(packagePage_);
    } else if (document()) {
        main_->setCurrentWidget(workArea_);
        if (mode_ == EditorMode::Preview && preview_)
            content_->setCurrentWidget(preview_);
        else if (mode_ == EditorMode::EditMeta && settingsForm_)
            content_->setCurrentWidget(settingsPage_);
        else
            content_->setCurrentWidget(table_);
    } else {
        main_->setCurrentWidget(fallback_);
    }
    sideMenu_->entry(EditorSideMenu::Entry::Preview)->setActive(mode_ == EditorMode::Preview);
    sideMenu_->entry(EditorSideMenu::Entry::Settings)->setActive(mode_ == EditorMode::EditMeta);
    refreshRemovalNotice();
}

// ---- removal and undo ----------------------------------------------------------------------

void EditorScreen::removePackageRow(qsizetype row)
{
    ModDocument* held = document();
    if (!held || row < 0 || row >= viewList_.size())
        return;
    std::optional<RemovedPackage> removed = removePackage(*held, viewList_.at(row), row);
    viewList_.removeAt(row);
    table_->rowRemoved(static_cast<int>(row));
    if (removed) {
        removedItem_ = std::move(removed);
        store_.history().clear();
        store_.history().push(new RemovalUndoCommand(removedItem_->pckg.name, [this] {
            undoingFromHistory_ = true;
            undoRemove();
            undoingFromHistory_ = false;
        }));
    }
    undoTimer_->start(UNDO_MS);
    store_.publish();
    refreshRemovalNotice();
}

void EditorScreen::undoRemove()
{
    ModDocument* held = document();
    if (!removedItem_ || !held)
        return;
    restorePackage(*held, *removedItem_);
    store_.publish();
    resetViewList();
    applySort();
    removedItem_.reset();
    if (!undoingFromHistory_)
        store_.history().clear();
    undoTimer_->stop();
    refreshRemovalNotice();
}

void EditorScreen::refreshRemovalNotice()
{
    if (removedItem_ && main_->currentWidget() == workArea_)
        removalNotice_->present(removedItem_->pckg.name);
    else
        removalNotice_->dismiss();
}

// ---- adding ------------------------------------------------------------------------------

void EditorScreen::addPackage()
{
    ModDocument* held = document();
    if (!held)
        return;
    held->packages.append(newPackage());
    store_.publish();
    resetViewList();
    applySort();
    savedScroll_ = table_->verticalScroll();
    // The new package itself, even when an earlier one bears the same default name.
    openPackageAt(held->packages.size() - 1);
}

// ---- the mod file ---------------------------------------------------------------------------

void EditorScreen::saveModFile()
{
    const ModDocument* held = document();
    if (!held)
        return;
    FileDialogOptions options;
    options.filters = {modFileFilter()};
    options.title = QStringLiteral("Save ") + held->meta.name + QStringLiteral(" ") + held->meta.version;
    host_.saveFileDialog(options, this, [this](HostResult<std::optional<QString>> answer) {
        if (const auto* failure = std::get_if<HostFailure>(&answer)) {
            setErrorText(failure->message);
            return;
        }
        const std::optional<QString>& path = std::get<std::optional<QString>>(answer);
        const ModDocument* current = document();
        if (!path || !current)
            return;
        host_.writeFileText(*path, serializeModFile(*current).toUtf8(), this, [this](HostResult<HostDone> written) {
            if (const auto* failure = std::get_if<HostFailure>(&written))
                setErrorText(failure->message);
        });
    });
}

void EditorScreen::setErrorText(const QString& text)
{
    errorText_ = text;
    errorBand_->setText(text);
    errorBand_->setVisible(!text.isEmpty());
}

// ---- messages and the menu -----------------------------------------------------------------

void EditorScreen::setNotifText(const QString& markup)
{
    notifText_ = markup;
    if (packageForm_ && editing_ && packageForm_->notifText() != markup)
        packageForm_->setNotifText(markup);
    if (markup.isEmpty()) {
        retire(notification_);
        notification_ = nullptr;
        return;
    }
    if (!notification_) {
        notification_ = new NotificationDialog(theme_, this);
        notification_->setObjectName(QStringLiteral("editorNotification"));
        notification_->setOnOk([this] { setNotifText(QString()); });
    }
    notification_->setMessage(markup);
    notification_->show();
    notification_->raise();
}

void EditorScreen::setMenuExpanded(bool expanded)
{
    menuExpanded_ = expanded;
    sideMenu_->setExpanded(expanded);
}

}  // namespace vlt
