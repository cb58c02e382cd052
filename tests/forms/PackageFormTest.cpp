/*
 * Drives PackageForm through its child widgets, found by object name, the way a user or the form's
 * owner would. The fixture opens a form over a PackageRecord and an optional ResearchRecord, and
 * spies on saveRequested and notifTextChanged. The form edits its own working copies, which the
 * tests read back through package() and research(). A confirm runs the checks, which either
 * correct fields and report one message or hand both records to the owner. While a message shows
 * the form stays frozen until the owner clears it with setNotifText, so every further confirm here
 * follows a dismiss.
 */
#include "PackageForm.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <functional>
#include <limits>

#include "FormTestKit.h"
#include "NumberField.h"
#include "RecordDefaults.h"
#include "SampleRecords.h"
#include "Theme.h"
#include "Tooltip.h"

namespace vlt {
namespace {

using test::retype;

// The expected messages are compared as exact strings, markup included, so any change to their
// wording or tags must also be made here.
const QString PIN_MESSAGE = QStringLiteral("Pin count must be between <strong>2</strong> and <strong>9999</strong>!");
const QString X_MESSAGE =
    QStringLiteral("The maximum <strong>X position</strong> in this version of Voltaria is <strong>110</strong>.<br>"
                   "No research beyond that point will show up in the game.");
const QString BLANK_MESSAGE = QStringLiteral("Package name must not be blank!");

PackageRecord samplePackage(const QString& name)
{
    // The figures read back later come from these numbers: a total of 8 and a score per cost of 2.
    PackageRecord p = test::packageWith(newPackage(), name, QStringLiteral("DIP40"), {2500, 10, 4, 3, 3, 2, 1});
    // 100000 kHz sits exactly at the boundary, so the readout is 100 MHz with no GHz part.
    p.maxClock = 100000;
    // Core "0" is the value the maxCore select shows as Single-core.
    p.maxCore = QStringLiteral("0");
    return p;
}

ResearchRecord sampleResearch()
{
    return test::researchWith(newResearchEntry(QStringLiteral("DIP"), QStringLiteral("DIP")), {7000, 250, 300, 1985},
                              12, 3);
}

// A form over plain working copies, with an owner that shows each message and records requests.
class PackageFormTest : public ::testing::Test {
public:  // the save check's table of cases reaches in from lambdas
    // Each call replaces the form and its spies, so signal counts start at zero for the new form.
    // processEvents lets showing and layout finish before a test reads geometry or focus.
    void open(const PackageRecord& package, const std::optional<ResearchRecord>& entry = std::nullopt)
    {
        form = std::make_unique<PackageForm>(package, entry, theme);
        saves = std::make_unique<QSignalSpy>(form.get(), &PackageForm::saveRequested);
        messages = std::make_unique<QSignalSpy>(form.get(), &PackageForm::notifTextChanged);
        form->resize(1100, 900);
        form->show();
        QCoreApplication::processEvents();
    }

