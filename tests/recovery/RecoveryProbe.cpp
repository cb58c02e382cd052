// The whole program, as AppSession assembles it, driven along the document's path for the tests
// that end it in different ways. Its data folder is the one XDG_DATA_HOME names. What it does
// depends on the first argument; what it reports goes to standard output, one line each:
//   open    holds a loaded mod in the editor, changes nothing, prints "settled" once a copy would
//           have been written, and runs until it is ended;
//   form    holds a loaded mod in the editor, opens a package and types a cost into its form,
//           prints "typed" once the copy holds it, and runs until it is killed;
//   edit    holds a loaded mod, edits it in the editor, prints "expected <base64 of the text
//           Save would write>", and runs until it is killed;
//   saved   the same, then saves it (as a successful save marks it), prints "saved", runs on;
//   quit    the same as edit, waits for the copy, then quits as the Quit menu item does;
//   close   the same, then closes the window;
//   restore prints "offered <name>" for each mod it offers on its home screen, restores the first
//           with its Restore button, prints "restored <base64 of the editor's mod's text>" once
//           the editor shows it, "form <cost>" when it shows a package form too, and quits;
//   dialogs <folder>
//           prints "offered <how many>", writes a mod file into the folder, loads it through the
//           real open dialog and saves it under another name through the real save dialog,
//           prints "saved" and "descriptors <how many the process holds open>", and quits.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "AppSession.h"
#include "EditorScreen.h"
#include "ElidedTextButton.h"
#include "ModFileWriter.h"
#include "PackageForm.h"
#include "RecordDefaults.h"
#include "RecoveryKeeper.h"
#include "RecoveryOffer.h"
#include "ScreenFrame.h"

