/*
 * Drives a whole AppSession on the running QApplication: its first shown frame, its window icon,
 * and the save dialog that Ctrl+S opens in the editor. visibleFileDialog polls the top-level
 * widgets for up to five seconds until a visible file dialog turns up.
 */
#include "AppSession.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <tuple>

#include "HomeFooter.h"
#include "RecordDefaults.h"
#include "Routes.h"
#include "ScreenFrame.h"
#include "SystemTitle.h"

namespace vlt {
namespace {

TEST(AppSession, TheFirstFrameShowsTheFooterWithTheVersionLaidOut)
{
    // The cast assumes the test program made a QApplication; AppSession takes it by reference.
    AppSession session(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    session.show();
    // Nothing more has run: this is what the first paint draws.
    auto* footer = session.window().findChild<HomeFooter*>();
    ASSERT_NE(footer, nullptr);
    QPushButton* credits = footer->creditsLink();
    EXPECT_TRUE(credits->text().startsWith(QStringLiteral("v1.0.0 ")));
    // The button is at least as wide as its text needs and lies inside the footer, so the version
    // is not clipped.
    EXPECT_GE(credits->width(), credits->sizeHint().width());
    EXPECT_TRUE(footer->rect().contains(credits->geometry()));
}

TEST(AppSession, TheWindowCarriesTheProgramsIcon)
{
    AppSession session(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    const QImage icon = session.window().windowIcon().pixmap(32, 32).toImage();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(32, 32));
}

QFileDialog* visibleFileDialog()
{
    QFileDialog* found = nullptr;
    // The wait's own result is dropped; a null return tells the caller no dialog showed within
    // five seconds.
    std::ignore = QTest::qWaitFor(
        [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog != nullptr && dialog->isVisible())
                    found = dialog;
            }
            return found != nullptr;
        },
        5000);
    return found;
}

// A mod's name may run to millions of characters; the title the window system gets for the
// save dialog stays within what it takes, and the mod keeps its name whole.
TEST(AppSession, SavingAModOfAHugeNameShowsTheSaveDialogUnderAShortTitle)
{
    // Twenty million units, far past LONGEST_SYSTEM_TITLE.
    constexpr qsizetype NAME_LENGTH = 20'000'000;
    AppSession session(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    session.show();
    auto* frame = session.window().findChild<ScreenFrame*>();
    ASSERT_NE(frame, nullptr);
    frame->store().set(newModDocument(QString(NAME_LENGTH, u'W'), QStringLiteral("Ann"), QStringLiteral("1.0"),
                                      QStringLiteral("1.0.0")));
    frame->navigateTo(EDITOR_ROUTE);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->currentRoute() == EDITOR_ROUTE; }, 5000));
    session.window().activateWindow();
    // The shortcut is sent to the window, so it must be active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&session.window()));

    QTest::keyClick(&session.window(), Qt::Key_S, Qt::ControlModifier);
    QFileDialog* dialog = visibleFileDialog();
    ASSERT_NE(dialog, nullptr);

    const QString title = dialog->windowTitle();
    ASSERT_EQ(title.size(), LONGEST_SYSTEM_TITLE);
    // "Save " is five units, then LONGEST-6 Ws and the ellipsis: LONGEST in all.
    EXPECT_EQ(title, QStringLiteral("Save ") + QString(LONGEST_SYSTEM_TITLE - 6, u'W') + u'\u2026');
    EXPECT_EQ(frame->store().document()->meta.name.size(), NAME_LENGTH);
    dialog->reject();
}

}  // namespace
}  // namespace vlt
