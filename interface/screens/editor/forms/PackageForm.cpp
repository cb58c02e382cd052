/*
 * Builds and runs the package editor form: a scrolled panel holding the identity row (type, custom
 * name, pin count, image), the stats, basics and research boxes placed by a FiguresGrid, the
 * limitations box, and cancel and confirm buttons. The form edits working copies package_ and
 * research_ plus the name parts packageType_, packageName_ and numPins_, which field handlers
 * update before draftChanged is emitted. showAll pushes the copies into the widgets and refreshes
 * the read-outs, the research visibility and the frozen state; edit and resume reload the copies
 * first. save runs checkPackageDraft, shows the corrected values, and then either reports the
 * first fault or emits saveRequested.
 */
#include "PackageForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <array>
#include <cmath>

#include "CaptionedField.h"
#include "EscapeToCancel.h"
#include "FiguresGrid.h"
#include "FlexLayout.h"
#include "FormPanel.h"
#include "HeadingAccessible.h"
#include "ImageCatalogue.h"
#include "ModConstants.h"
#include "NumberConversion.h"
#include "NumberField.h"
#include "NumberText.h"
#include "PackageFigures.h"
#include "PackageName.h"
#include "Palette.h"
#include "PanelAccessible.h"
#include "RecordDefaults.h"
#include "RoundMenuButton.h"
#include "SelectField.h"
#include "SingleLineValidator.h"
#include "StyleClass.h"
#include "Theme.h"
#include "Tooltip.h"
#include "TwoFieldRow.h"