namespace {

using namespace Qt::Literals::StringLiterals;

void say(const QByteArray& line)
{
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

bool waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > 20'000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

vlt::ModDocument loadedMod()
{
    vlt::ModDocument document;
    document.meta = {u"Ann"_s, u"Tiny Chips"_s, u"1.0"_s, u"0.2.12"_s, u"1.0.0"_s};
    for (const int pins : {14, 40}) {
        vlt::PackageRecord package = vlt::newPackage();
        package.name = u"%1 pin DIP"_s.arg(pins);
        package.img = u"DIP%1"_s.arg(pins);
        document.packages.append(package);
    }
    return document;
}

// The keeper has nothing waiting and the disk has done what it was asked.
bool copySettled(vlt::AppSession& session, vlt::ScreenFrame& frame)
{
    return waitFor([&] { return !frame.recoveryKeeper()->pending(); }) && session.recovery().waitUntilIdle();
}

// Opens the editor on a loaded mod, as the home screen does after a load.
vlt::EditorScreen* openLoadedMod(vlt::ScreenFrame& frame)
{
    frame.store().set(loadedMod(), u"/mods/tiny.vltmod"_s);
    frame.showRoute(u"/edit"_s);
    return qobject_cast<vlt::EditorScreen*>(frame.currentScreen());
}

int open(vlt::AppSession& session, vlt::ScreenFrame& frame)
{
    if (!openLoadedMod(frame))
        return 3;
    // The load started the keeper's delay: once it ended, the copy would have been written.
    if (!frame.recoveryKeeper()->pending() || !copySettled(session, frame))
        return 4;
    say("settled");
    return QApplication::exec();
}

int typeIntoForm(vlt::AppSession& session, vlt::ScreenFrame& frame)
{
    auto* editor = openLoadedMod(frame);
    if (!editor || !copySettled(session, frame))
        return 3;
    editor->controller().openPackage(1);
    auto* cost = editor->packageForm() ? editor->packageForm()->findChild<QAbstractSpinBox*>(u"cost"_s) : nullptr;
    if (!cost)
        return 4;
    cost->setFocus();
    cost->selectAll();
    QTest::keyClicks(cost, u"4321.5"_s);
    if (!frame.recoveryKeeper()->pending() || !copySettled(session, frame))
        return 4;
    say("typed");
    return QApplication::exec();
}

// Opens the editor on a loaded mod and edits a package's cost as its form would.
int edit(vlt::AppSession& session, vlt::ScreenFrame& frame, const QString& mode)
{
    auto* editor = openLoadedMod(frame);
    if (!editor)
        return 3;
    vlt::EditorController& controller = editor->controller();
    controller.openPackage(1);
    vlt::PackageRecord edited = controller.openedPackage()->package;
    edited.cost = 4321.5;
    controller.savePackage(edited, controller.openedPackage()->research);
    say("expected " + vlt::serializeModFile(*frame.store().document()).toUtf8().toBase64());
    const auto copyWritten = [&] { return copySettled(session, frame); };
    if (mode == u"saved"_s) {
        // Once the copy is on disk, the save must take it away.
        if (!copyWritten())
            return 4;
        frame.store().markSaved(u"/mods/tiny.vltmod"_s, true);
        if (!copyWritten())
            return 4;
        say("saved");
    }
    if (mode == u"quit"_s || mode == u"close"_s) {
        // Once the copy is on disk, the end must take it away.
        if (!copyWritten())
            return 4;
        QTimer::singleShot(0, &session.window(), [&session, mode] {
            if (mode == u"quit"_s)
                QApplication::quit();
            else
                session.window().close();
        });
    }
    return QApplication::exec();
}

int restore(vlt::AppSession& session, vlt::ScreenFrame& frame)
{
    if (!session.recovery().waitUntilIdle())
        return 5;
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    auto* offer = frame.currentScreen()->findChild<vlt::RecoveryOffer*>();
    if (!offer)
        return 6;
    for (const vlt::RecoveryLeftover& leftover : offer->leftovers())
        say("offered " + leftover.modName.toUtf8());
    if (offer->leftovers().isEmpty()) {
        QTimer::singleShot(0, &QApplication::quit);
        return QApplication::exec();
    }
    auto* button = offer->findChild<vlt::ElidedTextButton*>(u"recoveryRestoreButton"_s);
    if (!button)
        return 7;
    button->click();
    if (!waitFor([&] { return frame.currentRoute() == u"/edit"_s; }))
        return 8;
    say("restored " + vlt::serializeModFile(*frame.store().document()).toUtf8().toBase64());
    if (auto* editor = qobject_cast<vlt::EditorScreen*>(frame.currentScreen());
        editor && editor->controller().mode() == vlt::EditorMode::EditPackage)
        say("form " + QByteArray::number(editor->packageForm()->package().cost));
    QTimer::singleShot(0, &QApplication::quit);
    return QApplication::exec();
}

// The file dialog showing, once it shows.
QFileDialog* shownDialog(vlt::AppSession& session)
{
    QFileDialog* shown = nullptr;
    waitFor([&] {
        for (QFileDialog* dialog : session.window().findChildren<QFileDialog*>()) {
            if (dialog->isVisible())
                shown = dialog;
        }
        return shown != nullptr;
    });
    return shown;
}

bool choose(vlt::AppSession& session, const QString& path)
{
    QFileDialog* dialog = shownDialog(session);
    if (!dialog)
        return false;
    dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept();  // as its button does: the dialog's own accept runs
    return true;
}

int throughDialogs(vlt::AppSession& session, vlt::ScreenFrame& frame, const QString& folder)
{
    if (!session.recovery().waitUntilIdle(std::chrono::seconds(60)))
        return 5;
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    auto* offer = frame.currentScreen()->findChild<vlt::RecoveryOffer*>();
    say("offered " + QByteArray::number(offer ? offer->leftovers().size() : 0));
    const QString loaded = folder + u"/chips.vltmod"_s;
    {
        QFile file(loaded);
        if (!file.open(QIODevice::WriteOnly))
            return 6;
        file.write(vlt::serializeModFile(loadedMod()).toUtf8());
    }
    auto* load = frame.currentScreen()->findChild<QPushButton*>(u"homeLoadButton"_s);
    if (!load)
        return 7;
    load->click();
    if (!choose(session, loaded) || !waitFor([&] { return frame.currentRoute() == u"/edit"_s; }))
        return 8;
    auto* editor = qobject_cast<vlt::EditorScreen*>(frame.currentScreen());
    if (!editor)
        return 9;
    editor->controller().saveModFile();
    // A mod as loaded counts as saved already: the save is done once its file is there.
    const QString saved = folder + u"/saved.vltmod"_s;
    if (!choose(session, saved) || !waitFor([&] { return QFile::exists(saved) && frame.store().isSaved(); }))
        return 10;
    say("saved");
    say("descriptors " +
        QByteArray::number(
            QDir(u"/proc/self/fd"_s).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size()));
    QTimer::singleShot(0, &QApplication::quit);
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    vlt::AppSession session(app);
    session.show();
    auto* frame = qobject_cast<vlt::ScreenFrame*>(session.window().content());
    if (!frame)
        return 2;
    const int status = [&] {
        if (mode == u"restore"_s)
            return restore(session, *frame);
        if (mode == u"open"_s)
            return open(session, *frame);
        if (mode == u"form"_s)
            return typeIntoForm(session, *frame);
        if (mode == u"dialogs"_s && argc > 2)
            return throughDialogs(session, *frame, QString::fromLocal8Bit(argv[2]));
        return edit(session, *frame, mode);
    }();
    // The program ends as the real one does, leaving its window to the process's end.
    session.leaveWindowToProcessEnd();
    return status;
}
