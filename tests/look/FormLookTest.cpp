// The package and settings forms with the program's theme: at the smallest window every
// caption and value reads whole, and every control shows the keyboard's focus.

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "ColourChecks.h"
#include "FocusRing.h"
#include "InstalledTheme.h"
#include "ModSettingsForm.h"
#include "NumberField.h"
#include "PackageForm.h"
#include "Palette.h"
#include "RecordDefaults.h"
#include "SampleRecords.h"

namespace vlt {
namespace {

PackageRecord researchingPackage()
{
    // The clock is then raised to twelve nines, one digit short of the 1000000000000 the clock
    // field's width is checked against further down.
    PackageRecord package = test::packageWith(newPackage(), QStringLiteral("68 pin MYCHIP"), QStringLiteral("PGAGold"),
                                              {250000, 120, 12.5, 3.25, 2.5, 1.75, 0});
    package.maxClock = 999999999999;
    return package;
}

ResearchRecord entry()
{
    // The entry's values include 100000, the widest value the research fields are checked against
    // at the smallest window.
    return test::researchWith(newResearchEntry(QStringLiteral("Custom"), QStringLiteral("MYCHIP")),
                              {5000, 100000, 400, 1989}, 24.5, 3);
}

// What a line of text needs to show whole in a widget's font.
int textWidth(const QWidget* widget, const QString& text)
{
    // horizontalAdvance measures in the widget's own font, so the width expected follows the
    // theme's font for that widget.
    return widget->fontMetrics().horizontalAdvance(text);
}

class FormLookTest : public ::testing::Test {
protected:
    void SetUp() override { test::installedTheme(); }

    // Sets the form alone in window_ with no margins, so the form gets the whole size given; the
    // later setFocus calls rely on the window being active.
    void show(QWidget* form, QSize size)
    {
        // Call this once per test: window_ would not take a second layout.
        auto* layout = new QVBoxLayout(&window_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(form);
        window_.resize(size);
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    // Owns the form through the layout and is destroyed with the fixture, which frees the form.
    QWidget window_;
};

TEST_F(FormLookTest, AtTheSmallestWindowResearchCaptionsValuesAndMaxClockShowWhole)
{
    PackageRecord package = researchingPackage();
    std::optional<ResearchRecord> research = entry();
    auto* form = new PackageForm(package, research, test::installedTheme());
    // 600 by 400 is the smallest window these checks cover.
    show(form, QSize(600, 400));

    auto* researchBox = form->findChild<QGroupBox*>(QStringLiteral("researchFieldset"));
    ASSERT_TRUE(researchBox->isVisible());
    // Empty labels are skipped; each other caption needs at least its text's width inside its
    // margins.
    for (QLabel* caption : researchBox->findChildren<QLabel*>()) {
        if (caption->text().isEmpty())
            continue;
        EXPECT_GE(caption->contentsRect().width(), textWidth(caption, caption->text()))
            << caption->text().toStdString();
    }
    for (NumberField* field : researchBox->findChildren<NumberField*>()) {
        // The widest value a research field takes reads whole beside the step arrows.
        const QLineEdit* text = field->findChild<QLineEdit*>();
        // The inner line edit is measured, not the whole field, since the step arrows take part of
        // the field's width.
        EXPECT_GE(text->width(), textWidth(text, QStringLiteral("100000"))) << field->objectName().toStdString();
    }
    auto* clock = form->findChild<NumberField*>(QStringLiteral("maxClock"));
    EXPECT_EQ(clock->text(), QStringLiteral("999999999999"));
    // Room for thirteen digits, one more than the twelve shown.
    EXPECT_GE(clock->findChild<QLineEdit*>()->width(), textWidth(clock, QStringLiteral("1000000000000")));
    auto* readout = form->findChild<QLabel*>(QStringLiteral("clockReadout"));
    EXPECT_GE(readout->width(), textWidth(readout, readout->text()));
    auto* core = form->findChild<QComboBox*>(QStringLiteral("maxCore"));
    // The combo box must not be squeezed below the least size it asks for.
    EXPECT_GE(core->width(), core->minimumSizeHint().width());

    // At the default size all three columns stand side by side.
    window_.resize(1280, 720);
    // Lets the layout settle after the resize before positions are read.
    QCoreApplication::processEvents();
    const auto* stats = form->findChild<QGroupBox*>(QStringLiteral("statsFieldset"));
    // An equal top with research to the right of stats means the two share a row.
    EXPECT_EQ(researchBox->mapTo(form, QPoint()).y(), stats->mapTo(form, QPoint()).y());
    EXPECT_GT(researchBox->mapTo(form, QPoint()).x(), stats->mapTo(form, QPoint()).x());
}

TEST_F(FormLookTest, EveryFieldsGlowHasRoomAroundIt)
{
    PackageRecord package = researchingPackage();
    package.name = QStringLiteral("14 pin ABC");
    std::optional<ResearchRecord> research = entry();
    auto* form = new PackageForm(package, research, test::installedTheme());
    show(form, QSize(1280, 900));

    for (QWidget* field : form->findChildren<QWidget*>()) {
        // A line edit inside a spin box is that spin box's editor, so only the spin box counts and
        // each field is checked once.
        const bool glows = qobject_cast<QAbstractSpinBox*>(field) || qobject_cast<QComboBox*>(field) ||
                           (qobject_cast<QLineEdit*>(field) && !qobject_cast<QAbstractSpinBox*>(field->parentWidget()));
        if (!glows || !field->isVisible())
            continue;
        // The tab reason makes the ring for the keyboard's focus the one shown.
        field->setFocus(Qt::TabFocusReason);
        FocusRing* ring = FocusRing::of(field);
        ASSERT_NE(ring, nullptr) << field->objectName().toStdString();
        // Drawn whole: the ring lies inside what holds it, which would cut it off.
        EXPECT_TRUE(ring->parentWidget()->rect().contains(ring->geometry())) << field->objectName().toStdString();
    }
}

TEST_F(FormLookTest, SetToShowsTheKeyboardsFocusAsThePointer)
{
    ModMeta meta;
    meta.name = QStringLiteral("Tiny Chips");
    meta.author = QStringLiteral("Ann");
    meta.version = QStringLiteral("1.0");
    meta.gameVersion = QStringLiteral("0.2.11");
    auto* form = new ModSettingsForm(meta, test::installedTheme());
    show(form, QSize(1280, 720));
    auto* setTo = form->findChild<QPushButton*>(QStringLiteral("settingsSetVersion"));
    // Each call grabs the window anew, so the colour read is what is painted at that moment.
    const auto pixel = [&](QPoint at) { return window_.grab().toImage().pixelColor(setTo->mapTo(&window_, at)); };
    // Six pixels in from the button's right edge, at half its height.
    const QPoint inside(setTo->width() - 6, setTo->height() / 2);
    // Twelve pixels left of the button is plain panel, the colour the button's tints are laid
    // over.
    const QColor panel = pixel(QPoint(-12, setTo->height() / 2));
    // At rest the button shows WHITE_50 laid over the panel.
    EXPECT_TRUE(test::near(pixel(inside), test::over(palette::WHITE_50, panel)));
    // Lit as under the pointer once the fade is over.
    setTo->setFocus(Qt::TabFocusReason);
    // Waits up to 2000 ms, since the colour fades rather than changing at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return test::near(pixel(inside), test::over(palette::WHITE_75, panel)); }, 2000));
}

}  // namespace
}  // namespace vlt