namespace vlt {

namespace {

constexpr int PANEL_WIDTH_PERCENT = 82;
// Both the fixed preview size and the pixel size asked of the theme for the package image.
constexpr int IMAGE_PX = 108;
// The most digits "Max clock" takes: its maximum, 1000000000000.
constexpr int MAX_CLOCK_DIGITS = 13;

// Compared with packageType_: only this type keeps a typed name part and shows the custom name
// field.
const QString CUSTOM_TYPE = QStringLiteral("Custom");

struct CoreOption {
    QStringView text;
    QStringView value;
};
// The values are what package_.maxCore stores; showPackageValues finds the option by value, not by
// text.
constexpr std::array<CoreOption, 6> CORE_OPTIONS = {{
    {u"Single-core", u"0"},
    {u"Experimental dual-core", u"1"},
    {u"Basic dual-core", u"2"},
    {u"Dual-core", u"3"},
    {u"Triple-core", u"4"},
    {u"Quad-core", u"5"},
}};

// Each type is added with its own text as item data, so findData(packageType_) matches the text;
// "Custom" here equals CUSTOM_TYPE.
constexpr std::array<QStringView, 4> PACKAGE_TYPES = {u"DIP", u"PLCC", u"PGA", u"Custom"};

// Hidden while the form is frozen, yet keeping its room in the layout.
void keepPlaceWhenHidden(QWidget* widget)
{
    // Retaining the size means that hiding the widget does not shift its neighbours in the layout.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

}  // namespace

PackageForm::PackageForm(const PackageRecord& package, const std::optional<ResearchRecord>& research,
                         const Theme& theme, QWidget* parent)
    : QWidget(parent), package_(package), research_(research), theme_(theme),
      packageNumbers_([this](double PackageRecord::*member, double number) {
          // Writes the edited number into the matching member of the copy, then refreshes the
          // total, ratio and clock read-outs that depend on these numbers.
          package_.*member = number;
          refreshFigures();
      }),
      researchNumbers_([this](double ResearchRecord::*member, double number) {
          // Without a research entry, edits in the research fields change no copy.
          if (research_)
              (*research_).*member = number;
      })
{
    setObjectName(QStringLiteral("packageForm"));
    // Splits package_.name into its parts before any widget is built; a name that does not parse
    // is replaced by "14 pin DIP".
    openPackage();

    auto* scroll = new QScrollArea(this);
    scroll_ = scroll;
    scroll->setObjectName(QStringLiteral("packageFormScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    // With the page resizable and no horizontal scrolling, the panel follows the viewport's width,
    // so the figures and limitations rearrange rather than scroll sideways.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QWidget(scroll);
    page->setObjectName(QStringLiteral("packageFormPage"));
    scroll->setWidget(page);
    // Neither the viewport nor the page paints a background, so whatever lies behind the form
    // shows through.
    scroll->viewport()->setAutoFillBackground(false);
    page->setAutoFillBackground(false);

    auto* panel = new FormPanel(page);
    panel->setObjectName(QStringLiteral("packageFormPanel"));

    heading_ = new QLabel(panel);
    heading_->setObjectName(QStringLiteral("packageHeading"));
    heading_->setTextFormat(Qt::PlainText);
    heading_->setAlignment(Qt::AlignCenter);
    setStyleClasses(heading_, {styles::H1, styles::UNSELECTABLE});
    HeadingAccessible::mark(heading_);

    QVBoxLayout* column = panel->column();
    column->addWidget(heading_);
    column->addWidget(buildIdentityRow(panel));
    column->addSpacing(8);

    auto* figures = new QWidget(panel);
    figures->setObjectName(QStringLiteral("packageFigures"));
    QWidget* stats = buildStats(figures);
    QWidget* basics = buildBasics(figures);
    QWidget* researchColumn = buildResearchColumn(figures);
    // researchBox_ and researched_ are set by buildResearchColumn on the line above, so the grid
    // has to be made after it; the grid measures both of them to decide whether to wrap.
    figuresGrid_ = new FiguresGrid(figures, stats, basics, researchColumn, researchBox_, researched_);
    column->addWidget(figures);
    column->addSpacing(4);
    column->addWidget(buildLimitations(panel));

    auto* buttons = new QWidget(panel);
    cancel_ = makeRoundMenuButton(theme_, u"clear", styles::BUTTON_CANCEL, buttons);
    cancel_->setObjectName(QStringLiteral("packageCancel"));
    cancel_->setAccessibleName(QStringLiteral("Cancel"));
    confirm_ = makeRoundMenuButton(theme_, u"check", styles::BUTTON_CONFIRM, buttons);
    confirm_->setObjectName(QStringLiteral("packageConfirm"));
    confirm_->setAccessibleName(QStringLiteral("Save package"));
    for (QPushButton* button : {cancel_, confirm_})
        button->setAutoDefault(true);  // Enter presses the focused button, as Space does
    makeButtonRow(buttons, cancel_, confirm_);
    // Escape cancels the form, as its cancel button does; that button does nothing while the
    // form is frozen under a message.
    new EscapeToCancel(this, [cancel = cancel_] {
        cancel->click();
        return true;
    });
    column->addWidget(buttons);

    auto* pageColumn = new QVBoxLayout(page);
    pageColumn->setContentsMargins(0, 0, 0, 0);
    pageColumn->addLayout(centredFormRow(panel, PANEL_WIDTH_PERCENT));
    pageColumn->addStretch(1);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    setFocusProxy(typeSelect_);  // an owner that focuses the form starts at its first control
    PanelAccessible::mark(this);

    connect(cancel_, &QPushButton::clicked, this, &PackageForm::cancelRequested);
    connect(confirm_, &QPushButton::clicked, this, &PackageForm::save);
    // Told after the handlers above have changed the copies.
    for (NumberField* field : packageNumbers_.fields() + researchNumbers_.fields())
        connect(field, &NumberField::edited, this, &PackageForm::draftChanged);
    // These connections come after those made in the builders, and Qt calls slots in connection
    // order, so numPins_, packageName_, packageType_, the image, the core and the research state
    // are already updated when draftChanged fires.
    connect(pins_, &NumberField::edited, this, &PackageForm::draftChanged);
    connect(customName_, &QLineEdit::textEdited, this, &PackageForm::draftChanged);
    for (QComboBox* select : {typeSelect_, imageSelect_, coreSelect_})
        connect(select, &QComboBox::activated, this, &PackageForm::draftChanged);
    connect(researched_, &QCheckBox::clicked, this, &PackageForm::draftChanged);

    // Fills every widget from the copies that openPackage prepared.
    showAll();
}

void PackageForm::edit(const PackageRecord& package, const std::optional<ResearchRecord>& research)
{
    package_ = package;
    research_ = research;
    // Clearing the message directly needs no re-apply here, because showAll below ends with
    // applyFrozen.
    notifText_.clear();
    openPackage();
    // Fields the new working copies leave out are empty in a new form.
    researchNumbers_.clear();
    showAll();
    // A newly opened package starts at the top of the form.
    scroll_->verticalScrollBar()->setValue(0);
}

void PackageForm::resume(const PackageDraft& draft)
{
    edit(draft.package, draft.research);
    // The name's parts as typed, not as the name composed of them reads back (an empty pin count).
    packageType_ = draft.packageType;
    packageName_ = draft.packageName;
    numPins_ = draft.numPins;
    // Runs a second time so the widgets show the typed parts rather than the parts edit parsed
    // from the composed name.
    showAll();
}

void PackageForm::showAll()
{
    // Values go into the fields first, since refreshFigures reads the fields rather than the
    // copies; applyFrozen comes last and decides which controls stay visible and enabled.
    showPackageValues();
    showResearchValues();
    composeName();
    refreshImage();
    refreshFigures();
    refreshResearchVisibility();
    applyFrozen();
}

QWidget* PackageForm::buildIdentityRow(QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    // Left: the package type with the custom name under it, and the pin count.
    auto* left = new QWidget(row);
    auto* leftLayout = new QHBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    const CaptionedField typeField(QStringLiteral("Package type"), left);
    // The select and the custom name stand in the field itself, whose margins leave room for
    // the select's focus glow.
    typeSelect_ = new SelectField(typeField.widget());
    typeSelect_->setObjectName(QStringLiteral("packageType"));
    for (QStringView type : PACKAGE_TYPES)
        typeSelect_->addItem(type.toString(), type.toString());
    customName_ = new QLineEdit(typeField.widget());
    customName_->setObjectName(QStringLiteral("customPackageName"));
    // The length limit and the single-line validator hold the typed name part to one line of at
    // most MAX_PACKAGE_NAME_LENGTH characters.
    customName_->setMaxLength(MAX_PACKAGE_NAME_LENGTH);
    customName_->setValidator(new SingleLineValidator(customName_));
    customName_->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    customName_->setAccessibleName(QStringLiteral("Package name"));
    // The custom name is hidden for every type but Custom; keeping its room stops the row from
    // jumping when the type changes.
    keepPlaceWhenHidden(customName_);

    const CaptionedField pinsField(QStringLiteral("Pin count"), left);
    pins_ = new NumberField(pinsField.widget());
    pins_->setObjectName(QStringLiteral("pinCount"));
    // The bounds come from the same constants the save check enforces, and the placeholder shows
    // that range to the user.
    pins_->setBounds(MIN_PIN_COUNT, MAX_PIN_COUNT);
    pins_->setStep(1);
    pins_->setPlaceholderText(QStringLiteral("%1-%2").arg(MIN_PIN_COUNT).arg(MAX_PIN_COUNT));
    keepPlaceWhenHidden(pins_);

    leftLayout->addWidget(typeField.place(typeSelect_), 0, Qt::AlignTop);
    typeField.addUnder(customName_);
    leftLayout->addWidget(pinsField.place(pins_), 0, Qt::AlignTop);

    // Right: the image select and the picture it names.
    auto* right = new QWidget(row);
    auto* rightLayout = new QHBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    const CaptionedField imageField(QStringLiteral("Image"), right,
                                    QStringLiteral("The appearance of any CPU using this package"));
    imageSelect_ = new SelectField(imageField.widget());
    imageSelect_->setObjectName(QStringLiteral("packageImage"));
    for (const PackageImageOption& option : PACKAGE_IMAGES)
        imageSelect_->addItem(option.label.toString(), option.value.toString());
    imagePreview_ = new QLabel(right);
    imagePreview_->setObjectName(QStringLiteral("packageImagePreview"));
    imagePreview_->setFixedSize(IMAGE_PX, IMAGE_PX);
    imagePreview_->setAlignment(Qt::AlignCenter);
    imagePreview_->setTextFormat(Qt::PlainText);
    imagePreview_->setAccessibleName(QStringLiteral("Package"));
    setStyleClasses(imagePreview_, {styles::UNSELECTABLE});

    rightLayout->addWidget(imageField.place(imageSelect_), 0, Qt::AlignVCenter);
    rightLayout->addWidget(imagePreview_, 0, Qt::AlignVCenter);

    // Equal stretches before, between and after the two groups centre them with even gaps.
    layout->addStretch(1);
    layout->addWidget(left);
    layout->addStretch(1);
    layout->addWidget(right);
    layout->addStretch(1);

    connect(typeSelect_, &QComboBox::activated, this, &PackageForm::chooseType);
    connect(customName_, &QLineEdit::textEdited, this, [this](const QString& text) {
        packageName_ = text;
        composeName();
    });
    // An empty pin field gives no value, so the name reads "? pin DIP" until a count is typed.
    connect(pins_, &NumberField::edited, this, [this] {
        numPins_ = pins_->value();
        composeName();
    });
    connect(imageSelect_, &QComboBox::activated, this, [this](int index) {
        // The item data, not the shown label, is what the record keeps as its image.
        package_.img = imageSelect_->itemData(index).toString();
        refreshImage();
    });
    return row;
}

QWidget* PackageForm::buildStats(QWidget* parent)
{
    auto* box = new QGroupBox(QStringLiteral("Stats"), parent);
    box->setObjectName(QStringLiteral("statsFieldset"));
    auto* layout = new QVBoxLayout(box);
    for (const FormNumber<PackageRecord>& number : STATS_NUMBERS) {
        const CaptionedField captioned = packageNumbers_.captionFor(number, box);
        // packageNumbers_ makes and remembers each field, so show, field and setShown can reach it
        // later by member.
        layout->addWidget(captioned.place(packageNumbers_.make(number, captioned.widget())));
    }
    // Filled by refreshFigures with the cut-down stats sum.
    total_ = new QLabel(box);
    total_->setObjectName(QStringLiteral("statsTotal"));
    total_->setTextFormat(Qt::PlainText);
    total_->setAlignment(Qt::AlignCenter);
    layout->addWidget(total_);
    return box;
}

QWidget* PackageForm::buildBasics(QWidget* parent)
{
    auto* box = new QGroupBox(QStringLiteral("Basics"), parent);
    box->setObjectName(QStringLiteral("basicsFieldset"));
    auto* layout = new QVBoxLayout(box);
    for (const FormNumber<PackageRecord>& number : BASICS_NUMBERS) {
        const CaptionedField captioned = packageNumbers_.captionFor(number, box);
        layout->addWidget(captioned.place(packageNumbers_.make(number, captioned.widget())));
    }

    auto* ratioLine = new QWidget(box);
    auto* ratioRow = new QHBoxLayout(ratioLine);
    ratioRow->setContentsMargins(0, 0, 0, 0);
    ratioRow->setSpacing(0);
    // Filled by refreshFigures; it shows a dash while no ratio can be computed.
    ratio_ = new QLabel(ratioLine);
    ratio_->setObjectName(QStringLiteral("scoreCost"));
    ratio_->setTextFormat(Qt::PlainText);
    auto* ratioUnit = new QLabel(QStringLiteral(" score/cost"), ratioLine);
    ratioUnit->setTextFormat(Qt::PlainText);
    ratioRow->addStretch(1);
    ratioRow->addWidget(ratio_);
    ratioRow->addWidget(ratioUnit);
    ratioRow->addStretch(1);
    layout->addWidget(ratioLine);
    return box;
}

QWidget* PackageForm::buildResearchColumn(QWidget* parent)
{
    auto* holder = new QWidget(parent);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);

    researchBox_ = new QGroupBox(QStringLiteral("Research"), holder);
    researchBox_->setObjectName(QStringLiteral("researchFieldset"));
    auto* grid = new QGridLayout(researchBox_);
    for (int i = 0; i < static_cast<int>(RESEARCH_NUMBERS.size()); ++i) {
        const FormNumber<ResearchRecord>& number = RESEARCH_NUMBERS[i];
        const CaptionedField captioned = researchNumbers_.captionFor(number, researchBox_);
        // Two fields to a row: for example, index 3 goes to row 1, column 1.
        grid->addWidget(captioned.place(researchNumbers_.make(number, captioned.widget())), i / 2, i % 2);
    }
    layout->addWidget(researchBox_);

    researched_ = new QCheckBox(QStringLiteral("Researched"), holder);
    researched_->setObjectName(QStringLiteral("researched"));
    // Lit with keyboard focus only: a click must not leave it lit.
    researched_->setFocusPolicy(Qt::TabFocus);
    // Hiding the checkbox while the form is frozen keeps its room, so the research column does not
    // collapse.
    keepPlaceWhenHidden(researched_);
    layout->addWidget(researched_, 0, Qt::AlignHCenter);
    layout->addStretch(1);

    connect(researched_, &QCheckBox::clicked, this, &PackageForm::toggleResearched);
    return holder;
}

QWidget* PackageForm::buildLimitations(QWidget* parent)
{
    auto* box = new QGroupBox(QStringLiteral("Limitations"), parent);
    box->setObjectName(QStringLiteral("limitationsFieldset"));
    auto* layout = new QBoxLayout(QBoxLayout::LeftToRight, box);

    const FormNumber<PackageRecord>& clock = LIMITATION_NUMBERS.front();
    const CaptionedField clockField = packageNumbers_.captionFor(clock, box);
    // The field and its read-out stand in the field itself, whose margins leave room for the
    // field's focus glow.
    auto* clockRow = new QHBoxLayout;
    clockRow->setContentsMargins(0, 0, 0, 0);
    clockRow->setSpacing(6);
    NumberField* maxClock = packageNumbers_.make(clock, clockField.widget());
    // Sizes the field for the thirteen digits of the largest clock value.
    maxClock->setLeastDigitsShown(MAX_CLOCK_DIGITS);
    clockRow->addWidget(maxClock);
    clockReadout_ = new QLabel(clockField.widget());
    clockReadout_->setObjectName(QStringLiteral("clockReadout"));
    clockReadout_->setTextFormat(Qt::PlainText);
    // The width fits the longest read-out with both units at two decimals, so the label does not
    // resize as the clock changes.
    clockReadout_->setMinimumWidth(
        clockReadout_->fontMetrics().horizontalAdvance(QStringLiteral("99999.99 GHz 99999.99 MHz")));
    clockRow->addWidget(clockReadout_);

    const CaptionedField coreField(QStringLiteral("Supported core"), box,
                                   QStringLiteral("Highest supported CPU core configuration"));
    coreSelect_ = new SelectField(coreField.widget());
    coreSelect_->setObjectName(QStringLiteral("maxCore"));
    for (const CoreOption& option : CORE_OPTIONS)
        coreSelect_->addItem(option.text.toString(), option.value.toString());

    // The captioned field is given the whole row, with maxClock as the control its caption names.
    QWidget* clockPlaced = clockField.place(clockRow, maxClock);
    QWidget* corePlaced = coreField.place(coreSelect_);
    layout->addStretch(1);
    layout->addWidget(clockPlaced);
    layout->addStretch(1);
    layout->addWidget(corePlaced);
    layout->addStretch(1);
    // The clock field shows its thirteen digits and the read-out beside it, the core select
    // its longest option: one under the other where both do not fit side by side.
    new TwoFieldRow(box, layout, clockPlaced, corePlaced);

    connect(coreSelect_, &QComboBox::activated, this,
            [this](int index) { package_.maxCore = coreSelect_->itemData(index).toString(); });
    return box;
}

void PackageForm::openPackage()
{
    // The parsed parts replace whatever parts the form held before, including those of a previous
    // package.
    if (const auto parts = parsePackageName(package_.name)) {
        packageName_ = parts->packageName;
        packageType_ = parts->packageType;
        numPins_ = parts->numPins;
    } else {
        package_.name = QStringLiteral("14 pin DIP");
        packageName_ = QStringLiteral("DIP");
        packageType_ = QStringLiteral("DIP");
        numPins_ = 14;
    }
}

void PackageForm::composeName()
{
    // Rebuilds the name from its parts on each change; for example, 14 pins and "DIP" give "14 pin
    // DIP". The heading shows the same text.
    package_.name = composePackageName(numPins_, packageName_);
    if (heading_)
        heading_->setText(package_.name);
}

void PackageForm::chooseType(int index)
{
    packageType_ = typeSelect_->itemData(index).toString();
    // A standard type is its own name part; Custom keeps the current part, which the custom name
    // field then shows for editing.
    if (packageType_ != CUSTOM_TYPE)
        packageName_ = packageType_;
    customName_->setText(packageName_);
    composeName();
    // applyFrozen shows the custom name field only for Custom, so it runs again after the type
    // changes.
    applyFrozen();
}

void PackageForm::toggleResearched(bool ticked)
{
    if (ticked) {
        // A researched package (res 1) hides the research fields; researchShown needs res below 1.
        package_.res = 1;
    } else {
        if (!research_) {
            // Unticking a package that has no entry creates the default entry for the current type
            // and name part, so the research fields have something to show and edit.
            research_ = newResearchEntry(packageType_, packageName_);
            showResearchValues();
        }
        package_.res = 0;
    }
    refreshResearchVisibility();
}

void PackageForm::showPackageValues()
{
    packageNumbers_.show(package_);
    pins_->setValue(numPins_);
    customName_->setText(packageName_);
    // findData gives -1 for a value that is not among the items, and index -1 leaves that select
    // with no choice shown.
    typeSelect_->setCurrentIndex(typeSelect_->findData(packageType_));
    imageSelect_->setCurrentIndex(imageSelect_->findData(package_.img));
    coreSelect_->setCurrentIndex(coreSelect_->findData(package_.maxCore));
}

void PackageForm::showResearchValues()
{
    // Without an entry, the research fields keep what they held; edit clears them before a new
    // package is shown.
    if (!research_)
        return;
    researchNumbers_.show(*research_);
}

double PackageForm::numberOr0(double PackageRecord::*member) const
{
    // An empty field counts as 0 for the read-outs only; the copy keeps what the callback wrote.
    return packageNumbers_.field(member)->value().value_or(0);
}

void PackageForm::refreshFigures()
{
    const double perf = numberOr0(&PackageRecord::perf);
    const double stab = numberOr0(&PackageRecord::stab);
    const double build = numberOr0(&PackageRecord::build);
    // For example, stats of 1, 2 and 3 with unit cost 4 give a total of 6 and a ratio of 1.5.
    total_->setText(formatNumber(statsTotal(perf, stab, build)) + QStringLiteral(" total"));
    // The ratio takes the raw sum, not the cut-down total; a unit cost of 0 gives no ratio and a
    // dash.
    const auto ratio = scorePerCost(perf + stab + build, numberOr0(&PackageRecord::unit));
    ratio_->setText(ratio ? formatNumber(*ratio) : QStringLiteral("\u2014"));
    clockReadout_->setText(clockReadout(numberOr0(&PackageRecord::maxClock)));
}

void PackageForm::refreshImage()
{
    const QPixmap image = theme_.packageImage(package_.img, IMAGE_PX);
    if (image.isNull()) {
        // Clearing the pixmap first lets the text fallback show in place of a previous image.
        imagePreview_->setPixmap({});
        imagePreview_->setText(QStringLiteral("Package"));
    } else {
        imagePreview_->setPixmap(image);
    }
}

bool PackageForm::researchShown() const
{
    // Research is shown only while an entry exists and the package is not marked researched.
    return research_.has_value() && package_.res < 1;
}

void PackageForm::refreshResearchVisibility()
{
    // The checkbox is ticked exactly when res is 1 or more.
    researched_->setChecked(package_.res >= 1);
    researchBox_->setVisible(researchShown());
    // The research box's visibility changes the room the figures need, so the grid re-measures.
    figuresGrid_->refresh();
}

void PackageForm::applyFrozen()
{
    const bool frozen = isFrozen();
    // Fields are hidden but keep their place; the selects and both buttons are disabled instead,
    // which also makes Escape's click on cancel do nothing.
    packageNumbers_.setShown(!frozen);
    researchNumbers_.setShown(!frozen);
    pins_->setVisible(!frozen);
    customName_->setVisible(!frozen && packageType_ == CUSTOM_TYPE);
    researched_->setVisible(!frozen);
    for (QWidget* control :
         {static_cast<QWidget*>(typeSelect_), static_cast<QWidget*>(imageSelect_), static_cast<QWidget*>(coreSelect_),
          static_cast<QWidget*>(cancel_), static_cast<QWidget*>(confirm_)})
        control->setEnabled(!frozen);
}

void PackageForm::setNotifText(const QString& markup)
{
    // An unchanged message skips re-applying; unlike report, no notifTextChanged is emitted.
    if (markup == notifText_)
        return;
    notifText_ = markup;
    applyFrozen();
}

void PackageForm::report(const QString& markup)
{
    notifText_ = markup;
    applyFrozen();
    emit notifTextChanged(markup);
}

void PackageForm::save()
{
    // A frozen form ignores confirm, including a click made by keyboard.
    if (isFrozen())
        return;
    // The draft is built from the copies and the name parts as typed.
    const PackageCheck check = checkPackageDraft({package_, research_, packageType_, packageName_, numPins_});
    // Must run before the copies are overwritten: it compares what was typed with what the check
    // returned.
    showCorrections(check.draft);
    package_ = check.draft.package;
    // An entry the check makes for a package that had none goes to the owner only: the form
    // shows no research the user did not ask for.
    if (research_)
        research_ = check.draft.research;
    if (!check.message.isEmpty()) {
        // The owner hears of the corrections before the message is reported.
        emit draftChanged();  // with the corrections made
        report(check.message);
        return;
    }
    // The checked draft may carry a research entry the check created; it goes to the owner only.
    emit saveRequested(check.draft.package, check.draft.research);
}

// The fields whose values the check corrected show the corrected values; every other field
// keeps the text as typed.
void PackageForm::showCorrections(const PackageDraft& checked)
{
    // An empty field holds NaN before and after: that is no correction.
    const auto corrected = [](double typed, double after) {
        // NaN never equals itself, so both sides being NaN is tested apart: an empty design time
        // stays NaN and is no correction, while an empty max clock becomes 200 and is shown.
        return !(typed == after || (std::isnan(typed) && std::isnan(after)));
    };
    // An X correction is shown only when the form already had an entry; a newly created one is not
    // displayed.
    if (research_ && checked.research && corrected(research_->x, checked.research->x))
        researchNumbers_.field(&ResearchRecord::x)->setValue(checked.research->x);
    if (corrected(package_.maxClock, checked.package.maxClock)) {
        packageNumbers_.field(&PackageRecord::maxClock)->setValue(checked.package.maxClock);
        // The clock read-out reads the field, so it refreshes after the field changes.
        refreshFigures();
    }
    // A core value found to be negative is reset to "0", and the select moves to that option.
    if (package_.maxCore != checked.package.maxCore)
        coreSelect_->setCurrentIndex(coreSelect_->findData(checked.package.maxCore));
    if (corrected(package_.time, checked.package.time))
        packageNumbers_.field(&PackageRecord::time)->setValue(checked.package.time);
}

}  // namespace vlt
