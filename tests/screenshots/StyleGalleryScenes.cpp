// The look on its own: every named style at rest, under the pointer or focused, and disabled;
// tooltips in each placement; every icon and image.

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "FlexLayout.h"
#include "FormPanel.h"
#include "ImageCatalogue.h"
#include "Overlay.h"
#include "Palette.h"
#include "Scenes.h"
#include "StyleClass.h"
#include "Theme.h"
#include "ThemeEventFilter.h"
#include "Tooltip.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

// The four columns of the button gallery, in this order. Fields use every state except Hover.
enum class State { Rest, Hover, Focus, Disabled };

// Gives each column its header text. The final return only covers values outside the four listed
// states.
QString stateName(State state)
{
    switch (state) {
    case State::Rest: return QStringLiteral("rest");
    case State::Hover: return QStringLiteral("hover");
    case State::Focus: return QStringLiteral("focus");
    case State::Disabled: return QStringLiteral("disabled");
    }
    return {};
}

// Every call writes both force properties and the enabled flag, so at most one of hover and focus
// is forced. The widgets here are still new, so the properties are set before the style first
// polishes them at show.
void applyState(QWidget* widget, State state)
{
    widget->setProperty(FORCE_HOVER_PROPERTY, state == State::Hover);
    widget->setProperty(FORCE_FOCUS_PROPERTY, state == State::Focus);
    widget->setEnabled(state != State::Disabled);
}

// Plain text, so the style names are never read as rich text.
QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// An empty icon view leaves the button without an icon.
QPushButton* styledButton(const Theme& theme, const QList<StyleClassName>& classes, const QString& text,
                          QStringView icon)
{
    auto* button = new QPushButton(text);
    setStyleClasses(button, classes);
    if (!icon.isEmpty())
        theme.setButtonIcon(button, icon);
    return button;
}

// One row per style: its name, then the button in each state.
std::unique_ptr<QWidget> buttonGallery(const SceneContext& context)
{
    // The icon views point at u"" literals, which have static storage, so they stay valid for as
    // long as rows is in use.
    struct Row {
        QList<StyleClassName> classes;
        QString text;
        QStringView icon;
        bool onBand;  // shown on the primary colour, where outline buttons live
    };
    // Menu rows with no text show only their icon. The last two rows share one icon, so the
    // highlight class is the only thing that sets them apart.
    const QList<Row> rows = {
        {{}, QStringLiteral("Plain button"), {}, false},
        {{styles::BUTTON_OUTLINE}, QStringLiteral("Outline"), {}, true},
        {{styles::BUTTON_MENU}, {}, u"save", false},
        {{styles::BUTTON_MENU, styles::BUTTON_CONFIRM}, {}, u"check", false},
        {{styles::BUTTON_MENU, styles::BUTTON_CANCEL}, {}, u"clear", false},
        {{styles::BUTTON_MENU_RECT}, QStringLiteral("Mod settings"), u"toc", false},
        {{styles::BUTTON_MENU_RECT, styles::BUTTON_CONFIRM}, QStringLiteral("Confirm"), u"check", false},
        {{styles::BUTTON_MENU_RECT, styles::BUTTON_CANCEL}, QStringLiteral("Cancel"), u"clear", false},
        {{styles::BUTTON_BARE}, QStringLiteral("Bare"), u"delete", false},
        {{styles::BUTTON_BARE, styles::BUTTON_HOVER_HIGHLIGHT}, {}, u"delete", false},
    };
    const QList<State> states = {State::Rest, State::Hover, State::Focus, State::Disabled};

    auto page = std::make_unique<QWidget>();
    auto* grid = new QGridLayout(page.get());
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(10);
    // Row 0 holds the state captions in columns 1 to 4, leaving column 0 free for the style names
    // below.
    for (int column = 0; column < states.size(); ++column)
        grid->addWidget(caption(stateName(states[column])), 0, column + 1, Qt::AlignCenter);
    for (int r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        QStringList names;
        for (const StyleClassName style : row.classes)
            names << style.toString();
        // The plain row has no classes and is captioned "(none)". Rows with several classes list
        // them joined by spaces.
        grid->addWidget(caption(names.isEmpty() ? QStringLiteral("(none)") : names.join(u' ')), r + 1, 0);
        for (int column = 0; column < states.size(); ++column) {
            QPushButton* button = styledButton(context.theme, row.classes, row.text, row.icon);
            applyState(button, states[column]);
            if (row.onBand) {
                auto* band = new QWidget;
                // A plain QWidget paints a style sheet background only with WA_StyledBackground
                // set. The ID selector keeps the colour on the band and stops it from cascading
                // into the button.
                band->setAttribute(Qt::WA_StyledBackground);
                band->setObjectName(QStringLiteral("band"));
                band->setStyleSheet(QStringLiteral("#band { background-color: %1; }").arg(palette::PRIMARY.name()));
                auto* layout = new QHBoxLayout(band);
                layout->setContentsMargins(8, 4, 8, 4);
                layout->addWidget(button);
                grid->addWidget(band, r + 1, column + 1, Qt::AlignCenter);
            } else {
                grid->addWidget(button, r + 1, column + 1, Qt::AlignCenter);
            }
        }
    }
    auto* checks = new QWidget;
    auto* checkRow = new QHBoxLayout(checks);
    // k = 0 is unchecked and enabled, k = 1 is checked and enabled, and k = 2 is checked and
    // disabled.
    for (int k = 0; k < 3; ++k) {
        auto* box = new QCheckBox(QStringList{u"Unchecked"_s, u"Checked"_s, u"Disabled"_s}[k]);
        box->setChecked(k > 0);
        box->setEnabled(k < 2);
        checkRow->addWidget(box);
    }
    // With ten style rows, the checkboxes go on row 11 across the four state columns. Row 12
    // stretches to take the spare height, which keeps the grid at the top.
    grid->addWidget(caption(QStringLiteral("checkbox")), rows.size() + 1, 0);
    grid->addWidget(checks, rows.size() + 1, 1, 1, 4);
    grid->setRowStretch(rows.size() + 2, 1);
    return page;
}

