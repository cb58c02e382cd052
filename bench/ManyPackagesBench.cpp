// Working on many packages at once in the editor, each figure at 100 packages (the baseline of
// the same run) and at 10 000 (Find at 100 000): selecting all and copying, pasting 10 000
// packages into 10 000 on the UI thread (reading the text, the name checks, the change, the rows
// shown afresh and painted), removing 5 000 selected rows (every other one) with Delete, and
// one keystroke in the find field. Prints each figure against its baseline and its target.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <cstdio>
#include <memory>

#include "EditorScreen.h"
#include "EmbeddedAssets.h"
#include "FakeHostOperations.h"
#include "FindField.h"
#include "ModFileWriter.h"
#include "ModStore.h"
#include "PackageTable.h"
#include "PackageTableView.h"
#include "RecordDefaults.h"
#include "RecordingNavigator.h"
#include "Theme.h"
#include "TimeCollectingReporter.h"

namespace {

// Function-local statics: the assets are built first and the theme from them on the first call.
// Every ShownEditor's context and main's install callback then share this one theme, and the
// assets, constructed first, are destroyed after it.
vlt::Theme& theme()
{
    static const vlt::EmbeddedAssets assets;
    static vlt::Theme installed(assets);
    return installed;
}

// Names are "<2 + i % 9000> pin <family><i / 9000>", so i = 9000 gives "2 pin DIP1". The pair (i %
// 9000, i / 9000) fixes i, so names never repeat within one family. Cost for count 100 and i = 1:
// 7919 % 100 = 19, giving 1000 + 19 × 12.5 = 1237.5.
vlt::ModDocument chips(int count, const QString& family)
{
    vlt::ModDocument document;
    document.meta = {QStringLiteral("Ann"), QStringLiteral("Chips"), QStringLiteral("1.0"), QStringLiteral("0.2.12"),
                     QStringLiteral("1.0.0")};
    QList<vlt::ResearchRecord> research;
    for (int i = 0; i < count; ++i) {
        vlt::PackageRecord package = vlt::newPackage();
        package.name = QStringLiteral("%1 pin %2%3").arg(2 + i % 9000).arg(family).arg(i / 9000);
        package.cost = 1000.0 + (i * 7919 % count) * 12.5;
        package.res = i % 3 == 0 ? 0 : 1;
        // Only every third package (i % 3 == 0) has res 0 and gets a research entry, so 10 000
        // packages carry 3 334 entries.
        if (package.res < 1)
            research.append(vlt::newResearchEntry(QStringLiteral("DIP"), package.name));
        document.packages.append(package);
    }
    document.research = std::move(research);
    return document;
}

// The editor over a mod, shown, its table holding the keyboard.
struct ShownEditor {
    vlt::ModStore store;
    vlt::test::FakeHostOperations host;
    vlt::test::RecordingNavigator navigator;
    vlt::ScreenContext context{store, host, navigator, theme()};
    // Declared after store, host and navigator, so it is built from members that already exist.
    // The screen is declared last, so it is destroyed first, before the context and store it was
    // given.
    std::unique_ptr<vlt::EditorScreen> screen;

    // The store is filled before the screen is made, so the screen opens over the mod. Processing
    // events after show() lets the first layout and paint finish before focus is set and timing
    // starts.
    explicit ShownEditor(int count)
    {
        store.set(chips(count, QStringLiteral("DIP")));
        screen = std::make_unique<vlt::EditorScreen>(context);
        screen->resize(1280, 800);
        screen->show();
        QCoreApplication::processEvents();
        view()->setFocus();
    }
    vlt::PackageTableView* view() const { return screen->table()->view(); }
    // Processing events here lets the store change reach the shown table before the caller resumes
    // timing.
    void reset(int count)
    {
        store.set(chips(count, QStringLiteral("DIP")));
        QCoreApplication::processEvents();
    }
};

// The selection is cleared first, so each iteration selects every row afresh rather than finding
// them already selected.
void selectAllAndCopy(benchmark::State& state)
{
    ShownEditor editor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        editor.view()->clearPackageSelection();
        editor.screen->runEditAction(vlt::EditActionTarget::Action::SelectAll, {});
        benchmark::DoNotOptimize(editor.screen->runEditAction(vlt::EditActionTarget::Action::Copy, {}));
        editor.screen->repaint();
    }
}

