// What a button's fade costs the UI thread: the pointer enters an outline button on the home screen and
// leaves it again, each change fading over its full duration, set against a repaint of the
// whole screen in the same run (CPU time of the UI thread, so the animation's wall time does not
// count).
#include <QAbstractAnimation>
#include <QApplication>
#include <QEnterEvent>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <ctime>

#include "BenchTheme.h"
#include "FakeHostOperations.h"
#include "HomeScreen.h"
#include "ModStore.h"
#include "RecordingNavigator.h"
#include "StyleClass.h"
#include "ThemeMetrics.h"

namespace {

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Lets the event loop run for `ms` of wall time: the fade's frames arrive meanwhile.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vlt::bench::installTheme();
    const vlt::Theme& theme = vlt::bench::installedTheme()->theme;

    vlt::ModStore store;
    vlt::test::FakeHostOperations host;
    vlt::test::RecordingNavigator navigator;
    vlt::ScreenContext context{store, host, navigator, theme};
    vlt::HomeScreen screen(context, vlt::HomeLinks{});
    // An outline button, of the kind whose fill fades, over the home screen.
    auto* button = new QPushButton(QStringLiteral("Restore"), &screen);
    vlt::setStyleClasses(button, {vlt::styles::BUTTON_OUTLINE});
    button->setGeometry(560, 520, 160, 40);
    screen.resize(1280, 720);
    screen.show();
    while (!screen.windowHandle() || !screen.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    // As the window system's pointer does it: the event first, then the flag the looks read.
    const auto enter = [button] {
        const QPointF at = button->rect().center();
        QEnterEvent entered(at, at, button->mapToGlobal(at));
        QApplication::sendEvent(button, &entered);
        button->setAttribute(Qt::WA_UnderMouse, true);
        button->update();
    };
    const auto leave = [button] {
        QEvent left(QEvent::Leave);
        QApplication::sendEvent(button, &left);
        button->setAttribute(Qt::WA_UnderMouse, false);
        button->update();
    };
    runFor(vlt::FADE_MS + 100);

    // The fade runs: an animation lives under the screen while it does.
    enter();
    runFor(vlt::FADE_MS / 4);
    const qsizetype running = screen.findChildren<QAbstractAnimation*>().size();
    runFor(vlt::FADE_MS + 60);
    leave();
    runFor(vlt::FADE_MS + 60);
    if (running == 0) {
        std::fprintf(stderr, "no fade ran\n");
        return 1;
    }

    constexpr int ROUNDS = 30;
    double repaintMs = 0;
    double roundMs = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        double start = threadCpuMs();
        screen.repaint();
        repaintMs += threadCpuMs() - start;

        start = threadCpuMs();
        enter();
        runFor(vlt::FADE_MS + 60);
        leave();
        runFor(vlt::FADE_MS + 60);
        roundMs += threadCpuMs() - start;
    }
    repaintMs /= ROUNDS;
    roundMs /= ROUNDS;
    std::printf("\nUI thread CPU, mean of %d rounds\n", ROUNDS);
    std::printf("%-44s %8.2f ms\n", "repaint of the whole screen (baseline)", repaintMs);
    std::printf("%-44s %8.2f ms %8.2fx\n", "pointer in and out, both fades run out", roundMs, roundMs / repaintMs);
    vlt::bench::installedTheme().reset();
    return 0;
}
