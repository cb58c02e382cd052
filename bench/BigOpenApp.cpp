// The real program, started as main starts it with a mod named on the command line: once the
// editor shows the mod, removes its first package, waits for the recovery copy of the change to
// be on disk, prints the most memory the process has held ("peak <KiB>"), then quits as the Quit
// menu item does and prints when ("quitting <monotonic ns>"), so that the measuring program can
// time the end from there to the process gone.
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "AppLaunch.h"
#include "AppSession.h"
#include "EditorController.h"
#include "EditorScreen.h"
#include "FirstPaintProbe.h"
#include "ModStore.h"
#include "ProcessStatus.h"
#include "RecoveryKeeper.h"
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
        if (!removed_) {
            auto* editor = frame ? qobject_cast<vlt::EditorScreen*>(frame->currentScreen()) : nullptr;
            if (!editor || !frame->store().document() || frame->store().document()->packages.isEmpty())
                return;
            editor->controller().removePackage(0);
            removed_ = true;
            return;
        }
        if (frame->recoveryKeeper()->pending() || !session_.recovery().waitUntilIdle())
            return;
        say("peak", vlt::bench::statusBytes("VmHWM") / 1024);
        say("quitting", vlt::bench::monotonicNanoseconds());
        deleteLater();
        QApplication::quit();
    }

    vlt::AppSession& session_;
    bool removed_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    return vlt::launchApplication(argc, argv, [](vlt::AppSession& session) { new BigOpenProbe(session); });
}
