// The editor with a big mod (10 000 packages, 5 000 research entries): showing it, a header
// click and the reverse click, opening a row's form (the first time in a newly shown editor
// and again) and closing it with the scroll restored, adding, removing and the removal
// notice's undo, and the Edit menu's undo and redo of a step of the mod's history (a package
// edited while the table is sorted by a column, so the rows are sorted afresh each time). Each
// is timed as the user meets it, events and repaint included. Showing is also timed with 100
// packages, and showing and sorting with 100 000. Publishing a change is timed with the recovery
// copy off and on. Prints the medians against one 60 Hz frame, the ratio of showing 10 000 to
// 100, what the recovery copy adds to a change, and the heap taken by 1 000 steps of history.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUndoStack>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BigMod.h"
#include "EditorController.h"
#include "EditorScreen.h"
#include "EmbeddedAssets.h"
#include "FakeHostOperations.h"
#include "FakeRecoveryOperations.h"
#include "FolderRecovery.h"
#include "ModChangeCommand.h"
#include "ModEdits.h"
#include "ModStore.h"
#include "PackageTable.h"
#include "RecordDefaults.h"
#include "RecordingNavigator.h"
#include "RecoveryKeeper.h"
#include "Theme.h"

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr double FRAME_MS = 1000.0 / 60.0;

using vlt::bench::bigMod;

const vlt::Theme* gTheme = nullptr;

// One editor on a held mod, shown at the window's start size.
struct Editor {
    explicit Editor(int packages)
    {
        store.set(bigMod(packages));
        screen = std::make_unique<vlt::EditorScreen>(context);
        screen->resize(1280, 720);
        screen->show();
        QCoreApplication::processEvents();
    }
    vlt::ModStore store;
    vlt::test::FakeHostOperations host;
    vlt::test::RecordingNavigator navigator;
    vlt::ScreenContext context{store, host, navigator, *gTheme};
    std::unique_ptr<vlt::EditorScreen> screen;
};

// Runs `step` and lets the screen lay itself out and repaint; gives the time in seconds.
template <typename Step>
double timed(Step step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    QCoreApplication::processEvents();
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

void showEditor(benchmark::State& state)
{
    const int packages = static_cast<int>(state.range(0));
    const vlt::ModDocument document = bigMod(packages);
    for (auto _ : state) {
        vlt::ModStore store;
        store.set(document);
        vlt::test::FakeHostOperations host;
        vlt::test::RecordingNavigator navigator;
        vlt::ScreenContext context{store, host, navigator, *gTheme};
        std::unique_ptr<vlt::EditorScreen> screen;
        state.SetIterationTime(timed([&] {
            screen = std::make_unique<vlt::EditorScreen>(context);
            screen->resize(1280, 720);
            screen->show();
        }));
    }
}

void headerClick(benchmark::State& state)
{
    Editor editor(static_cast<int>(state.range(0)));
    bool byCost = false;
    for (auto _ : state) {
        byCost = !byCost;  // a new column each time: an ascending sort of the current order
        state.SetIterationTime(
            timed([&] { editor.screen->controller().headerClicked(byCost ? u"cost"_s : u"name"_s); }));
    }
}

void reverseClick(benchmark::State& state)
{
    Editor editor(static_cast<int>(state.range(0)));
    editor.screen->controller().headerClicked(u"cost"_s);
    for (auto _ : state)
        state.SetIterationTime(timed([&] { editor.screen->controller().headerClicked(u"cost"_s); }));
}

void openRow(benchmark::State& state)
{
    Editor editor(static_cast<int>(state.range(0)));
    editor.screen->table()->setVerticalScroll(editor.screen->table()->verticalScroll() + 4000);
    for (auto _ : state) {
        state.SetIterationTime(timed([&] { editor.screen->controller().openPackage(4321); }));
        editor.screen->controller().closeForms();
        QCoreApplication::processEvents();
    }
}

// The first open in a newly shown editor, after the moment a user takes to pick a row.
void firstOpen(benchmark::State& state)
{
    for (auto _ : state) {
        Editor editor(static_cast<int>(state.range(0)));
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        state.SetIterationTime(timed([&] { editor.screen->controller().openPackage(4321); }));
    }
}

void closeRow(benchmark::State& state)
{
    Editor editor(static_cast<int>(state.range(0)));
    editor.screen->table()->setVerticalScroll(4000);
    for (auto _ : state) {
        editor.screen->controller().openPackage(4321);
        QCoreApplication::processEvents();
        state.SetIterationTime(timed([&] { editor.screen->controller().closeForms(); }));
        if (editor.screen->table()->verticalScroll() != editor.screen->savedScroll())
            state.SkipWithError("the scroll position was not restored");
    }
}

void addPackage(benchmark::State& state)
{
    Editor editor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.SetIterationTime(timed([&] { editor.screen->controller().addPackage(); }));
        editor.screen->controller().closeForms();
        editor.store.history().undo();  // the new one goes again
        QCoreApplication::processEvents();
    }
}