// make is called once per state, because one widget cannot appear in three places.
QWidget* fieldRow(const QString& name, const std::function<QWidget*()>& make)
{
    auto* row = new QWidget;
    QHBoxLayout* layout = makeRow(row);
    layout->setSpacing(16);
    layout->addWidget(caption(name));
    for (State state : {State::Rest, State::Focus, State::Disabled}) {
        QWidget* field = make();
        applyState(field, state);
        layout->addWidget(field);
    }
    return row;
}

std::unique_ptr<QWidget> fieldGallery(const SceneContext& context)
{
    auto page = std::make_unique<QWidget>();
    QVBoxLayout* column = makeColumn(page.get());
    column->setContentsMargins(24, 0, 24, 24);
    column->setSpacing(8);

    auto* h2 = new QLabel(QStringLiteral("Heading level 2"));
    setStyleClasses(h2, {styles::H2});
    column->addWidget(h2);

    // Each lambda builds a new widget on every call, as fieldRow needs.
    auto textField = [] {
        auto* field = new QLineEdit(QStringLiteral("PGA Gold"));
        return field;
    };
    auto numberField = [] {
        auto* field = new QDoubleSpinBox;
        field->setValue(42);
        return field;
    };
    auto select = [] {
        auto* field = new QComboBox;
        // The select lists the label of every package image option, in catalogue order.
        for (const PackageImageOption& option : PACKAGE_IMAGES)
            field->addItem(option.label.toString());
        return field;
    };
    column->addWidget(fieldRow(QStringLiteral("text field"), textField));
    column->addWidget(fieldRow(QStringLiteral("number field"), numberField));
    column->addWidget(fieldRow(QStringLiteral("select"), select));

    auto* error = new QLabel(QStringLiteral("The mod file could not be read."));
    setStyleClasses(error, {styles::ERROR_BAND});
    column->addWidget(error);

    auto* form = new FormPanel;
    form->setMinimumHeight(300);
    auto* nameRow = new QWidget;
    QHBoxLayout* nameLayout = makeRow(nameRow);
    auto* name = new QLineEdit(QStringLiteral("Voltaria Extra Packages"));
    nameLayout->addWidget(name, 1);
    // "23/30" is fixed text. The name beside it, "Voltaria Extra Packages", is 23 characters long.
    addTextLength(nameLayout, new QLabel(QStringLiteral("23/30")));
    form->addField(QStringLiteral("Mod name"), nameRow);
    auto* focused = new QLineEdit(QStringLiteral("Focused in a form"));
    // The focused look comes from the property alone; this field never actually takes focus.
    focused->setProperty(FORCE_FOCUS_PROPERTY, true);
    form->addField(QStringLiteral("Author"), focused);
    auto* disabled = new QDoubleSpinBox;
    disabled->setEnabled(false);
    form->addField(QStringLiteral("Disabled"), disabled);
    auto* longRow = new QWidget;
    QHBoxLayout* longLayout = makeRow(longRow);
    auto* longLabel = new QLabel(QStringLiteral("label-long: at least 70 % of the row"));
    longLabel->setParent(longRow);
    makeLabelLong(longLabel);
    longLayout->addWidget(longLabel);
    longLayout->addWidget(new QCheckBox(QStringLiteral("Research")));
    form->column()->addWidget(longRow);
    auto* buttons = new QWidget;
    // The cancel button is passed before the confirm button.
    makeButtonRow(buttons, styledButton(context.theme, {styles::BUTTON_MENU, styles::BUTTON_CANCEL}, {}, u"clear"),
                  styledButton(context.theme, {styles::BUTTON_MENU, styles::BUTTON_CONFIRM}, {}, u"check"));
    form->column()->addWidget(buttons);
    column->addLayout(centredFormRow(form));

    auto* fieldsetRow = new QWidget;
    QHBoxLayout* fieldsetLayout = makeRow(fieldsetRow);
    fieldsetLayout->setSpacing(16);
    auto* fieldset = new QGroupBox(QStringLiteral("Fieldset"));
    auto* inner = new QVBoxLayout(fieldset);
    inner->addWidget(caption(QStringLiteral("Grouped controls")));
    fieldsetLayout->addWidget(fieldset);
    // In both areas the 900 by 400 content is larger than the 120-high area, which shares the row
    // with the fieldset, so both scroll bars show.
    for (bool light : {false, true}) {
        auto* area = new QScrollArea;
        if (light)
            setStyleClasses(area, {styles::SCROLL_LIGHT});
        auto* content = new QLabel(light ? QStringLiteral("scroll-light") : QStringLiteral("scroll bars"));
        content->setMinimumSize(900, 400);
        content->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        area->setWidget(content);
        area->setFixedHeight(120);
        fieldsetLayout->addWidget(area, 1);
    }
    column->addWidget(fieldsetRow);
    column->addStretch(1);
    return page;
}

