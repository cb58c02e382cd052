// How long the window stops answering while a mod at the size limit (255 MiB of text) is saved,
// and while its R&D preview opens: the longest gap between ticks of a 1 ms timer on the UI
// thread, from the click until the work is done. Each figure is set against the same work done
// whole on the UI thread, as the program once did it, in the same run; the window should answer
// within 100 ms throughout. Two floors of the same run show what the machine itself costs: the
// longest gap while nothing happens, and while another thread only fills and frees as much
// memory as the save's text once took (as UTF-16, then as UTF-8; a save now makes it a MiB at a
// time).
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>

#include "AtomicFileWriter.h"
#include "BenchTheme.h"
#include "DesktopLinkOpener.h"
#include "ImageCatalogue.h"
#include "ModFileSnapshot.h"
#include "ModFileWriter.h"
#include "ModStore.h"
#include "NativeFileDialogPresenter.h"
#include "OldContentCopies.h"
#include "QtHostOperations.h"
#include "ResearchCanvas.h"
#include "ResearchPreview.h"
#include "ThenOn.h"
#include "UnjoinedWork.h"
#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype TARGET_BYTES = qint64(250) << 20;  // just under the limit
constexpr int NAME_LENGTH = 200;
constexpr qint64 ANSWER_MS = 100;

// The longest the UI thread went without running its event loop while the probe ran.
class StallProbe {
public:
    StallProbe()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    }
    void start()
    {
        longest_ = 0;
        clock_.start();
        last_ = 0;
        timer_.start();
    }
    // Stops, and answers the longest gap in milliseconds.
    double stop()
    {
        tick();
        timer_.stop();
        return double(longest_) / 1e6;
    }

private:
    void tick()
    {
        const qint64 now = clock_.nsecsElapsed();
        longest_ = std::max(longest_, now - last_);
        last_ = now;
    }

    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

vlt::PackageRecord package(int i)
{
    vlt::PackageRecord record;
    record.name =
        QStringLiteral("%1 pin ").arg(2 + i % 9998) + QString(NAME_LENGTH, QChar(u'A' + i % 26)) + QString::number(i);
    record.res = 0;
    record.img = vlt::PACKAGE_IMAGES[std::size_t(i) % vlt::PACKAGE_IMAGES.size()].value.toString();
    return record;
}

vlt::ResearchRecord entryOf(const vlt::PackageRecord& record, int i)
{
    vlt::ResearchRecord entry;
    entry.name = record.name;
    entry.category = QStringLiteral("Custom");
    entry.x = 1 + (i * 37 % 1090) / 10.0;
    entry.y = 1 + (i * 53 % 180) / 10.0;
    return entry;
}

// Packages with long names and a research entry each, until the file's text nears the limit.
vlt::ModDocument modAtTheLimit()
{
    vlt::ModDocument sample;
    sample.research.emplace();
    constexpr int SAMPLE = 1000;
    for (int i = 0; i < SAMPLE; ++i) {
        sample.packages.append(package(i));
        sample.research->append(entryOf(sample.packages.back(), i));
    }
    const qsizetype perPackage = vlt::serializeModFileUtf8(sample).size() / SAMPLE;
    const int count = int(TARGET_BYTES / perPackage);

    vlt::ModDocument document;
    document.meta = {QStringLiteral("Ann"), QStringLiteral("At the limit"), QStringLiteral("1.0"),
                     QStringLiteral("0.2.12"), QStringLiteral("1.0.0")};
    document.research.emplace();
    document.packages.reserve(count);
    document.research->reserve(count);
    for (int i = 0; i < count; ++i) {
        document.packages.append(package(i));
        document.research->append(entryOf(document.packages.back(), i));
    }
    return document;
}

void benchmarkKeep(const QByteArray& a, const QByteArray& b)
{
    benchmark::DoNotOptimize(a.constData());
    benchmark::DoNotOptimize(b.constData());
}