// The pasted text holds the same count of packages, named with "QFP" where the store's names have
// "DIP". The reset, done while timing is paused, gives every paste the same starting table instead
// of one that grew with each iteration.
void pasteInto(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    ShownEditor editor(count);
    const QString text = vlt::serializeModFile(chips(count, QStringLiteral("QFP")));
    for (auto _ : state) {
        state.PauseTiming();
        editor.reset(count);
        state.ResumeTiming();
        editor.screen->runEditAction(vlt::EditActionTarget::Action::Paste, text);
        editor.screen->repaint();
    }
}

// Rows 0, 2, 4 … across columns 0 to 10 are selected, so 10 000 rows give 5 000 separate ranges.
// sendEvent delivers the Delete press straight to the view and returns after it is handled, so the
// removal falls inside the timed part.
void removeHalfSelected(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    ShownEditor editor(count);
    for (auto _ : state) {
        state.PauseTiming();
        editor.reset(count);
        editor.view()->setFocus();
        // Every other row: the selection as scattered as it gets.
        editor.view()->clearPackageSelection();
        QItemSelection selection;
        for (int row = 0; row < count; row += 2)
            selection.select(editor.view()->model()->index(row, 0), editor.view()->model()->index(row, 10));
        editor.view()->selectionModel()->select(selection, QItemSelectionModel::Select);
        state.ResumeTiming();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(editor.view(), &press);
        editor.screen->repaint();
    }
}

// The two texts alternate, so every iteration changes the field's text: the first gives "7 pin d",
// the next " pin d".
void findKeystroke(benchmark::State& state)
{
    ShownEditor editor(static_cast<int>(state.range(0)));
    editor.screen->showFind();
    QLineEdit* field = editor.screen->table()->findField()->edit();
    field->setText(QStringLiteral("pin d"));
    bool longer = false;
    for (auto _ : state) {
        // A letter typed, then taken back: each keystroke filters every row.
        longer = !longer;
        field->setText(longer ? QStringLiteral("7 pin d") : QStringLiteral(" pin d"));
        editor.screen->repaint();
    }
}

BENCHMARK(selectAllAndCopy)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(pasteInto)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(removeHalfSelected)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(findKeystroke)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

// Each figure is compared with its own run at 100 rows and with a target in ms. For find, 1000 /
// 60 ≈ 16.7 ms is one frame at 60 per second. A 10 000-row copy taking 80 ms prints 0.80x its 100
// ms target.
int main(int argc, char** argv)
{
    vlt::bench::TimeCollectingReporter reporter;
    const bool ran = vlt::bench::runWidgetBenchmarks(
        argc, argv, reporter, [] { theme().install(*qobject_cast<QApplication*>(QCoreApplication::instance())); });
    if (!ran)
        return 1;
    const struct {
        const char* figure;
        int size;
        double targetMs;
    } figures[] = {{"selectAllAndCopy", 10000, 100},
                   {"pasteInto", 10000, 200},
                   {"removeHalfSelected", 10000, 50},
                   {"findKeystroke", 100000, 1000.0 / 60.0}};
    std::printf("\n%-20s %8s %10s %12s %10s %12s\n", "figure", "rows", "ms", "x 100 rows", "target", "x target");
    for (const auto& f : figures) {
        const double* base = reporter.find(std::string(f.figure) + "/100");
        const double* time = reporter.find(std::string(f.figure) + '/' + std::to_string(f.size));
        // A figure left out by a benchmark filter has no time, so its row is skipped rather than
        // divided by a missing value.
        if (!base || !time)
            continue;
        std::printf("%-20s %8d %10.3f %11.2fx %10.1f %11.2fx\n", f.figure, f.size, *time, *time / *base, f.targetMs,
                    *time / f.targetMs);
    }
    return 0;
}