    template <typename T>
    T* child(const char* name) const
    {
        auto* found = form->findChild<T*>(QLatin1String(name));
        // This uses EXPECT rather than ASSERT because ASSERT cannot be used in a function that
        // returns a value. A missing name is reported with that name, and nullptr comes back.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    NumberField* number(const char* name) const { return child<NumberField>(name); }
    QString heading() const { return child<QLabel>("packageHeading")->text(); }
    QLineEdit* customName() const { return child<QLineEdit>("customPackageName"); }
    QComboBox* select(const char* name) const { return child<QComboBox>(name); }
    QCheckBox* researched() const { return child<QCheckBox>("researched"); }
    // isHidden reads the group's own hidden flag, whatever the visibility of its ancestors.
    bool researchShown() const { return !child<QGroupBox>("researchFieldset")->isHidden(); }

    void choose(const char* selectName, const QString& text)
    {
        QComboBox* box = select(selectName);
        // setCurrentIndex alone does not emit activated, the signal for a user's pick, so
        // activated is emitted by hand once the index has moved. A failed ASSERT here returns only
        // from this helper, and the failure is still recorded.
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    void confirm() { QTest::mouseClick(child<QPushButton>("packageConfirm"), Qt::LeftButton); }
    // The owner confirms the message it showed.
    void dismiss() { form->setNotifText({}); }

    // The form's working copies.
    const PackageRecord& editing() const { return form->package(); }
    const std::optional<ResearchRecord>& research() const { return form->research(); }
    // What the latest save handed the owner.
    PackageRecord savedPackage() const { return saves->last().at(0).value<PackageRecord>(); }
    // Argument 1 of saveRequested is the optional research; argument 0, read above, is the
    // package.
    std::optional<ResearchRecord> savedResearch() const
    {
        return saves->last().at(1).value<std::optional<ResearchRecord>>();
    }

    // assets is declared before theme, which is built from it, because members are initialised in
    // declaration order. The spies are declared after form, so they are destroyed before it.
    test::NoFormAssets assets;
    Theme theme{assets};
    std::unique_ptr<PackageForm> form;
    std::unique_ptr<QSignalSpy> saves;
    std::unique_ptr<QSignalSpy> messages;
};

TEST_F(PackageFormTest, OpeningNormalisesTheName)
{
    // stored is the name in the record, shown is the name after opening, and part is the custom
    // field's text. An unparsable name falls back to 14 pin DIP, and pin counts clamp into 2 to
    // 9999. Text around the pattern is dropped. A type that does not match exactly, here
    // lowercase, becomes Custom with its text kept. A custom part is cut to ten characters.
    const struct {
        const char* stored;
        const char* shown;
        const char* type;
        const char* part;
        const char* pins;
        bool customShown;
    } cases[] = {
        {"not a package", "14 pin DIP", "DIP", "DIP", "14", false},
        {"1 pin DIP", "2 pin DIP", "DIP", "DIP", "2", false},
        {"14 pin DIP extra", "14 pin DIP", "DIP", "DIP", "14", false},
        {"14 PIN dip", "14 pin dip", "Custom", "dip", "14", true},
        {"x 12000 pin PGA", "9999 pin PGA", "PGA", "PGA", "9999", false},
        {"68 pin ABCDEFGHIJKL", "68 pin ABCDEFGHIJ", "Custom", "ABCDEFGHIJ", "68", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        open(samplePackage(QString::fromUtf8(c.stored)));
        EXPECT_EQ(editing().name, QString::fromUtf8(c.shown));
        EXPECT_EQ(heading(), QString::fromUtf8(c.shown));
        EXPECT_EQ(select("packageType")->currentText(), QString::fromUtf8(c.type));
        EXPECT_EQ(customName()->text(), QString::fromUtf8(c.part));
        EXPECT_EQ(number("pinCount")->text(), QString::fromUtf8(c.pins));
        EXPECT_EQ(!customName()->isHidden(), c.customShown);
    }
}

TEST_F(PackageFormTest, TypeSelectAndCustomNameComposeTheName)
{
    open(samplePackage(QStringLiteral("14 pin ABC")));
    // ABC is not one of the select's types, so the form opens on Custom.
    ASSERT_EQ(form->packageType(), QStringLiteral("Custom"));

    choose("packageType", QStringLiteral("PLCC"));
    EXPECT_EQ(editing().name, QStringLiteral("14 pin PLCC"));
    EXPECT_TRUE(customName()->isHidden());

    choose("packageType", QStringLiteral("Custom"));
    EXPECT_FALSE(customName()->isHidden());
    // Going back to Custom fills the custom field with the type chosen last.
    EXPECT_EQ(customName()->text(), QStringLiteral("PLCC"));

    // Typing keeps the type, even when the text names one.
    retype(customName(), QStringLiteral("PGA"));
    EXPECT_EQ(editing().name, QStringLiteral("14 pin PGA"));
    EXPECT_EQ(heading(), QStringLiteral("14 pin PGA"));
    EXPECT_EQ(form->packageType(), QStringLiteral("Custom"));
    QTest::keyClicks(customName(), QStringLiteral("LONGERTHANTEN"));
    // The field takes at most ten characters, so after PGA only the seven characters LONGERT of
    // the typed text are kept.
    EXPECT_EQ(customName()->text().size(), 10);

    // The name keeps the pin count's decimals, and an emptied pin field shows ? in place of the
    // count.
    retype(number("pinCount"), QStringLiteral("2.5"));
    EXPECT_EQ(editing().name, QStringLiteral("2.5 pin PGALONGERT"));
    retype(number("pinCount"), QString());
    EXPECT_EQ(heading(), QStringLiteral("? pin PGALONGERT"));
}

TEST_F(PackageFormTest, NumberFieldsWriteTypedNumbersAndFiguresFollow)
{
    open(samplePackage(QStringLiteral("40 pin DIP")));
    EXPECT_EQ(child<QLabel>("statsTotal")->text(), QStringLiteral("8 total"));
    EXPECT_EQ(child<QLabel>("scoreCost")->text(), QStringLiteral("2"));
    EXPECT_EQ(child<QLabel>("clockReadout")->text(), QStringLiteral("100 MHz"));

    retype(number("unit"), QStringLiteral("5000"));  // beyond the field's maximum: kept
    EXPECT_EQ(editing().unit, 5000);
    EXPECT_EQ(number("unit")->text(), QStringLiteral("5000"));
    // With unit 5000 the score rounds to 0. A zero unit gives no score, which shows as an em dash.
    EXPECT_EQ(child<QLabel>("scoreCost")->text(), QStringLiteral("0"));
    retype(number("unit"), QStringLiteral("0"));
    EXPECT_EQ(child<QLabel>("scoreCost")->text(), QStringLiteral("\u2014"));

    // An emptied field holds no number and counts as 0 in the figures.
    retype(number("perf"), QString());
    // The working copy holds NaN rather than 0, while the total counts perf as 0 and drops from 8
    // to 5.
    EXPECT_TRUE(std::isnan(editing().perf));
    EXPECT_EQ(child<QLabel>("statsTotal")->text(), QStringLiteral("5 total"));
    retype(number("maxClock"), QStringLiteral("150000"));
    EXPECT_EQ(editing().maxClock, 150000);
    // 150000 kHz is past 100000, so the GHz figure appears before the MHz one.
    EXPECT_EQ(child<QLabel>("clockReadout")->text(), QStringLiteral("0.15 GHz 150 MHz"));

    // Selects show labels but write keys: PGA Gold stores PGAGold, and Triple-core stores 4.
    choose("packageImage", QStringLiteral("PGA Gold"));
    EXPECT_EQ(editing().img, QStringLiteral("PGAGold"));
    choose("maxCore", QStringLiteral("Triple-core"));
    EXPECT_EQ(editing().maxCore, QStringLiteral("4"));
}

TEST_F(PackageFormTest, UnknownImageAndCoreValuesLeaveTheSelectsWithoutAChoice)
{
    PackageRecord package = samplePackage(QStringLiteral("40 pin DIP"));
    package.img = QStringLiteral("DIP99");
    package.maxCore = QStringLiteral("9");
    open(package);
    // Values with no matching option leave the selects at index -1 and the preview on its fallback
    // text. The save then writes the stored values back unchanged.
    EXPECT_EQ(select("packageImage")->currentIndex(), -1);
    EXPECT_EQ(select("maxCore")->currentIndex(), -1);
    EXPECT_EQ(child<QLabel>("packageImagePreview")->text(), QStringLiteral("Package"));
    confirm();
    ASSERT_EQ(saves->count(), 1);
    EXPECT_EQ(savedPackage().img, QStringLiteral("DIP99"));
    EXPECT_EQ(savedPackage().maxCore, QStringLiteral("9"));
}

TEST_F(PackageFormTest, ResearchToggleCreatesTheDefaultEntryAndKeepsWhatWasTyped)
{
    open(samplePackage(QStringLiteral("40 pin DIP")));
    EXPECT_TRUE(researched()->isChecked());
    EXPECT_FALSE(researchShown());

    // The box starts checked, with res not 0 and the group hidden. Clicking it sets res to 0,
    // creates the default entry for the type, and shows the group.
    QTest::mouseClick(researched(), Qt::LeftButton);
    ASSERT_TRUE(research().has_value());
    EXPECT_EQ(*research(), newResearchEntry(QStringLiteral("DIP"), QStringLiteral("DIP")));
    EXPECT_EQ(editing().res, 0);
    EXPECT_TRUE(researchShown());
    // These are the defaults newResearchEntry gives, as the fields show them.
    const std::pair<const char*, const char*> defaults[] = {{"researchCost", "5000"}, {"researchPoints", "100"},
                                                            {"researchXp", "100"},    {"researchYear", "1970"},
                                                            {"researchX", "0"},       {"researchY", "0"}};
    for (const auto& [name, shown] : defaults)
        EXPECT_EQ(number(name)->text(), QString::fromUtf8(shown)) << name;

    retype(number("researchCost"), QStringLiteral("7000"));
    // Turning research off again keeps the entry and its typed cost, so turning it back on shows
    // 7000.
    QTest::mouseClick(researched(), Qt::LeftButton);
    EXPECT_EQ(editing().res, 1);
    EXPECT_FALSE(researchShown());
    EXPECT_TRUE(research().has_value());  // kept, for the owner to drop on commit
    QTest::mouseClick(researched(), Qt::LeftButton);
    EXPECT_EQ(number("researchCost")->text(), QStringLiteral("7000"));
    EXPECT_EQ(research()->cost, 7000);

    // Saving unchanged moves X onto the grid, and hands the owner both records.
    confirm();
    ASSERT_EQ(saves->count(), 1);
    // X 0 lies before the grid's first column, 1, so the save moves it there and the field shows
    // the change.
    EXPECT_EQ(research()->x, 1);
    EXPECT_EQ(number("researchX")->text(), QStringLiteral("1"));
    EXPECT_EQ(savedPackage(), editing());
    EXPECT_EQ(savedResearch(), research());
}

TEST_F(PackageFormTest, ResearchToggleShowsAStoredEntryAndCreatesOneWhenItIsMissing)
{
    PackageRecord package = samplePackage(QStringLiteral("24 pin PLCC"));
    package.res = 0;
    // res 0 with a stored entry opens unchecked, with the entry shown. Off and on again restores
    // the entry unchanged.
    open(package, sampleResearch());
    EXPECT_FALSE(researched()->isChecked());
    EXPECT_TRUE(researchShown());
    EXPECT_EQ(number("researchYear")->text(), QStringLiteral("1985"));
    QTest::mouseClick(researched(), Qt::LeftButton);
    QTest::mouseClick(researched(), Qt::LeftButton);
    EXPECT_EQ(*research(), sampleResearch());

    // A package marked for research whose entry the file lacks.
    open(package);
    // With res 0 but no entry the group has nothing to show and stays hidden. The first click only
    // checks the box; the second creates a default entry whose category is the type, PLCC.
    EXPECT_FALSE(researched()->isChecked());
    EXPECT_FALSE(researchShown());
    QTest::mouseClick(researched(), Qt::LeftButton);
    EXPECT_FALSE(research().has_value());
    QTest::mouseClick(researched(), Qt::LeftButton);
    ASSERT_TRUE(research().has_value());
    EXPECT_EQ(research()->category, QStringLiteral("PLCC"));
    EXPECT_EQ(number("researchPoints")->text(), QStringLiteral("100"));

    // Saved without touching the research controls, it hands over the default entry, on the
    // grid like every other; the form itself shows no research the user did not ask for.
    open(package);
    confirm();
    ASSERT_EQ(saves->count(), 1);
    ResearchRecord made = newResearchEntry(QStringLiteral("PLCC"), QStringLiteral("PLCC"));
    // The default X of 0 is moved to 1, as on every save.
    made.x = 1;
    EXPECT_EQ(savedResearch(), std::optional(made));
    EXPECT_FALSE(research().has_value());
    EXPECT_FALSE(researchShown());
}

// The checks themselves are PackageCheck's; the form shows what they corrected, keeps every
// other field as typed, and reports the first fault or hands over the records.
TEST_F(PackageFormTest, SaveShowsTheChecksCorrectionsAndReportsItsFault)
{
    PackageRecord package = samplePackage(QStringLiteral("40 pin DIP"));
    package.res = 0;
    package.maxCore = QStringLiteral("-1");
    open(package, sampleResearch());
    // Each field below meets a different correction or check: an empty X, a clock below 200, a
    // negative time, a perf with a trailing zero, and pin count 0, which fails.
    retype(number("researchX"), QString());
    retype(number("maxClock"), QStringLiteral("150"));
    retype(number("time"), QStringLiteral("-3"));
    retype(number("perf"), QStringLiteral("4.50"));
    retype(number("pinCount"), QStringLiteral("0"));
    confirm();
    // Only the first fault is reported, once, and nothing is saved. The corrections are already
    // written into the fields, while perf keeps the text 4.50.
    EXPECT_EQ(form->notifText(), PIN_MESSAGE);
    EXPECT_EQ(messages->count(), 1);
    EXPECT_EQ(saves->count(), 0);
    const std::pair<const char*, const char*> shown[] = {
        {"researchX", "1"}, {"maxClock", "200"}, {"time", "0"}, {"perf", "4.50"}, {"pinCount", "0"}};
    for (const auto& [name, text] : shown)
        EXPECT_EQ(number(name)->text(), QString::fromUtf8(text)) << name;
    // The stored -1 core is corrected to Single-core.
    EXPECT_EQ(select("maxCore")->currentText(), QStringLiteral("Single-core"));

    // The owner must clear the message before another confirm can run.
    dismiss();
    retype(number("pinCount"), QStringLiteral("44"));
    retype(number("unit"), QString());
    retype(number("time"), QStringLiteral("-"));
    confirm();
    // Unit is empty as well, yet the message names only Design time, whose text "-" stays as
    // typed.
    EXPECT_EQ(form->notifText(), QStringLiteral("<strong>Design time</strong> must be a number."));
    EXPECT_EQ(number("time")->text(), QStringLiteral("-"));  // as typed

    dismiss();
    retype(number("unit"), QStringLiteral("7"));
    retype(number("time"), QStringLiteral("0"));
    confirm();
    ASSERT_EQ(saves->count(), 1);
    // The saved record has the recomposed name and every correction, with perf as the number 4.5.
    PackageRecord expected = package;
    expected.name = QStringLiteral("44 pin DIP");
    expected.maxClock = 200;
    expected.maxCore = QStringLiteral("0");
    expected.time = 0;
    expected.perf = 4.5;
    expected.unit = 7;
    EXPECT_EQ(savedPackage(), expected);
    EXPECT_EQ(savedResearch()->x, 1);
}

TEST_F(PackageFormTest, LaterStepsAreReportedOnceEarlierOnesPass)
{
    PackageRecord package = samplePackage(QStringLiteral("14 pin ABC"));
    package.res = 0;
    open(package, sampleResearch());
    retype(number("researchX"), QStringLiteral("200"));
    retype(number("pinCount"), QStringLiteral("0"));
    retype(customName(), QString());
    // There are three faults at once: X beyond 110, pin count 0 and a blank custom name. Each
    // confirm reports the next one in that order once the one before it is fixed.
    const QString steps[] = {X_MESSAGE, PIN_MESSAGE, BLANK_MESSAGE};
    const std::function<void()> fixes[] = {
        [this] { retype(number("researchX"), QStringLiteral("5")); },
        [this] { retype(number("pinCount"), QStringLiteral("14")); },
        [this] { retype(customName(), QStringLiteral("X")); },
    };
    for (int i = 0; i < 3; ++i) {
        confirm();
        EXPECT_EQ(form->notifText(), steps[i]);
        dismiss();
        fixes[i]();
    }
    confirm();
    EXPECT_EQ(saves->count(), 1);
    // The name follows the last fix, the custom part X.
    EXPECT_EQ(editing().name, QStringLiteral("14 pin X"));
}

TEST_F(PackageFormTest, NegativeCoreBecomesSingleCoreOnSave)
{
    PackageRecord package = samplePackage(QStringLiteral("40 pin DIP"));
    package.maxCore = QStringLiteral("-1");
    open(package);
    // -1 has no option, so the select starts with no choice.
    EXPECT_EQ(select("maxCore")->currentIndex(), -1);
    confirm();
    // Saving writes 0 back and selects Single-core.
    EXPECT_EQ(editing().maxCore, QStringLiteral("0"));
    EXPECT_EQ(select("maxCore")->currentText(), QStringLiteral("Single-core"));
}

TEST_F(PackageFormTest, NumbersAFileLeftOutAreRefusedByName)
{
    PackageRecord package = samplePackage(QStringLiteral("40 pin DIP"));
    package.stab = std::numeric_limits<double>::quiet_NaN();
    // A NaN field, like one a file left out, shows empty and is refused under its caption.
    open(package);
    EXPECT_EQ(number("stab")->text(), QString());
    confirm();
    EXPECT_EQ(form->notifText(), QStringLiteral("<strong>Stability</strong> must be a number."));
}

TEST_F(PackageFormTest, FrozenWhileAMessageShows)
{
    PackageRecord package = samplePackage(QStringLiteral("14 pin ABC"));
    package.res = 0;
    open(package, sampleResearch());
    // Pin count 1 fails the check, while perf holds text that the save must not rewrite.
    retype(number("pinCount"), QStringLiteral("1"));
    retype(number("perf"), QStringLiteral("4.50"));
    // The places are taken before the message so the frozen form can be checked for keeping its
    // layout.
    const QRect confirmPlace = child<QPushButton>("packageConfirm")->geometry();
    const QRect pinsPlace = number("pinCount")->parentWidget()->geometry();
    confirm();
    ASSERT_EQ(form->notifText(), PIN_MESSAGE);
    // processEvents lets the hiding and any relayout land before they are checked.
    QCoreApplication::processEvents();

    // Text and number fields are hidden and selects and buttons disabled, yet the confirm button
    // and the pin field's container keep their places.
    for (const char* name : {"pinCount", "perf", "researchX", "maxClock"})
        EXPECT_TRUE(number(name)->isHidden()) << name;
    EXPECT_TRUE(customName()->isHidden());
    EXPECT_TRUE(researched()->isHidden());
    for (const char* name : {"packageType", "packageImage", "maxCore"})
        EXPECT_FALSE(select(name)->isEnabled()) << name;
    EXPECT_FALSE(child<QPushButton>("packageConfirm")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("packageCancel")->isEnabled());
    EXPECT_EQ(child<QPushButton>("packageConfirm")->geometry(), confirmPlace);
    EXPECT_EQ(number("pinCount")->parentWidget()->geometry(), pinsPlace);

    form->save();  // a stray Enter changes nothing while frozen
    // No second message is emitted.
    EXPECT_EQ(messages->count(), 1);

    dismiss();
    // Clearing the message brings the controls back with their text as typed.
    EXPECT_FALSE(number("pinCount")->isHidden());
    EXPECT_FALSE(customName()->isHidden());
    EXPECT_FALSE(researched()->isHidden());
    EXPECT_TRUE(child<QPushButton>("packageConfirm")->isEnabled());
    EXPECT_EQ(number("perf")->text(), QStringLiteral("4.50"));
    EXPECT_EQ(number("pinCount")->text(), QStringLiteral("1"));

    // The owner's own messages freeze the form the same way.
    form->setNotifText(QStringLiteral("A package with the same name already exists in this mod."));
    // The count stays at 1: neither the dismiss nor the owner's message added to it.
    EXPECT_TRUE(number("perf")->isHidden());
    EXPECT_EQ(messages->count(), 1);
}

TEST_F(PackageFormTest, CancelOnlyAsksTheOwner)
{
    open(samplePackage(QStringLiteral("40 pin DIP")));
    QSignalSpy cancels(form.get(), &PackageForm::cancelRequested);
    QTest::mouseClick(child<QPushButton>("packageCancel"), Qt::LeftButton);
    // Cancelling emits cancelRequested and does not save.
    EXPECT_EQ(cancels.count(), 1);
    EXPECT_EQ(saves->count(), 0);
}

TEST_F(PackageFormTest, TabReachesEveryControlInOrderAndEnterPressesTheFocusedButton)
{
    PackageRecord package = samplePackage(QStringLiteral("14 pin ABC"));
    package.res = 0;
    open(package, sampleResearch());
    // Key clicks need an active window, so the test waits for activation first.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    select("packageType")->setFocus(Qt::TabFocusReason);
    QStringList visited;
    // Twenty-two steps cover the twenty-one controls plus one more Tab, which should wrap to the
    // first. The loop stops early if no widget has focus.
    for (int i = 0; i < 22 && QApplication::focusWidget(); ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // customPackageName and the research fields are reachable because the package is Custom and
    // res is 0 with an entry.
    const QStringList expected = {
        QStringLiteral("packageType"),    QStringLiteral("customPackageName"),
        QStringLiteral("pinCount"),       QStringLiteral("packageImage"),
        QStringLiteral("perf"),           QStringLiteral("stab"),
        QStringLiteral("build"),          QStringLiteral("cost"),
        QStringLiteral("time"),           QStringLiteral("unit"),
        QStringLiteral("researchCost"),   QStringLiteral("researchPoints"),
        QStringLiteral("researchXp"),     QStringLiteral("researchYear"),
        QStringLiteral("researchX"),      QStringLiteral("researchY"),
        QStringLiteral("researched"),     QStringLiteral("maxClock"),
        QStringLiteral("maxCore"),        QStringLiteral("packageCancel"),
        QStringLiteral("packageConfirm"), QStringLiteral("packageType"),
    };
    EXPECT_EQ(visited.join(u' ').toStdString(), expected.join(u' ').toStdString());

    QSignalSpy cancels(form.get(), &PackageForm::cancelRequested);
    child<QPushButton>("packageCancel")->setFocus(Qt::TabFocusReason);
    // Return on the focused Cancel button presses it, and Enter sent to Confirm saves.
    QTest::keyClick(child<QPushButton>("packageCancel"), Qt::Key_Return);
    EXPECT_EQ(cancels.count(), 1);
    QTest::keyClick(child<QPushButton>("packageConfirm"), Qt::Key_Enter);
    EXPECT_EQ(saves->count(), 1);
}

TEST_F(PackageFormTest, EscapeCancelsAsTheCancelButtonExceptUnderAMessage)
{
    open(samplePackage(QStringLiteral("40 pin DIP")));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QSignalSpy cancels(form.get(), &PackageForm::cancelRequested);
    // Escape from a number field, a select and the checkbox each cancel once.
    for (QWidget* from : {static_cast<QWidget*>(number("perf")), static_cast<QWidget*>(select("packageImage")),
                          static_cast<QWidget*>(researched())}) {
        from->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    EXPECT_EQ(cancels.count(), 3);

    // Frozen under a message: the message is the user's to confirm first.
    form->setNotifText(PIN_MESSAGE);
    // Under a message, Escape neither cancels nor saves.
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_EQ(cancels.count(), 3);
    EXPECT_EQ(saves->count(), 0);
}

// A notch of the wheel down over `widget`, passed on to each widget that holds it until one
// takes it, as the window system's wheel is.
void turnWheelOver(QWidget* widget)
{
    // The point starts at (5, 5) in the widget's own coordinates and is mapped into each parent's
    // coordinates as the event climbs.
    QPoint at(5, 5);
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        // An angle delta of -120 is one notch down, measured in eighths of a degree. Each widget
        // gets a fresh event, with its own position and acceptance.
        QWheelEvent wheel(at, w->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w, &wheel);
        // A window is the top of the chain, so the walk ends there even if nothing took the wheel.
        if (wheel.isAccepted() || w->isWindow())
            return;
        at = w->mapToParent(at);
    }
}

TEST_F(PackageFormTest, TheWheelNeverTurnsASelectAndScrollsTheForm)
{
    open(samplePackage(QStringLiteral("40 pin DIP")));
    form->resize(1100, 360);  // too low for the whole form: it scrolls
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* scroll = child<QScrollArea>("packageFormScroll")->verticalScrollBar();
    // The scroll bar must have a range, or the scroll checks below would prove nothing.
    ASSERT_GT(scroll->maximum(), 0);
    // In the select the form opens in, and in one the user is not in.
    select("packageType")->setFocus(Qt::TabFocusReason);
    // Only the first select has focus. Each select starts at the top and takes three notches, and
    // it must keep its choice while the form scrolls.
    for (const char* name : {"packageType", "packageImage", "maxCore"}) {
        scroll->setValue(0);
        const int before = select(name)->currentIndex();
        for (int notch = 0; notch < 3; ++notch)
            turnWheelOver(select(name));
        EXPECT_EQ(select(name)->currentIndex(), before) << name;
        EXPECT_GT(scroll->value(), 0) << name;
        // StrongFocus lacks the wheel flag of Qt::WheelFocus, so a wheel turn does not give a
        // select focus.
        EXPECT_EQ(select(name)->focusPolicy(), Qt::StrongFocus) << name;
    }
    // The heading would have changed had the type select turned.
    EXPECT_EQ(heading(), QStringLiteral("40 pin DIP"));
}

TEST_F(PackageFormTest, NumbersWithSpacesAreTakenAndOnesTooLargeRefused)
{
    open(samplePackage(QStringLiteral("40 pin DIP")));
    // The inner line edit is cleared directly, so the spaces reach the field as typed, one key at
    // a time.
    number("cost")->findChild<QLineEdit*>()->clear();
    number("cost")->setFocus();
    QTest::keyClicks(number("cost"), QStringLiteral(" 1200 "));
    // Leading and trailing spaces are ignored.
    EXPECT_EQ(editing().cost, 1200);
    // 1e400 is past the largest double. The save reports it by caption and keeps the text.
    retype(number("unit"), QStringLiteral("1e400"));
    confirm();
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().at(0).toString(), QStringLiteral("<strong>Unit cost</strong> is too large."));
    EXPECT_EQ(saves->count(), 0);
    EXPECT_EQ(number("unit")->text(), QStringLiteral("1e400"));  // the user's text stays to be corrected
}

TEST_F(PackageFormTest, ScreenReadersHearEachControlByItsCaption)
{
    PackageRecord package = samplePackage(QStringLiteral("14 pin ABC"));
    package.res = 0;
    open(package, sampleResearch());

    // Every control the keyboard reaches has a name.
    for (QWidget* control : form->findChildren<QWidget*>()) {
        // Only controls that Tab can reach, that are shown, and that do not hand focus to another
        // widget are checked.
        if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisible() || control->focusProxy())
            continue;
        if (qobject_cast<QLineEdit*>(control) && qobject_cast<QAbstractSpinBox*>(control->parentWidget()))
            continue;  // the text inside a number field, which is the field's
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(iface, nullptr);
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty()) << control->objectName().toStdString();
    }

    // Selects are named by their caption; their choice is their value.
    const struct {
        const char* select;
        QString name;
        QString value;
    } selects[] = {
        {"packageType", QStringLiteral("Package type"), QStringLiteral("Custom")},
        {"packageImage", QStringLiteral("Image"), QStringLiteral("DIP40")},
        {"maxCore", QStringLiteral("Supported core"), QStringLiteral("Single-core")},
    };
    // Selects report the ComboBox role, with their caption as name and their choice as value.
    for (const auto& s : selects) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(select(s.select));
        EXPECT_EQ(iface->role(), QAccessible::ComboBox);
        EXPECT_EQ(iface->text(QAccessible::Name), s.name);
        EXPECT_EQ(iface->text(QAccessible::Value), s.value);
    }
    choose("packageType", QStringLiteral("PGA"));
    // The name stays the caption after the choice changes.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(select("packageType"))->text(QAccessible::Name),
              QStringLiteral("Package type"));