// The buttons have no layout. Each is placed at its own point at 160 by 60 and is labelled with
// its style name.
std::unique_ptr<QWidget> tooltipGallery(const SceneContext&)
{
    struct Placed {
        TooltipPlacement placement;
        QString style;
        QPoint at;
        QString text;
    };
    const QList<Placed> placed = {
        {TooltipPlacement::Above, QStringLiteral("tooltip"), {80, 200}, QStringLiteral("Has associated research")},
        {TooltipPlacement::Center,
         QStringLiteral("tooltip-center"),
         {380, 200},
         QStringLiteral("A longer text wraps at a quarter of the window's height")},
        {TooltipPlacement::Below,
         QStringLiteral("tooltip-bottom"),
         {680, 120},
         QStringLiteral("Year: 1990\nX: 4\nY: 7")},
        {TooltipPlacement::LeftEdge,
         QStringLiteral("tooltip-left"),
         {140, 480},
         QStringLiteral("Centred on my left edge")},
        {TooltipPlacement::Absolute, QStringLiteral("tooltip-abs"), {680, 480}, QStringLiteral("<b>Plain</b> & text")},
    };
    auto page = std::make_unique<QWidget>();
    for (const Placed& p : placed) {
        auto* button = new QPushButton(p.style, page.get());
        button->setGeometry(QRect(p.at, QSize(160, 60)));
        // attachTooltip only sets the tooltip up; showAllTooltips shows it after the window is
        // visible.
        attachTooltip(button, p.text, p.placement);
    }
    return page;
}