// Runs the event loop until `done` holds.
template <typename Done>
void waitFor(Done done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// How a save makes its text: all on the UI thread and handed over, whole on the host's worker,
// or a MiB at a time on the worker from a snapshot, as the editor does now.
enum class SaveText { OnUiThread, WholeOnWorker, InPieces };

double saveStall(vlt::QtHostOperations& host, const vlt::ModDocument& document, const QString& path, SaveText making,
                 StallProbe& probe)
{
    QObject receiver;
    bool answered = false;
    probe.start();
    QTimer::singleShot(0, &receiver, [&] {
        vlt::FileBytes bytes;
        if (making == SaveText::OnUiThread)
            bytes = [made = vlt::serializeModFileUtf8(document)] { return made; };
        else if (making == SaveText::WholeOnWorker)
            bytes = [document] { return vlt::serializeModFileUtf8(document); };
        else
            bytes = vlt::modFileSnapshot(document);
        vlt::thenOn(host.writeFileText(path, std::move(bytes)), &receiver, [&](vlt::HostResult<vlt::HostDone> result) {
            answered = true;
            if (std::holds_alternative<vlt::HostFailure>(result))
                std::fprintf(stderr, "save failed: %s\n", qPrintable(std::get<vlt::HostFailure>(result).message));
        });
    });
    waitFor([&] { return answered; });
    return probe.stop();
}

// Opening the preview until the mod's boxes show: all worked out on the UI thread (a canvas
// made of the whole tree), or the preview as it is now.
double previewStall(const vlt::ModStore& store, QWidget& window, bool allOnUiThread, StallProbe& probe)
{
    const vlt::Theme& theme = vlt::bench::installedTheme()->theme;
    std::unique_ptr<QWidget> shown;
    bool drawn = false;
    probe.start();
    QTimer::singleShot(0, &window, [&] {
        if (allOnUiThread) {
            shown = std::make_unique<vlt::ResearchCanvas>(
                vlt::buildResearchTree(store.document(), vlt::ResearchCanvas::textLabelWidth(theme)), theme);
            drawn = true;
        } else {
            auto preview = std::make_unique<vlt::ResearchPreview>(store, theme);
            QObject::connect(preview.get(), &vlt::ResearchPreview::drawn, [&drawn] { drawn = true; });
            shown = std::move(preview);
        }
        window.layout()->addWidget(shown.get());
        window.repaint();
    });
    waitFor([&] { return drawn; });
    window.repaint();
    const double stall = probe.stop();
    shown.reset();
    QCoreApplication::processEvents();
    return stall;
}

// The machine's own stall while another thread fills and frees as much memory as a save's text
// once took (the text as UTF-16, then as UTF-8), doing nothing else.
double memoryStall(StallProbe& probe, qsizetype bytes)
{
    std::atomic<bool> done = false;
    probe.start();
    vlt::startUnjoined([&done, bytes] {
        {
            QByteArray wide(bytes * 2, 'w');
            QByteArray narrow(bytes, 'n');
            benchmarkKeep(wide, narrow);
        }
        done = true;
    });
    waitFor([&] { return done.load(); });
    return probe.stop();
}

// The machine's own noise: the longest gap while nothing happens, for as long as a save takes.
double idleStall(StallProbe& probe, int milliseconds)
{
    probe.start();
    QElapsedTimer clock;
    clock.start();
    waitFor([&] { return clock.elapsed() >= milliseconds; });
    return probe.stop();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vlt::bench::installTheme();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("limit.vltmod"));

    vlt::ModStore store;
    store.set(modAtTheLimit());
    const qsizetype bytes = vlt::serializeModFileUtf8(*store.document()).size();

    // Writes go straight to the file: no dialog grants it here.
    auto keeper = std::make_shared<vlt::OldContentCopies>(folder.filePath(QStringLiteral("data")));
    vlt::HostFileAccess files = vlt::HostFileAccess::fileSystem(keeper);
    files.write = [keeper](const vlt::FileScope&, const QString& target, const vlt::ByteSource& contents) {
        return vlt::writeFileSafely(target, contents, *keeper);
    };
    vlt::QtHostOperations host(vlt::AppIdentity{}, std::make_unique<vlt::NativeFileDialogPresenter>(),
                               std::make_unique<vlt::DesktopLinkOpener>(), std::move(files));

    QWidget window;
    window.resize(1280, 720);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    window.show();
    QCoreApplication::processEvents();

    StallProbe probe;
    constexpr int RUNS = 3;
    double saveBefore = 0;
    double saveNow = 0;
    double saveWhole = 0;
    double previewBefore = 0;
    double previewNow = 0;
    double idle = 0;
    double memory = 0;
    for (int run = 0; run < RUNS; ++run) {
        idle = std::max(idle, idleStall(probe, 3000));
        memory = std::max(memory, memoryStall(probe, bytes));
        saveBefore = std::max(saveBefore, saveStall(host, *store.document(), path, SaveText::OnUiThread, probe));
        saveWhole = std::max(saveWhole, saveStall(host, *store.document(), path, SaveText::WholeOnWorker, probe));
        saveNow = std::max(saveNow, saveStall(host, *store.document(), path, SaveText::InPieces, probe));
        previewBefore = std::max(previewBefore, previewStall(store, window, true, probe));
        previewNow = std::max(previewNow, previewStall(store, window, false, probe));
    }

    std::printf("\n%lld packages, %.1f MiB of text; the longest stall of the UI thread over %d runs\n",
                static_cast<long long>(store.document()->packages.size()), double(bytes) / (1 << 20), RUNS);
    std::printf("%-34s %12s %12s %10s %14s\n", "", "all on UI ms", "now ms", "now/all", "now/100 ms");
    std::printf("%-34s %12s %12.1f %10s %14.2f\n", "nothing (the machine's own noise)", "", idle, "", idle / ANSWER_MS);
    std::printf("%-34s %12s %12.1f %10s %14.2f\n", "a worker filling 3x the text in memory", "", memory, "",
                memory / ANSWER_MS);
    std::printf("%-34s %12s %12.1f %10s %14.2f\n", "save, text made whole on the worker", "", saveWhole, "",
                saveWhole / ANSWER_MS);
    std::printf("%-34s %12.1f %12.1f %10.3f %14.2f\n", "save the mod file", saveBefore, saveNow, saveNow / saveBefore,
                saveNow / ANSWER_MS);
    std::printf("%-34s %12.1f %12.1f %10.3f %14.2f\n", "open the R&D preview until drawn", previewBefore, previewNow,
                previewNow / previewBefore, previewNow / ANSWER_MS);
    return 0;
}