    // The choice is also the select's text, and its option in the list says it is selected; the
    // options show only while the list is open. Pressing an option chooses it.
    QAccessibleInterface* image = QAccessible::queryAccessibleInterface(select("packageImage"));
    // The text interface gives the choice as the select's text.
    ASSERT_NE(image->textInterface(), nullptr);
    EXPECT_EQ(image->textInterface()->text(0, image->textInterface()->characterCount()), QStringLiteral("DIP40"));
    // The single child is the options list, with one item per entry. Only the current choice is
    // marked selected, and every item is invisible while the popup is closed.
    ASSERT_EQ(image->childCount(), 1);
    QAccessibleInterface* options = image->child(0);
    EXPECT_EQ(options->role(), QAccessible::List);
    EXPECT_EQ(options->parent(), image);
    ASSERT_EQ(options->childCount(), select("packageImage")->count());
    QStringList selected;
    for (int i = 0; i < options->childCount(); ++i) {
        QAccessibleInterface* option = options->child(i);
        EXPECT_EQ(option->role(), QAccessible::ListItem);
        EXPECT_EQ(option->text(QAccessible::Name), select("packageImage")->itemText(i));
        EXPECT_EQ(options->indexOfChild(option), i);
        EXPECT_TRUE(option->state().invisible) << "closed, yet showing: " << i;
        if (option->state().selected)
            selected << option->text(QAccessible::Name);
    }
    EXPECT_EQ(selected, QStringList{QStringLiteral("DIP40")});
    QAccessibleInterface* other = options->child(select("packageImage")->findText(QStringLiteral("PLCC24")));
    // Pressing an option through its action chooses it, as a screen reader would.
    other->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(select("packageImage")->currentText(), QStringLiteral("PLCC24"));
    EXPECT_TRUE(other->state().selected);
    EXPECT_EQ(image->textInterface()->text(0, -1), QStringLiteral("PLCC24"));
    select("packageImage")->showPopup();
    // The popup's view may not show at once, so it is awaited for up to 2000 ms before the option
    // is expected to count as shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return select("packageImage")->view()->isVisible(); }, 2000));
    EXPECT_FALSE(other->state().invisible);
    select("packageImage")->hidePopup();