void removeRow(benchmark::State& state)
{
    Editor editor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.SetIterationTime(timed([&] { editor.screen->controller().removePackage(5000); }));
        editor.screen->controller().undoRemove();
        QCoreApplication::processEvents();
    }
}

void undoRemoval(benchmark::State& state)
{
    Editor editor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        editor.screen->controller().removePackage(5000);
        QCoreApplication::processEvents();
        state.SetIterationTime(timed([&] { editor.screen->controller().undoRemove(); }));
    }
}

// A package's cost edited through the controller, as the package form's confirm does.
void editCost(vlt::EditorController& controller, qsizetype row, double cost)
{
    controller.openPackage(row);
    vlt::PackageRecord edited = controller.openedPackage()->package;
    edited.cost = cost;
    controller.savePackage(edited, controller.openedPackage()->research);
}

void undoStep(benchmark::State& state)
{
    Editor editor(static_cast<int>(state.range(0)));
    editor.screen->controller().headerClicked(u"cost"_s);
    double cost = 0;
    for (auto _ : state) {
        editCost(editor.screen->controller(), 5000, ++cost);
        QCoreApplication::processEvents();
        state.SetIterationTime(timed([&] { editor.store.history().undo(); }));
    }
}

void redoStep(benchmark::State& state)
{
    Editor editor(static_cast<int>(state.range(0)));
    editor.screen->controller().headerClicked(u"cost"_s);
    editCost(editor.screen->controller(), 5000, 1);
    for (auto _ : state) {
        editor.store.history().undo();
        QCoreApplication::processEvents();
        state.SetIterationTime(timed([&] { editor.store.history().redo(); }));
    }
}

// Publishing a change while the editor shows the table: a package's cost changed as a step of the
// history, which applies it and tells every observer, and the repaint. The recovery copy is off,
// on, or on with the snapshot still held when the next change comes (so that change pays for
// copying the package list the snapshot shares). With the copy on, the time of the snapshot the
// keeper takes (as if the change ended a burst) is added: the UI thread's whole share of the
// copy. The worker makes the text and writes it between the timed parts, as it does while the
// user is idle between changes.
enum RecoveryCopy { COPY_OFF, COPY_ON, COPY_HELD };

