// The editor screen in the states a modder meets: an empty mod, packages sorted by a column,
// the removal notice, a failed save, the fallback, the side menu opened by the pointer, the
// settings and the preview in place of the table, and a new package refused for its name.

#include <QApplication>
#include <QEnterEvent>
#include <QMainWindow>
#include <QMenuBar>

#include "AppRoutes.h"
#include "EditorScreen.h"
#include "EditorSideMenu.h"
#include "FakeHostOperations.h"
#include "PackageTable.h"
#include "RecordDefaults.h"
#include "SampleRecords.h"
#include "Scenes.h"
#include "ScreenFrame.h"

namespace vlt {

namespace {

using namespace Qt::Literals::StringLiterals;

// Starts from newPackage's defaults and sets the name, image and the seven numbers, which
// packageWith takes as one list in this order.
PackageRecord package(const QString& name, const QString& img, double cost, double time, double unit, double perf,
                      double stab, double build, double res)
{
    return test::packageWith(newPackage(), name, img, {cost, time, unit, perf, stab, build, res});
}

// With false the mod has metadata and an empty research list; with true it gets six packages with
// numbers from small to millions, fractions included, and three research entries tied to three of
// them by package name.
ModDocument tinyChips(bool withPackages)
{
    ModDocument document;
    document.meta = {u"Ann"_s, u"Tiny Chips"_s, u"1.0"_s, u"0.2.12"_s, u"1.0.0"_s};
    document.research = QList<ResearchRecord>{};
    if (!withPackages)
        return document;
    document.packages = {
        package(u"40 pin Tower"_s, u"DIP40"_s, 25000, 12, 4.5, 1200, 850, 64, 0),
        package(u"14 pin Mini"_s, u"DIP14"_s, 1234567.4, 5, 12.345, 0, 0, 0, 1),
        package(u"68 pin Carrier"_s, u"PLCC64"_s, 98000.5, 30, 0.12345, 5300, 12345, 999, 0),
        package(u"300 pin Grid"_s, u"PGAGold"_s, 450000, 60, 85, 30000, 2500, 15000, 1),
        package(u"24 pin Slim"_s, u"DIP24"_s, 7500, 8, 2.25, 300, 400, 20, 1),
        package(u"1200 pin Land"_s, u"LGA"_s, 2500000, 120, 250, 125000, 90000, 64000, 0),
    };
    document.research->append(newResearchEntry(u"DIP"_s, u"40 pin Tower"_s));
    document.research->append(newResearchEntry(u"PLCC"_s, u"68 pin Carrier"_s));
    document.research->append(newResearchEntry(u"Custom"_s, u"1200 pin Land"_s));
    return document;
}

// The frame at "/edit" with a mod (or none), and a host whose answers the scene scripts.
class EditorWindow : public QMainWindow {
public:
    // The document is put in the frame's store before the route is shown, so the editor opens on
    // it; with none, the editor shows its fallback.
    EditorWindow(const Theme& theme, std::optional<ModDocument> document)
    {
        frame_ = new ScreenFrame(ROUTES, host_, theme, this);
        setCentralWidget(frame_);
        if (document)
            frame_->store().set(std::move(*document));
        frame_->showRoute(u"/edit"_s);
    }

    test::FakeHostOperations& host() { return host_; }
    EditorScreen* editor() const { return qobject_cast<EditorScreen*>(frame_->currentScreen()); }

private:
    test::FakeHostOperations host_;
    // The frame is a Qt child of this window, which deletes it; nothing here deletes it.
    ScreenFrame* frame_;
};

// Each scene is 1280 by 720; its builder makes a fresh window from its own copy of the document
// every time, and the action runs only if there is one and the frame really shows an EditorScreen.
Scene editorScene(const QString& name, std::optional<ModDocument> document, std::function<void(EditorWindow&)> act = {})
{
    return {name,
            {1280, 720},
            [document](const SceneContext& context) -> std::unique_ptr<QWidget> {
                return std::make_unique<EditorWindow>(context.theme, document);
            },
            [act](QWidget* shown) {
                // The builder always returns an EditorWindow; a reference dynamic_cast would throw
                // bad_cast for any other widget.
                auto& window = dynamic_cast<EditorWindow&>(*shown);
                if (act && window.editor())
                    act(window);
            }};
}

}  // namespace

void addEditorScenes(SceneList& scenes)
{
    scenes.add(editorScene(u"editor-empty"_s, tinyChips(false)));
    // The cost header is clicked twice in a row, and the scene captures the sort that results.
    scenes.add(editorScene(u"editor-sorted"_s, tinyChips(true), [](EditorWindow& window) {
        emit window.editor()->table()->headerClicked(u"cost"_s);
        emit window.editor()->table()->headerClicked(u"cost"_s);
    }));
    // Asks to remove the package at index 2, which brings up the removal notice the scene shows.
    scenes.add(editorScene(u"editor-removal-notice"_s, tinyChips(true),
                           [](EditorWindow& window) { emit window.editor()->table()->removeRequested(2); }));
    scenes.add(editorScene(u"editor-error-band"_s, tinyChips(true), [](EditorWindow& window) {
        // One save-dialog answer and one failing write are queued before the save starts, so the
        // save reaches the write and shows the host's failure.
        window.host().saveDialogAnswers.push_back(std::optional(u"/home/ann/mods/tiny.vltmod"_s));
        window.host().writeAnswers.push_back(
            HostFailure{u"Could not write /home/ann/mods/tiny.vltmod: no space left on the device."_s});
        window.editor()->controller().saveModFile();
    }));
    scenes.add(editorScene(u"editor-fallback"_s, std::nullopt));
    scenes.add(editorScene(u"editor-settings"_s, tinyChips(true),
                           [](EditorWindow& window) { window.editor()->controller().toggleSettings(); }));
    scenes.add(editorScene(u"editor-preview"_s, tinyChips(true),
                           [](EditorWindow& window) { window.editor()->controller().togglePreview(); }));
    // Under a menu bar, as the program shows it: the column takes its shares of the page below.
    scenes.add(editorScene(u"editor-preview-menu-bar"_s, tinyChips(true), [](EditorWindow& window) {
        // Real menus take height from the window, so the preview is laid out in the page left
        // below the bar.
        for (const QString& menu : {u"File"_s, u"Edit"_s, u"Window"_s, u"Help"_s})
            window.menuBar()->addMenu(menu);
        window.editor()->controller().togglePreview();
    }));
    scenes.add(editorScene(u"editor-package-refused"_s, tinyChips(true), [](EditorWindow& window) {
        // The fresh package is saved without renaming, so it keeps its default name and is refused
        // for it.
        window.editor()->controller().addPackage();
        window.editor()->savePackage();  // "14 pin DIP" is the base game's
    }));
    scenes.add(editorScene(u"editor-menu-expanded"_s, tinyChips(true), [](EditorWindow& window) {
        EditorSideMenu* menu = window.editor()->sideMenu();
        // An enter event at a point inside the menu, with matching local, window and global
        // positions, is handled as the pointer arriving over it, which expands the menu.
        const QPointF inside(20, 40);
        QEnterEvent enter(inside, inside, menu->mapToGlobal(inside));
        QApplication::sendEvent(menu, &enter);
    }));
}

}  // namespace vlt
