// The real program, started as main starts it. With a mod named on the command line: once the
// editor shows the mod, removes its first package, waits for the recovery copy of the change to
// be on disk and prints the most memory the process has held ("peak <KiB>"); then quits as the
// Quit menu item does and prints when ("quitting <monotonic ns>"), so that the measuring program
// can time the end from there to the process gone, or with VLT_BIG_OPEN_KILL set, kills itself
// and so leaves the copy behind. With no mod named: prints when the home screen shows ("home
// <monotonic ns>") and when it offers VLT_BIG_OPEN_OFFERS leftover copies ("offered <ns>"), then
// its peak, and quits; with VLT_BIG_OPEN_RESTORE set too, first restores the newest leftover as
// its Restore button does, and waits until the editor shows it.
#include <QApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "AppLaunch.h"
#include "AppSession.h"
#include "EditorController.h"
#include "EditorScreen.h"
#include "HomeScreen.h"
#include "ModStore.h"
#include "MonotonicClock.h"
#include "ProcessStatus.h"
#include "RecoveryKeeper.h"
#include "RecoveryOffer.h"
#include "ScreenFrame.h"

namespace {

using namespace Qt::Literals::StringLiterals;

void say(const char* what, long long value)
{
    std::printf("%s %lld\n", what, value);
    std::fflush(stdout);
}

// Looks every few milliseconds for the next step's moment.
class BigOpenProbe : public QObject {
public:
    explicit BigOpenProbe(vlt::AppSession& session) : QObject(&session.window()), session_(session)
    {
        auto* timer = new QTimer(this);
        QObject::connect(timer, &QTimer::timeout, this, [this] { look(); });
        timer->start(5);
    }

private:
    void look()
    {
        auto* frame = qobject_cast<vlt::ScreenFrame*>(session_.window().content());
        if (!frame)
            return;
        if (restoring_)
            waitForTheRestore(*frame);
        else if (const char* offers = std::getenv("VLT_BIG_OPEN_OFFERS"))
            lookForTheOffer(*frame, std::atoi(offers));
        else
            changeAndEnd(*frame);
    }

    void lookForTheOffer(vlt::ScreenFrame& frame, qsizetype offers)
    {
        auto* home = qobject_cast<vlt::HomeScreen*>(frame.currentScreen());
        if (!home || !home->isVisible())
            return;
        if (!homeSeen_) {
            say("home", vlt::bench::monotonicNanoseconds());
            homeSeen_ = true;
        }
        auto* offer = home->findChild<vlt::RecoveryOffer*>();
        if (offers > 0 && (!offer || !offer->isVisible() || offer->leftovers().size() < offers))
            return;
        say("offered", vlt::bench::monotonicNanoseconds());
        if (std::getenv("VLT_BIG_OPEN_RESTORE") && offer) {
            restoring_ = true;
            emit offer->restoreRequested(offer->leftovers().first());
            return;
        }
        end();
    }

    void waitForTheRestore(vlt::ScreenFrame& frame)
    {
        if (qobject_cast<vlt::EditorScreen*>(frame.currentScreen()) && frame.store().document())
            end();
    }

    void changeAndEnd(vlt::ScreenFrame& frame)
    {
        if (!removed_) {
            auto* editor = qobject_cast<vlt::EditorScreen*>(frame.currentScreen());
            if (!editor || !frame.store().document() || frame.store().document()->packages.isEmpty())
                return;
            editor->controller().removePackage(0);
            removed_ = true;
            return;
        }
        if (frame.recoveryKeeper()->pending() || !session_.recovery().waitUntilIdle())
            return;
        if (std::getenv("VLT_BIG_OPEN_KILL")) {
            say("peak", vlt::bench::statusBytes("VmHWM") / 1024);
            std::raise(SIGKILL);
        }
        end();
    }

    void end()
    {
        say("peak", vlt::bench::statusBytes("VmHWM") / 1024);
        say("quitting", vlt::bench::monotonicNanoseconds());
        deleteLater();
        QApplication::quit();
    }

    vlt::AppSession& session_;
    bool removed_ = false;
    bool homeSeen_ = false;
    bool restoring_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    return vlt::launchApplication(argc, argv, [](vlt::AppSession& session) { new BigOpenProbe(session); });
}
