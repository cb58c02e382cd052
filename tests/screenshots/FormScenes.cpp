// The package form and the mod-settings form as the editor shows them: fresh, with a research
// entry, frozen under a message; the settings with and without the game-version button.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "ModSettingsForm.h"
#include "NotificationDialog.h"
#include "NumberField.h"
#include "PackageForm.h"
#include "RecordDefaults.h"
#include "SampleRecords.h"
#include "Scenes.h"
#include "Tooltip.h"

namespace vlt {

namespace {

// A package form over working copies of its own, with an owner that shows the form's messages.
class PackageFormScene : public QWidget {
public:
    // editing_ and research_ are set in the initializer list before the form is built on them, so
    // the form works on these copies and on no outside record.
    PackageFormScene(const Theme& theme, PackageRecord package, std::optional<ResearchRecord> research)
        : editing_(std::move(package)), research_(std::move(research))
    {
        form_ = new PackageForm(editing_, research_, theme, this);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(form_);
        // The dialog is a child of the scene but outside the layout, hidden until the form reports
        // a message.
        dialog_ = new NotificationDialog(theme, this);
        dialog_->hide();
        // OK hides the dialog and clears the form's message text.
        dialog_->setOnOk([this] {
            dialog_->hide();
            form_->setNotifText({});
        });
        // Every change of the form's message text sets the dialog's markup and raises it over the
        // form.
        connect(form_, &PackageForm::notifTextChanged, this, [this](const QString& markup) {
            dialog_->setMessage(markup);
            dialog_->show();
            dialog_->raise();
        });
    }

private:
    PackageRecord editing_;
    std::optional<ResearchRecord> research_;
    PackageForm* form_;
    NotificationDialog* dialog_;
};

// Hosts a ModSettingsForm on its own copy of a mod's metadata.
class SettingsFormScene : public QWidget {
public:
    SettingsFormScene(const Theme& theme, ModMeta meta) : meta_(std::move(meta))
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new ModSettingsForm(meta_, theme, this));
    }

private:
    // The form is given this member, which lives as long as the scene widget.
    ModMeta meta_;
};

// A package with every value filled plus a maximum clock and core count, used with researchEntry
// in the scenes that show research.
PackageRecord researchedPackage()
{
    PackageRecord p = test::packageWith(newPackage(), QStringLiteral("68 pin MYCHIP"), QStringLiteral("PGAGold"),
                                        {250000, 120, 12.5, 3.25, 2.5, 1.75, 0});
    p.maxClock = 150000;
    p.maxCore = QStringLiteral("3");
    return p;
}

ResearchRecord researchEntry()
{
    // A Custom research entry for MYCHIP, the name within the package above, with its values
    // filled so every research field shows a number.
    return test::researchWith(newResearchEntry(QStringLiteral("Custom"), QStringLiteral("MYCHIP")),
                              {120000, 2500, 400, 1989}, 24.5, 3);
}

// The samples differ only in game version: scenes pass 0.2.11 or 0.2.12 to show the settings with
// and without the game-version button.
ModMeta sampleMeta(const QString& gameVersion)
{
    ModMeta meta;
    meta.name = QStringLiteral("Tiny Chips");
    meta.author = QStringLiteral("Ann & Bo");
    meta.version = QStringLiteral("1.2");
    meta.gameVersion = gameVersion;
    meta.toolVersion = QStringLiteral("1.0.0");
    return meta;
}

// Returns null when no descendant has the name, which is why every scene action checks the result
// before using it.
template <typename T>
T* childOf(QWidget* shown, const char* name)
{
    return shown->findChild<T*>(QLatin1String(name));
}

}  // namespace

