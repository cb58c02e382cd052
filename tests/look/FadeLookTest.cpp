// The buttons of the screens with the program's theme: under the pointer each changes over the
// theme's fade time, as a button of the theme does, and shows half the way halfway through.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVariantAnimation>
#include <functional>
#include <optional>

#include "AnimationsRunning.h"
#include "ButtonFade.h"
#include "ColourChecks.h"
#include "EditorScreen.h"
#include "FakeHostOperations.h"
#include "HomeScreen.h"
#include "InstalledTheme.h"
#include "ModStore.h"
#include "PackageCellGeometry.h"
#include "PackageTable.h"
#include "PackageTableView.h"
#include "RecordDefaults.h"
#include "RecordingNavigator.h"
#include "RemovalNotice.h"
#include "ThemeMetrics.h"

namespace vlt {
namespace {

using namespace Qt::Literals::StringLiterals;

class FadeLookTest : public ::testing::Test {
protected:
    void SetUp() override { test::installedTheme(); }

    void show(QWidget* screen)
    {
        screen->resize(1280, 720);
        screen->show();
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
        waitStill(screen);
    }

    static void waitStill(QWidget* window)
    {
        ASSERT_TRUE(QTest::qWaitFor([window] { return !animationsRunning(window); }, 5000));
    }

    // The pointer goes from `away` to `onto` (points of `window`); `fadeOf` finds the fade that
    // starts. Over `area` (in `window`), the picture halfway through the fade is half the way
    // from the one before to the one after, where the two differ most.
    static void expectHalfwayThroughAFade(QWidget* window, const QRect& area, QPoint away, QWidget* target, QPoint onto,
                                          const std::function<QVariantAnimation*()>& fadeOf,
                                          std::optional<QPoint> probe = std::nullopt)
    {
        QTest::mouseMove(window, away);
        waitStill(window);
        const QImage before = window->grab(area).toImage();
        QTest::mouseMove(target, onto);
        QVariantAnimation* fade = fadeOf();
        ASSERT_NE(fade, nullptr) << "no fade under the pointer";
        ASSERT_EQ(fade->state(), QAbstractAnimation::Running);
        EXPECT_EQ(fade->duration(), FADE_MS);
        fade->setDuration(1000000);  // still halfway while the test looks
        fade->setCurrentTime(fade->duration() / 2);
        const QImage halfway = window->grab(area).toImage();
        fade->setCurrentTime(fade->duration());
        waitStill(window);
        const QImage after = window->grab(area).toImage();

        QPoint most;
        int difference = 0;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                const QColor a = before.pixelColor(x, y);
                const QColor b = after.pixelColor(x, y);
                const int d =
                    std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
                if (d > difference) {
                    difference = d;
                    most = QPoint(x, y);
                }
            }
        }
        if (probe)
            most = *probe;  // in the fill, away from the text and the corners
        ASSERT_GT(difference, 60) << "the look under the pointer is the look at rest";
        const QColor from = before.pixelColor(most);
        const QColor to = after.pixelColor(most);
        const QColor half((from.red() + to.red()) / 2, (from.green() + to.green()) / 2, (from.blue() + to.blue()) / 2);
        EXPECT_TRUE(test::near(halfway.pixelColor(most), half, 8))
            << "from " << from.name().toStdString() << " to " << to.name().toStdString();
    }

    static QRect inWindow(const QWidget* widget, const QWidget* window)
    {
        return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    }

    ModStore store;
    test::FakeHostOperations host;
    test::RecordingNavigator navigator;
    ScreenContext context{store, host, navigator, test::installedTheme()};
};

TEST_F(FadeLookTest, TheHomeMenuButtonsFade)
{
    HomeScreen home(context, HomeLinks());
    show(&home);
    // The keyboard's focus lights a menu button as the pointer does: none has it here.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    auto* button = home.findChild<QPushButton*>(u"homeNewModButton"_s);
    ASSERT_NE(button, nullptr);
    expectHalfwayThroughAFade(
        &home, inWindow(button, &home), QPoint(2, 2), button, QPoint(8, button->height() / 2),
        [button] { return button->findChild<ButtonFade*>(); }, QPoint(4, button->height() / 2));
}

class EditorFadeLookTest : public FadeLookTest {
protected:
    void SetUp() override
    {
        FadeLookTest::SetUp();
        ModDocument mod;
        mod.meta = {u"Ann"_s, u"Chips"_s, u"1.0"_s, u"0.2.12"_s, u"1.0.0"_s};
        for (const QString& name : {u"14 pin DIP"_s, u"20 pin DIP"_s, u"24 pin DIP"_s}) {
            PackageRecord package = newPackage();
            package.name = name;
            mod.packages.append(package);
        }
        store.set(std::move(mod));
        editor = std::make_unique<EditorScreen>(context);
        show(editor.get());
    }

    std::unique_ptr<EditorScreen> editor;
};

TEST_F(EditorFadeLookTest, TheAddRowFades)
{
    QPushButton* add = editor->table()->view()->addButton();
    expectHalfwayThroughAFade(
        editor.get(), inWindow(add, editor.get()), QPoint(2, 2), add, QPoint(add->width() / 2 - 40, add->height() / 2),
        [add] { return add->findChild<ButtonFade*>(); }, QPoint(8, add->height() / 2));
}

TEST_F(EditorFadeLookTest, TheTrashIconFades)
{
    PackageTableView* view = editor->table()->view();
    const QModelIndex bin = view->model()->index(0, view->model()->columnCount() - 1);
    const QRect cell = view->visualRect(bin);
    // From elsewhere on the same row, which stays lit as the row under the pointer.
    const QPoint onRow = view->viewport()->mapTo(editor.get(), view->visualRect(bin.siblingAtColumn(2)).center());
    const QRect area(view->viewport()->mapTo(editor.get(), cell.topLeft()), cell.size());
    expectHalfwayThroughAFade(editor.get(), area, onRow, view->viewport(), removeButtonRect(cell).center(),
                              [view] { return view->findChild<QVariantAnimation*>(u"removeButtonFade"_s); });
}

TEST_F(EditorFadeLookTest, TheRemovalNoticesUndoFades)
{
    editor->controller().removePackage(2);
    waitStill(editor.get());
    QPushButton* undo = editor->removalNotice()->undoButton();
    ASSERT_TRUE(undo->isVisible());
    expectHalfwayThroughAFade(
        editor.get(), inWindow(undo, editor.get()), QPoint(2, 2), undo, QPoint(4, 4),
        [undo] { return undo->findChild<ButtonFade*>(); }, QPoint(3, undo->height() / 2));
}

}  // namespace
}  // namespace vlt