    // Number fields tell their number; the tooltips are their descriptions.
    QAccessibleInterface* clock = QAccessible::queryAccessibleInterface(number("maxClock"));
    // Number fields are named by their caption and give their tooltip as description. The current
    // value, 100000, is the sample's maxClock.
    EXPECT_EQ(clock->text(QAccessible::Name), QStringLiteral("Max clock"));
    EXPECT_EQ(clock->text(QAccessible::Description), QStringLiteral("Highest supported clock speed in kHz"));
    ASSERT_NE(clock->valueInterface(), nullptr);
    EXPECT_EQ(clock->valueInterface()->currentValue().toDouble(), 100000);
    QAccessibleInterface* x = QAccessible::queryAccessibleInterface(number("researchX"));
    EXPECT_EQ(x->text(QAccessible::Name), QStringLiteral("X position"));
    // The X field's description is the tooltip set on its container, the parent widget.
    EXPECT_EQ(x->text(QAccessible::Description), tooltipText(number("researchX")->parentWidget()));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(select("packageImage"))->text(QAccessible::Description),
              QStringLiteral("The appearance of any CPU using this package"));
}

TEST_F(PackageFormTest, PositionTooltipsSpellOutTheLimits)
{
    open(samplePackage(QStringLiteral("40 pin DIP")));
    // Tooltips sit on the fields' containers. Their lines are split by newlines and end with the
    // allowed range: 1-110 for X and 0-19 for Y.
    EXPECT_EQ(tooltipText(number("researchX")->parentWidget()),
              QStringLiteral("Horizontal R&D Position\n1 = width of one research box plus margin\n(1-110)"));
    EXPECT_EQ(tooltipText(number("researchY")->parentWidget()),
              QStringLiteral("Vertical R&D Position\n1 = height of one research box plus margin\n"
                             "(0-19, 0 = default row based on package type)"));
}

}  // namespace
}  // namespace vlt