// Runs from afterShow on the wrapping window, so findChildren reaches all five buttons. Their
// tooltips are shown at once, with no pointer delay.
void showAllTooltips(QWidget* window)
{
    for (QPushButton* button : window->findChildren<QPushButton*>())
        showTooltipNow(button);
}

std::unique_ptr<QWidget> imageGallery(const SceneContext& context)
{
    auto page = std::make_unique<QWidget>();
    QVBoxLayout* column = makeColumn(page.get());
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);

    auto* icons = new QWidget;
    auto* iconGrid = new QGridLayout(icons);
    // Row 0 shows each icon as normal, row 1 shows it inverted on a dark ground, and row 2 shows
    // its name.
    for (int i = 0; i < int(ICON_NAMES.size()); ++i) {
        const QStringView name = ICON_NAMES[size_t(i)];
        auto* black = new QLabel;
        black->setPixmap(context.theme.iconPixmap(name, 24));
        auto* inverted = new QLabel;
        inverted->setPixmap(context.theme.iconPixmap(name, 24, true));
        inverted->setAttribute(Qt::WA_StyledBackground);
        inverted->setStyleSheet(QStringLiteral("QLabel { background-color: #272727; padding: 4px; }"));
        iconGrid->addWidget(black, 0, i, Qt::AlignCenter);
        iconGrid->addWidget(inverted, 1, i, Qt::AlignCenter);
        auto* label = caption(name.toString());
        label->setStyleSheet(QStringLiteral("font-size: 10px;"));
        iconGrid->addWidget(label, 2, i, Qt::AlignCenter);
    }
    column->addWidget(icons);

    auto* packages = new QWidget;
    auto* packageGrid = new QGridLayout(packages);
    for (int i = 0; i < int(PACKAGE_IMAGES.size()); ++i) {
        const PackageImageOption& option = PACKAGE_IMAGES[size_t(i)];
        auto* image = new QLabel;
        image->setPixmap(context.theme.packageImage(option.value, 108));
        // Nine images fit on each line, and each line uses two grid rows: one for the image and
        // one for the caption. For example, i = 10 puts the image at row 2, column 1 and its
        // caption at row 3.
        packageGrid->addWidget(image, (i / 9) * 2, i % 9, Qt::AlignCenter);
        packageGrid->addWidget(caption(option.label.toString()), (i / 9) * 2 + 1, i % 9, Qt::AlignCenter);
    }
    column->addWidget(packages);

    auto* research = new QWidget;
    QHBoxLayout* researchRow = makeRow(research);
    researchRow->setSpacing(24);
    // All research images share one row, each followed by its name.
    for (const QStringView name : RESEARCH_IMAGES) {
        auto* image = new QLabel;
        image->setPixmap(context.theme.researchImage(name));
        researchRow->addWidget(image);
        researchRow->addWidget(caption(name.toString()));
    }
    researchRow->addStretch(1);
    column->addWidget(research);
    column->addStretch(1);
    return page;
}

std::unique_ptr<QWidget> overlayGallery(const SceneContext& context)
{
    std::unique_ptr<QWidget> page = buttonGallery(context);
    // The overlay is parented to the page, so the page owns it and deletes it.
    new Overlay(page.get());
    return page;
}

}  // namespace

// Only the tooltip scene needs an afterShow step, because its tooltips appear only on a visible
// window.
void addStyleGalleryScenes(SceneList& scenes)
{
    scenes.add({QStringLiteral("style-buttons"), {1100, 720}, &buttonGallery});
    scenes.add({QStringLiteral("style-fields"), {1100, 900}, &fieldGallery});
    scenes.add({QStringLiteral("style-tooltips"), {1000, 720}, &tooltipGallery, &showAllTooltips});
    scenes.add({QStringLiteral("style-images"), {1280, 720}, &imageGallery});
    scenes.add({QStringLiteral("style-overlay"), {1100, 720}, &overlayGallery});
}

}  // namespace vlt
