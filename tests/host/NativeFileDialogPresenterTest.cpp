// The real dialogs, driven as a user would: they must come up as asked and answer once.

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

#include "NativeFileDialogPresenter.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

// Spins the event loop for up to five seconds until a visible top-level file dialog exists and
// answers it, or null on timeout; qWaitFor's own result is dropped because every caller asserts on
// the pointer instead.
QFileDialog* openDialog()
{
    QFileDialog* found = nullptr;
    std::ignore = QTest::qWaitFor(
        [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(widget);
                // Only a visible dialog counts, so one that was already answered and hidden is not
                // taken for the next.
                if (dialog != nullptr && dialog->isVisible())
                    found = dialog;
            }
            return found != nullptr;
        },
        5000);
    return found;
}

TEST(NativeFileDialogPresenter, ShowsTheRequestedDialogAndAnswersOnceWithTheChoiceOrNothing)
{
    QTemporaryDir folder;
    QWidget window;
    window.show();
    NativeFileDialogPresenter presenter;

    QList<std::optional<QString>> answers;
    const auto record = [&](std::optional<QString> chosen) { answers.append(std::move(chosen)); };

    presenter.present({FileDialogKind::Save, QStringLiteral("Save Chips 1.2"), {u"Mod file (*.vltmod)"_s}, &window, {}},
                      record);
    QFileDialog* save = openDialog();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->windowTitle(), u"Save Chips 1.2"_s);
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save->nameFilters(), QStringList{u"Mod file (*.vltmod)"_s});
    EXPECT_TRUE(save->isModal());
    EXPECT_EQ(save->parentWidget(), &window);
    save->selectFile(folder.filePath(u"chips.vltmod"_s));
    static_cast<QDialog*>(save)->accept();  // what the dialog's own button does
    // The answer may arrive only once events are processed, so the test waits for it before
    // bringing up the next dialog.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.isEmpty(); }, 5000));

    presenter.present({FileDialogKind::Open, {}, {u"Mod file (*.vltmod)"_s}, &window, {}}, record);
    QFileDialog* open = openDialog();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
    open->reject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == 2; }, 5000));

    // A dialog whose window goes away under it counts as cancelled.
    {
        // Leaving this block destroys the dialog's parent while the dialog is still open; the 50
        // ms wait after it gives that cancellation time to reach record.
        QWidget doomed;
        doomed.show();
        presenter.present({FileDialogKind::Open, {}, {}, &doomed, {}}, record);
        ASSERT_NE(openDialog(), nullptr);
    }
    QTest::qWait(50);

    // Exactly three answers, in order: the chosen path, nothing for the rejected dialog and
    // nothing for the vanished window; any dialog that answered twice would make the list longer.
    EXPECT_EQ(answers, (QList<std::optional<QString>>{folder.filePath(u"chips.vltmod"_s), std::nullopt, std::nullopt}));
}

}  // namespace
}  // namespace vlt