// Every change's time in ms, by RecoveryCopy: a change that meets the machine busy with something
// else weighs on a mean, not on the median of the changes. Also the processor time the UI thread
// spent on it, which the rest of the machine does not change.
std::map<int, std::vector<double>> gChangeMs;
std::map<int, std::vector<double>> gChangeCpuMs;

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double medianOf(std::vector<double> values)
{
    if (values.empty())
        return -1;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void publishChange(benchmark::State& state)
{
    Editor editor(static_cast<int>(state.range(0)));
    const auto copy = static_cast<RecoveryCopy>(state.range(1));
    QTemporaryDir data;
    vlt::test::FakeRecoveryOperations holding;
    std::unique_ptr<vlt::FolderRecovery> folder;
    std::unique_ptr<vlt::RecoveryKeeper> keeper;
    if (copy == COPY_ON) {
        folder = std::make_unique<vlt::FolderRecovery>(data.path());
        folder->waitUntilIdle();
        keeper = std::make_unique<vlt::RecoveryKeeper>(editor.store, *folder);
    } else if (copy == COPY_HELD) {
        keeper = std::make_unique<vlt::RecoveryKeeper>(editor.store, holding);
    }
    constexpr qsizetype EDITED = 5001;  // a package without research
    double cost = 0;
    for (auto _ : state) {
        const vlt::ModDocument& held = *editor.store.document();
        vlt::PackageRecord edited = held.packages[EDITED];
        edited.cost = ++cost;
        vlt::ModChange change = vlt::packageCommit(held, EDITED, edited, std::nullopt);
        const double cpuBefore = threadCpuMs();
        const double publishing = timed([&] {
            editor.store.history().push(new vlt::ModChangeCommand(editor.store, u"Edit"_s, std::move(change)));
        });
        QElapsedTimer snapshot;
        snapshot.start();
        if (keeper)
            keeper->keepNow();
        const double seconds = publishing + static_cast<double>(snapshot.nsecsElapsed()) / 1e9;
        gChangeCpuMs[copy].push_back(threadCpuMs() - cpuBefore);
        state.SetIterationTime(seconds);
        gChangeMs[copy].push_back(seconds * 1000);
        if (folder && !folder->waitUntilIdle())
            state.SkipWithError("the copy was not written");
        if (holding.kept.size() > 1)
            holding.kept.erase(holding.kept.begin(), holding.kept.end() - 1);
        // The user's pause between two changes, alike with the copy on or off; the worker writes
        // during it.
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 50)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    if (folder)
        folder->endSession();
}

// The heap that 1 000 steps of history take at 10 000 packages: edits of packages all over the
// table and, every tenth step, a removal. Measured as the heap that clearing the history gives
// back, and, for comparison, as the heap in use after the steps less the heap in use before.
double gHistoryMegabytes = -1;
double gGrowthMegabytes = -1;

void historyMemory(benchmark::State& state)
{
    const auto inUse = [] { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); };
    for (auto _ : state) {
        Editor editor(static_cast<int>(state.range(0)));
        vlt::EditorController& controller = editor.screen->controller();
        QCoreApplication::processEvents();
        const double before = inUse();
        for (int step = 0; step < 1000; ++step) {
            if (step % 10 == 9)
                controller.removePackage((step * 7919) % controller.rowList().size());
            else
                editCost(controller, (step * 7919) % controller.rowList().size(), step + 0.5);
        }
        QCoreApplication::processEvents();
        if (editor.store.history().count() != 1000)
            state.SkipWithError("not every change became a step");
        const double after = inUse();
        editor.store.history().clear();
        gHistoryMegabytes = after - inUse();
        gGrowthMegabytes = after - before;
        state.counters["history_MB"] = gHistoryMegabytes;
    }
}

void showHuge(benchmark::State& state)
{
    showEditor(state);
}

void sortHuge(benchmark::State& state)
{
    headerClick(state);
}

constexpr int BIG_COUNT = 10000;
constexpr int SMALL_COUNT = 100;
constexpr int HUGE_COUNT = 100000;

