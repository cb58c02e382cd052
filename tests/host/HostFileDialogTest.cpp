// The file dialogs as the program shows them where the platform has none of its own: a save
// completes a bare name with the mod file's extension, and no dialog ever opens a file to tell
// its type or icon.

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "NativeFileDialogPresenter.h"
#include "QStringPrinter.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

QFileDialog* shownDialog()
{
    QFileDialog* found = nullptr;
    std::ignore = QTest::qWaitFor(
        [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(widget);
                if (dialog != nullptr && dialog->isVisible())
                    found = dialog;
            }
            return found != nullptr;
        },
        5000);
    return found;
}

// Answers the next question the dialog asks with `button` and keeps its text.
class QuestionAnswerer : public QObject {
public:
    explicit QuestionAnswerer(QMessageBox::StandardButton button) : button_(button)
    {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->button(button_))
                return;
            asked.append(box->text());
            box->button(button_)->click();
        });
        timer->start(20);
    }
    QStringList asked;

private:
    QMessageBox::StandardButton button_;
};

class HostFileDialogTest : public ::testing::Test {
protected:
    HostFileDialogTest() { window.show(); }

    // Shows a save dialog in the test's folder, types `name` and presses Enter.
    QFileDialog* typeIntoSaveDialog(const QString& name, const QStringList& filters = {u"Mod file (*.vltmod)"_s})
    {
        presenter.present({FileDialogKind::Save, u"Save Chips 1.2"_s, filters, &window, {}},
                          [this](std::optional<QString> chosen) { answers.append(std::move(chosen)); });
        QFileDialog* dialog = shownDialog();
        if (!dialog)
            return nullptr;
        dialog->setDirectory(folder.path());
        auto* field = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
        if (!field)
            return nullptr;
        field->setFocus();
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
        return dialog;
    }

    QTemporaryDir folder;
    QWidget window;
    NativeFileDialogPresenter presenter;
    QList<std::optional<QString>> answers;
};

TEST_F(HostFileDialogTest, ASaveTypedWithoutTheModFileExtensionGetsIt)
{
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {
        {"chippack", "chippack.vltmod"},
        {"Chips 1.2", "Chips 1.2.vltmod"},  // a dot in the name is not the extension
        {"kept.vltmod", "kept.vltmod"},
        {"LOUD.VLTMOD", "LOUD.VLTMOD"},
    };
    for (const auto& [typed, saved] : cases) {
        answers.clear();
        ASSERT_NE(typeIntoSaveDialog(QString::fromUtf8(typed)), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.isEmpty(); }, 5000)) << typed;
        EXPECT_EQ(answers, (QList<std::optional<QString>>{folder.filePath(QString::fromUtf8(saved))})) << typed;
    }
}

TEST_F(HostFileDialogTest, ReplacingTheCompletedNameIsAskedFirst)
{
    QFile existing(folder.filePath(u"chips.vltmod"_s));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    {
        QuestionAnswerer keep(QMessageBox::No);
        QFileDialog* dialog = typeIntoSaveDialog(u"chips"_s);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !keep.asked.isEmpty(); }, 5000));
        EXPECT_TRUE(keep.asked.front().contains(u"chips.vltmod"_s)) << keep.asked.front().toStdString();
        QTest::qWait(50);
        EXPECT_TRUE(answers.isEmpty());
        EXPECT_TRUE(dialog->isVisible());
        dialog->reject();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.isEmpty(); }, 5000));
    }
    answers.clear();
    QuestionAnswerer replace(QMessageBox::Yes);
    ASSERT_NE(typeIntoSaveDialog(u"chips"_s), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.isEmpty(); }, 5000));
    EXPECT_EQ(answers, (QList<std::optional<QString>>{folder.filePath(u"chips.vltmod"_s)}));
    EXPECT_EQ(replace.asked.size(), 1);
}

// Records every file of a folder that is opened, by anyone in this process or another.
class OpenedFiles {
public:
    explicit OpenedFiles(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (fd_ >= 0)
            inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS);
    }
    ~OpenedFiles()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool watching() const { return fd_ >= 0; }

    // The names opened or read since the last call.
    QStringList take()
    {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0)
                    names.append(QFile::decodeName(event->name));
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
        }
        names.removeDuplicates();
        return names;
    }

private:
    int fd_;
};

TEST_F(HostFileDialogTest, NeverOpensAFileToTellItsTypeOrIcon)
{
    // Names that say nothing of their contents: a reader of types opens such files, and in
    // /proc (kmsg) or on a stalled mount the read never ends.
    const QStringList names = {u"kmsg"_s, u"notes"_s, u"data.zz9"_s};
    for (const QString& name : names) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4 some text\n");
    }
    OpenedFiles opened(folder.path());
    ASSERT_TRUE(opened.watching());

    for (const FileDialogKind kind : {FileDialogKind::Save, FileDialogKind::Open}) {
        presenter.present({kind, {}, {}, &window, {}},
                          [this](std::optional<QString> chosen) { answers.append(chosen); });
        QFileDialog* dialog = shownDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->setViewMode(QFileDialog::Detail);
        dialog->setDirectory(folder.path());
        // Typing a path completes it on the UI thread as each letter comes.
        auto* field = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
        ASSERT_NE(field, nullptr);
        field->setFocus();
        QTest::keyClicks(field, folder.filePath(u"kms"_s));
        // The listing's worker has told every file's type.
        auto* model = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                for (const QString& name : names) {
                    if (model->type(model->index(folder.filePath(name))).isEmpty())
                        return false;
                }
                return true;
            },
            5000));
        EXPECT_EQ(model->type(model->index(folder.filePath(u"data.zz9"_s))), u"zz9 File"_s);
        EXPECT_EQ(opened.take(), QStringList()) << (kind == FileDialogKind::Save ? "save" : "open");
        dialog->reject();
    }
}

}  // namespace
}  // namespace vlt
