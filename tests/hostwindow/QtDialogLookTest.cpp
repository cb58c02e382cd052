// The program's look is its screens' own: the file dialogs and the About box that Qt draws keep
// Qt's look, while the screens keep theirs.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QGraphicsEffect>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "AppSession.h"
#include "FocusRing.h"
#include "Palette.h"
#include "ScreenFrame.h"

namespace vlt {
namespace {

using namespace Qt::Literals::StringLiterals;

bool drawnByStyleSheet(const QWidget* widget)
{
    return widget->style()->inherits("QStyleSheetStyle");
}

// Every way the theme could reach into a window that Qt draws.
void expectQtsOwnLook(QWidget* dialog)
{
    SCOPED_TRACE(dialog->metaObject()->className());
    QList<QWidget*> widgets = dialog->findChildren<QWidget*>();
    widgets.prepend(dialog);
    for (QWidget* widget : widgets) {
        const QString name = QString::fromUtf8(widget->metaObject()->className()) + u' ' + widget->objectName();
        EXPECT_FALSE(drawnByStyleSheet(widget)) << name.toStdString();
        EXPECT_EQ(widget->graphicsEffect(), nullptr) << name.toStdString();
        EXPECT_NE(widget->cursor().shape(), Qt::PointingHandCursor) << name.toStdString();
    }
    // A focused field gets no glow.
    if (auto* field = dialog->findChild<QLineEdit*>()) {
        field->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(dialog->findChildren<FocusRing*>().isEmpty());
    EXPECT_NE(dialog->palette().color(QPalette::Disabled, QPalette::ButtonText),
              dialog->palette().color(QPalette::Active, QPalette::ButtonText));
    const QImage picture = dialog->grab().toImage();
    EXPECT_NE(picture.pixelColor(picture.width() - 3, picture.height() - 3), palette::SECONDARY);
}

TEST(QtDialogLook, FileDialogsAndTheAboutBoxKeepQtsLookWhileTheScreensKeepTheirs)
{
    AppSession session(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    session.show();
    MainWindow& window = session.window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The screens keep the theme.
    auto* frame = qobject_cast<ScreenFrame*>(window.content());
    ASSERT_NE(frame, nullptr);
    auto* load = frame->currentScreen()->findChild<QPushButton*>(u"homeLoadButton"_s);
    ASSERT_NE(load, nullptr);
    EXPECT_TRUE(drawnByStyleSheet(load));
    EXPECT_EQ(frame->grab().toImage().pixelColor(5, 5), palette::SECONDARY);
    EXPECT_EQ(load->palette().color(QPalette::Text), palette::DARKER);
    // The menus show which items are off: greyed, as Qt draws them.
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>()) {
        const QPalette colours = menu->palette();
        EXPECT_NE(colours.color(QPalette::Disabled, QPalette::Text), colours.color(QPalette::Active, QPalette::Text));
        EXPECT_FALSE(drawnByStyleSheet(menu));
    }

    // The dialogs the host shows for saving and loading.
    for (const bool save : {true, false}) {
        const FileDialogOptions options{{modFileFilter()}, save ? u"Save Chips 1.2"_s : QString(), {}};
        if (save)
            session.host().saveFileDialog(options);
        else
            session.host().openFileDialog(options);
        QFileDialog* dialog = nullptr;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return (dialog = window.findChild<QFileDialog*>()) && dialog->isVisible(); }, 5000));
        expectQtsOwnLook(dialog);
        // Enter is the dialog's own: it does not press the focused tool button as in the screens.
        if (auto* detail = dialog->findChild<QToolButton*>(u"detailModeButton"_s)) {
            dialog->setViewMode(QFileDialog::List);
            detail->setFocus(Qt::TabFocusReason);
            QTest::keyClick(detail, Qt::Key_Return);
            EXPECT_EQ(dialog->viewMode(), QFileDialog::List);
        }
        dialog->reject();
        QTest::qWait(20);
    }

    // The About box, looked at while it is shown.
    QAction* about = nullptr;
    for (QAction* action : window.menuBar()->findChildren<QAction*>()) {
        if (action->text().startsWith(u"About"_s))
            about = action;
    }
    ASSERT_NE(about, nullptr);
    bool seen = false;
    QTimer looker;
    QObject::connect(&looker, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        looker.stop();
        seen = true;
        expectQtsOwnLook(box);
        box->close();
    });
    looker.start(20);
    about->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen; }, 5000));
}

}  // namespace
}  // namespace vlt
