// Renders the style gallery and every screen offscreen to PNG files:
//   vlt_screenshots <output folder> [name filter]

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QTest>
#include <cstdio>

#include "EmbeddedAssets.h"
#include "Scenes.h"
#include "Theme.h"

namespace {

// Time for fades and queued navigation to settle before a picture is taken.
constexpr int SETTLE_MS = 400;

// Returns false if build gives no widget or the window is never exposed; otherwise returns whether
// the PNG was saved. Each scene waits to settle twice: once after showing and once after
// afterShow.
bool render(const vlt::Scene& scene, const vlt::SceneContext& context, const QDir& folder)
{
    std::unique_ptr<QWidget> widget = scene.build(context);
    if (!widget)
        return false;
    // Scenes that are not windows of their own get the window's background.
    std::unique_ptr<QWidget> holder;
    QWidget* shown = widget.get();
    // QMainWindow scenes are shown as built. Other widgets are handed to a fresh window that owns
    // them, and holder deletes that window, with the widget inside it, when render returns.
    if (!qobject_cast<QMainWindow*>(shown)) {
        auto window = std::make_unique<QMainWindow>();
        window->setCentralWidget(widget.release());
        holder = std::move(window);
        shown = holder.get();
    }
    // The size is applied to the shown window, so each picture comes out at exactly scene.size.
    shown->resize(scene.size);
    shown->show();
    if (!QTest::qWaitForWindowExposed(shown))
        return false;
    QTest::qWait(SETTLE_MS);
    if (scene.afterShow) {
        scene.afterShow(shown);
        QTest::qWait(SETTLE_MS);
    }
    const QString path = folder.filePath(scene.name + QStringLiteral(".png"));
    // Saving to a name that already exists overwrites the old picture.
    return shown->grab().save(path, "PNG");
}

}  // namespace

int main(int argc, char** argv)
{
    // This has to happen before QApplication is constructed, because the platform plugin is chosen
    // then. A platform the caller set explicitly is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // Exit codes: 2 for wrong usage, and 1 when the folder cannot be made or any scene fails.
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: vlt_screenshots <output folder> [name filter]\n");
        return 2;
    }
    QDir folder(args.at(1));
    // mkpath(".") creates the folder and any missing parents, and succeeds if the folder already
    // exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qUtf8Printable(args.at(1)));
        return 1;
    }
    const QString filter = args.size() > 2 ? args.at(2) : QString();

    const vlt::EmbeddedAssets assets;
    vlt::Theme theme(assets);
    // The theme is installed before any scene is built, so every widget takes on the style.
    theme.install(app);
    const vlt::SceneContext context{theme};

    // Scenes render in the order these calls add them. A duplicate name throws out of add, and
    // nothing catches it here.
    vlt::SceneList scenes;
    vlt::addStyleGalleryScenes(scenes);
    vlt::addRouteScenes(scenes);
    vlt::addHomeAndNewModScenes(scenes);
    vlt::addFormScenes(scenes);
    vlt::addTableScenes(scenes);
    vlt::addPreviewScenes(scenes);
    vlt::addEditorScenes(scenes);

    int failures = 0;
    for (const vlt::Scene& scene : scenes.scenes()) {
        // The filter is a case-sensitive substring match, so "table" keeps every "editor-table-"
        // scene.
        if (!filter.isEmpty() && !scene.name.contains(filter))
            continue;
        const bool saved = render(scene, context, folder);
        std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "wrote" : "FAILED", qUtf8Printable(scene.name));
        // A failed scene is counted and the loop goes on with the rest.
        failures += saved ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}
