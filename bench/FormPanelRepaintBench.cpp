// Repainting a form panel the size of the package form (a heading and some thirty fields in
// three columns) with and without its soft shadow: one field repainted, as on a keystroke, and
// the whole panel, as when the form is scrolled or refreshed. Prints each time with the shadow
// as a multiple of the same repaint without it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cstdio>
#include <memory>
#include <string>

#include "BenchTheme.h"
#include "FormPanel.h"
#include "ThemeEffects.h"
#include "TimeCollectingReporter.h"

namespace {

constexpr int COLUMNS = 3;
constexpr int FIELDS_PER_COLUMN = 10;

// A window holding the panel; `typed` is the field a keystroke repaints.
struct PanelWindow {
    QWidget window;
    vlt::FormPanel* panel = nullptr;
    QLineEdit* typed = nullptr;

    explicit PanelWindow(bool shadow)
    {
        window.resize(1100, 900);
        auto* page = new QVBoxLayout(&window);
        panel = new vlt::FormPanel(&window);
        auto* heading = new QLabel(QStringLiteral("Edit package"), panel);
        panel->column()->addWidget(heading);
        auto* columns = new QWidget(panel);
        auto* row = new QHBoxLayout(columns);
        for (int c = 0; c < COLUMNS; ++c) {
            auto* column = new QWidget(columns);
            auto* fields = new QVBoxLayout(column);
            for (int f = 0; f < FIELDS_PER_COLUMN; ++f) {
                const QString caption = QStringLiteral("Field %1").arg(c * FIELDS_PER_COLUMN + f);
                switch (f % 3) {
                case 0: {
                    auto* edit = new QLineEdit(QStringLiteral("1200"));
                    fields->addWidget(new QLabel(caption, column));
                    fields->addWidget(edit);
                    if (!typed)
                        typed = edit;
                    break;
                }
                case 1: {
                    auto* spin = new QSpinBox;
                    spin->setRange(0, 100000);
                    spin->setValue(64);
                    fields->addWidget(new QLabel(caption, column));
                    fields->addWidget(spin);
                    break;
                }
                default: {
                    auto* select = new QComboBox;
                    select->addItems({QStringLiteral("DIP"), QStringLiteral("PLCC"), QStringLiteral("PGA")});
                    fields->addWidget(new QLabel(caption, column));
                    fields->addWidget(select);
                    break;
                }
                }
            }
            row->addWidget(column);
        }
        panel->column()->addWidget(columns);
        page->addLayout(vlt::centredFormRow(panel));
        page->addStretch(1);
        window.show();
        QCoreApplication::processEvents();
        // After the first polish, which gives every form panel its shadow.
        if (!shadow)
            vlt::removeShadow(panel);
        QCoreApplication::processEvents();
    }
};

void repaintField(benchmark::State& state)
{
    PanelWindow window(state.range(0) != 0);
    for (auto _ : state)
        window.typed->repaint();
}

void repaintPanel(benchmark::State& state)
{
    PanelWindow window(state.range(0) != 0);
    for (auto _ : state)
        window.panel->repaint();
}

BENCHMARK(repaintField)->ArgName("shadow")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(repaintPanel)->ArgName("shadow")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    vlt::bench::TimeCollectingReporter reporter;
    if (!vlt::bench::runThemedBenchmarks(argc, argv, reporter))
        return 1;

    std::printf("\n%14s %16s %14s %18s\n", "repaint", "no shadow ms", "shadow ms", "shadow / none");
    for (const char* name : {"repaintField", "repaintPanel"}) {
        const double* without = reporter.typical(std::string(name) + "/shadow:0");
        const double* with = reporter.typical(std::string(name) + "/shadow:1");
        if (!without || !with)
            continue;
        std::printf("%14s %16.4f %14.4f %17.2fx\n", name, *without, *with, *with / *without);
    }
    return 0;
}