BENCHMARK(showEditor)
    ->Arg(SMALL_COUNT)
    ->Arg(BIG_COUNT)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(headerClick)
    ->Arg(BIG_COUNT)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(21)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(reverseClick)
    ->Arg(BIG_COUNT)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(21)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(openRow)
    ->Arg(BIG_COUNT)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(firstOpen)
    ->Arg(BIG_COUNT)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(closeRow)
    ->Arg(BIG_COUNT)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(addPackage)
    ->Arg(BIG_COUNT)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(removeRow)
    ->Arg(BIG_COUNT)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(21)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(undoRemoval)
    ->Arg(BIG_COUNT)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(21)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(undoStep)
    ->Arg(BIG_COUNT)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(21)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(redoStep)
    ->Arg(BIG_COUNT)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(21)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(publishChange)
    ->Args({BIG_COUNT, COPY_OFF})
    ->Args({BIG_COUNT, COPY_ON})
    ->Args({BIG_COUNT, COPY_HELD})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(31)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(historyMemory)->Arg(BIG_COUNT)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(showHuge)
    ->Arg(HUGE_COUNT)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(sortHuge)
    ->Arg(HUGE_COUNT)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

// Keeps the median of each benchmark's repetitions.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
        }
    }
    double find(const std::string& name) const
    {
        const auto it = medians.find(name);
        return it == medians.end() ? -1 : it->second;
    }
    std::map<std::string, double> medians;
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const vlt::EmbeddedAssets assets;
    vlt::Theme theme(assets);
    theme.install(app);
    gTheme = &theme;

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-38s %10s %14s\n", "median, ms", "time", "frames (16.7)");
    const char* const rows[][2] = {
        {"show, 100 packages", "showEditor/100"},
        {"show, 10 000 packages", "showEditor/10000"},
        {"header click, 10 000", "headerClick/10000"},
        {"reverse click, 10 000", "reverseClick/10000"},
        {"first open in a shown editor, 10 000", "firstOpen/10000"},
        {"open a row, 10 000", "openRow/10000"},
        {"close, scroll restored, 10 000", "closeRow/10000"},
        {"add, 10 000", "addPackage/10000"},
        {"remove, 10 000", "removeRow/10000"},
        {"notice undo, 10 000", "undoRemoval/10000"},
        {"Edit > Undo, sorted, 10 000", "undoStep/10000"},
        {"Edit > Redo, sorted, 10 000", "redoStep/10000"},
        {"show, 100 000 packages", "showHuge/100000"},
        {"header click, 100 000", "sortHuge/100000"},
    };
    for (const auto& row : rows) {
        const double ms = reporter.find(row[1]);
        if (ms >= 0)
            std::printf("%-38s %10.2f %14.2f\n", row[0], ms, ms / FRAME_MS);
    }
    if (gHistoryMegabytes >= 0)
        std::printf("1 000 steps of history at 10 000 packages: %.2f MB of heap (the heap grew by %.2f MB)\n",
                    gHistoryMegabytes, gGrowthMegabytes);
    const double copyOff = medianOf(gChangeMs[COPY_OFF]);
    const double copyOn = medianOf(gChangeMs[COPY_ON]);
    const double copyHeld = medianOf(gChangeMs[COPY_HELD]);
    if (copyOff >= 0 && copyOn >= 0 && copyHeld >= 0) {
        std::printf("publish a change, 10 000, median of %zu changes: %.3f ms without the recovery copy, "
                    "%.3f ms with it (%+.3f ms), %.3f ms with the last snapshot still held (%+.3f ms)\n",
                    gChangeMs[COPY_OFF].size(), copyOff, copyOn, copyOn - copyOff, copyHeld, copyHeld - copyOff);
        const double cpuOff = medianOf(gChangeCpuMs[COPY_OFF]);
        std::printf("  the UI thread's processor time: %.3f ms without, %+.3f ms with it, %+.3f ms with it held\n",
                    cpuOff, medianOf(gChangeCpuMs[COPY_ON]) - cpuOff, medianOf(gChangeCpuMs[COPY_HELD]) - cpuOff);
    }
    const double small = reporter.find("showEditor/100");
    const double big = reporter.find("showEditor/10000");
    if (small > 0 && big > 0)
        std::printf("showing 10 000 / showing 100: %.2fx\n", big / small);
    return 0;
}