// Each scene builds a fresh widget with its own records; the scenes with an action change it only
// after it is shown.
void addFormScenes(SceneList& scenes)
{
    scenes.add({QStringLiteral("package-form-fresh"),
                {1280, 720},
                [](const SceneContext& context) -> std::unique_ptr<QWidget> {
                    return std::make_unique<PackageFormScene>(context.theme, newPackage(), std::nullopt);
                }});
    scenes.add({QStringLiteral("package-form-research"),
                {1280, 900},
                [](const SceneContext& context) -> std::unique_ptr<QWidget> {
                    return std::make_unique<PackageFormScene>(context.theme, researchedPackage(), researchEntry());
                },
                [](QWidget* shown) {
                    // Shows the tooltip of the research X field's holder at once rather than
                    // waiting for a hover.
                    if (auto* x = childOf<NumberField>(shown, "researchX"))
                        showTooltipNow(x->parentWidget());
                }});
    scenes.add({QStringLiteral("package-form-frozen"),
                {1280, 720},
                [](const SceneContext& context) -> std::unique_ptr<QWidget> {
                    return std::make_unique<PackageFormScene>(context.theme, researchedPackage(), researchEntry());
                },
                [](QWidget* shown) {
                    // The pin count is replaced with 1 and confirm is clicked, and the scene
                    // captures the state its name calls frozen.
                    if (auto* pins = childOf<NumberField>(shown, "pinCount")) {
                        pins->selectAll();
                        QTest::keyClicks(pins, QStringLiteral("1"));
                    }
                    if (auto* confirm = childOf<QPushButton>(shown, "packageConfirm"))
                        QTest::mouseClick(confirm, Qt::LeftButton);
                }});
    // The smallest window: every caption and value of the research fields still reads whole.
    scenes.add({QStringLiteral("package-form-small"),
                {600, 400},
                [](const SceneContext& context) -> std::unique_ptr<QWidget> {
                    return std::make_unique<PackageFormScene>(context.theme, researchedPackage(), researchEntry());
                },
                [](QWidget* shown) {
                    // A twelve-digit maximum clock, typed over the old value, is the widest text
                    // the 600 by 400 scene must fit; the research cost is set directly.
                    if (auto* clock = childOf<NumberField>(shown, "maxClock")) {
                        clock->selectAll();
                        QTest::keyClicks(clock, QStringLiteral("999999999999"));
                    }
                    if (auto* cost = childOf<NumberField>(shown, "researchCost"))
                        cost->setValue(5000.0);
                }});
    scenes.add({QStringLiteral("package-form-small-end"),
                {600, 400},
                [](const SceneContext& context) -> std::unique_ptr<QWidget> {
                    return std::make_unique<PackageFormScene>(context.theme, researchedPackage(), researchEntry());
                },
                [](QWidget* shown) {
                    if (auto* clock = childOf<NumberField>(shown, "maxClock")) {
                        clock->selectAll();
                        QTest::keyClicks(clock, QStringLiteral("999999999999"));
                    }
                    // Same edit as the small scene, then scrolled to the very bottom so the end of
                    // the form is captured.
                    if (auto* scroll = childOf<QScrollArea>(shown, "packageFormScroll"))
                        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
                }});
    // Keyboard focus on the controls that draw it themselves: the type select, the box.
    scenes.add({QStringLiteral("package-form-focus-type"),
                {1280, 720},
                [](const SceneContext& context) -> std::unique_ptr<QWidget> {
                    return std::make_unique<PackageFormScene>(context.theme, newPackage(), std::nullopt);
                },
                [](QWidget* shown) {
                    // Focus is given with a tab reason, as if the control had been reached by
                    // keyboard.
                    if (auto* type = childOf<QWidget>(shown, "packageType"))
                        type->setFocus(Qt::TabFocusReason);
                }});
    scenes.add({QStringLiteral("package-form-focus-researched"),
                {1280, 720},
                [](const SceneContext& context) -> std::unique_ptr<QWidget> {
                    return std::make_unique<PackageFormScene>(context.theme, newPackage(), std::nullopt);
                },
                [](QWidget* shown) {
                    if (auto* box = childOf<QWidget>(shown, "researched"))
                        box->setFocus(Qt::TabFocusReason);
                }});
    scenes.add({QStringLiteral("settings-form-focus-set-to"),
                {1280, 720},
                [](const SceneContext& context) -> std::unique_ptr<QWidget> {
                    // Game version 0.2.11, where the scenes using 0.2.12 give the other form of
                    // the settings.
                    return std::make_unique<SettingsFormScene>(context.theme, sampleMeta(QStringLiteral("0.2.11")));
                },
                [](QWidget* shown) {
                    if (auto* setTo = childOf<QWidget>(shown, "settingsSetVersion"))
                        setTo->setFocus(Qt::TabFocusReason);
                }});
    scenes.add({QStringLiteral("settings-form-set-to"),
                {1280, 720},
                [](const SceneContext& context) -> std::unique_ptr<QWidget> {
                    return std::make_unique<SettingsFormScene>(context.theme, sampleMeta(QStringLiteral("0.2.11")));
                }});
    scenes.add({QStringLiteral("settings-form-current"),
                {1280, 720},
                [](const SceneContext& context) -> std::unique_ptr<QWidget> {
                    return std::make_unique<SettingsFormScene>(context.theme, sampleMeta(QStringLiteral("0.2.12")));
                },
                [](QWidget* shown) {
                    // Appends " [Beta]" to the focused name, so the scene shows square brackets
                    // typed into the field.
                    if (auto* name = childOf<QLineEdit>(shown, "settingsName")) {
                        name->setFocus();
                        QTest::keyClicks(name, QStringLiteral(" [Beta]"));
                    }
                }});
}

}  // namespace vlt
