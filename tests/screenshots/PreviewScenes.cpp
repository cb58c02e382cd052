// The research preview: the base tree alone, a mod whose entries overlap the game's and each
// other's (with the tooltip of one), and the far end of the tree.

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ModStore.h"
#include "ResearchCanvas.h"
#include "ResearchPreview.h"
#include "SampleRecords.h"
#include "Scenes.h"
#include "StyleClass.h"
#include "Tooltip.h"

namespace vlt {

namespace {

// The preview over a store of its own, as the editor shows it in its content area.
class PreviewHolder : public QWidget {
public:
    // The store is filled before the preview is built over it, so the preview starts with the
    // scene's document already in place.
    PreviewHolder(const Theme& theme, const ModDocument& document)
    {
        store_.set(document);
        preview_ = new ResearchPreview(store_, theme, this);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(preview_);
    }
    // Members are destroyed before the QWidget base deletes its children, so without this delete
    // the preview would outlive the store it was given by a short span; deleting it here removes
    // the preview while store_ still exists.
    ~PreviewHolder() override { delete preview_; }

    ResearchPreview* preview() const { return preview_; }

private:
    // Each holder owns its own store, so every build of a scene starts from its own copy of the
    // document.
    ModStore store_;
    ResearchPreview* preview_;
};

// Each call adds a package and a research entry of the same name at grid position x, y, so every
// research box has a package behind it.
void addEntry(ModDocument& document, const QString& name, const QString& img, const QString& category, double x,
              double y)
{
    document.packages.append(test::namedPackage(name, 0, img));
    // research is optional and starts empty, so the first entry creates the list and later entries
    // append to it.
    if (!document.research)
        document.research.emplace();
    document.research->append(test::cpuResearch(name, category, {42000, 240, 300, 1978}, x, y));
}

// The MYCHIP entries sit at x 2.2 and 2.4 on the same row, so they crowd each other. The STACK
// entries share one spot, and one entry lies far beyond the others.
ModDocument overlappingMod()
{
    ModDocument document;
    addEntry(document, QStringLiteral("40 pin DIP"), QStringLiteral("DIP40"), QStringLiteral("DIP"), 5.5, 0);
    addEntry(document, QStringLiteral("20 pin MYCHIP"), QStringLiteral("PGAGold"), QStringLiteral("Custom"), 2.2, 1);
    addEntry(document, QStringLiteral("21 pin MYCHIP"), QStringLiteral("PGANew"), QStringLiteral("Custom"), 2.4, 1);
    addEntry(document, QStringLiteral("28 pin LONGERNAME"), QStringLiteral("LGA"), QStringLiteral("Custom"), 3, 5);
    // The loop gives five names, from "50 pin STACK" at i = 0 to "54 pin STACK" at i = 4, all at
    // exactly (6.5, 5).
    for (int i = 0; i < 5; ++i)
        addEntry(document, QStringLiteral("%1 pin STACK").arg(50 + i), QStringLiteral("PLCC48"), QStringLiteral("PLCC"),
                 6.5, 5);
    addEntry(document, QStringLiteral("80 pin FAR"), QStringLiteral("PGAModern"), QStringLiteral("PGA"), 110, 19);
    return document;
}

// The document is captured by value, so each build makes a fresh holder from an unchanged copy.
// The holder is not a QMainWindow, so the renderer wraps it in one and afterShow receives that
// window. This is why the preview is found with findChild, and why the action is skipped when no
// preview is found.
Scene previewScene(const QString& name, ModDocument document, std::function<void(ResearchPreview*)> act)
{
    return {name,
            {1280, 720},
            [document](const SceneContext& context) -> std::unique_ptr<QWidget> {
                return std::make_unique<PreviewHolder>(context.theme, document);
            },
            [act](QWidget* shown) {
                if (auto* preview = shown->findChild<ResearchPreview*>())
                    act(preview);
            }};
}

// Shows the tooltip of the box of a name, as if the pointer rested on it.
void showBoxTooltip(ResearchPreview* preview, const QString& name)
{
    // The search is linear and stops at the first box with the name. If no box has that name, no
    // tooltip is shown and nothing reports it.
    ResearchCanvas* canvas = preview->canvas();
    const ResearchTree& tree = canvas->tree();
    for (qsizetype i = 0; i < tree.boxes.size(); ++i) {
        const ResearchBox& box = tree.boxes[i];
        if (box.name == name) {
            // The tooltip text is built from the tree and the box's index, while its anchor and
            // placement come from the box itself.
            showTooltipAtNow(canvas, ResearchCanvas::tooltipAnchor(box), researchBoxTooltip(tree, i),
                             ResearchCanvas::tooltipPlacement(box));
            return;
        }
    }
}

}  // namespace

void addPreviewScenes(SceneList& scenes)
{
    // With an empty document, the named box has to be one the tree holds without any mod entry, or
    // nothing is shown.
    scenes.add(previewScene(QStringLiteral("preview-base"), ModDocument{},
                            [](ResearchPreview* preview) { showBoxTooltip(preview, QStringLiteral("14 pin DIP")); }));
    // "50 pin STACK" is the first of the five entries stacked on one spot.
    scenes.add(previewScene(QStringLiteral("preview-mod-overlap"), overlappingMod(),
                            [](ResearchPreview* preview) { showBoxTooltip(preview, QStringLiteral("50 pin STACK")); }));
    // Opened from the keyboard: the drawing area shows its focus; a first-row box's long tooltip.
    scenes.add(previewScene(QStringLiteral("preview-keyboard"), overlappingMod(), [](ResearchPreview* preview) {
        preview->drawingArea()->setFocus(Qt::TabFocusReason);
        showBoxTooltip(preview, QStringLiteral("20 pin MYCHIP"));
    }));
    scenes.add(previewScene(QStringLiteral("preview-far-right"), overlappingMod(), [](ResearchPreview* preview) {
        QScrollArea* area = preview->drawingArea();
        // Both bars go to their maximum, so the view shows the far bottom-right of the tree, where
        // "80 pin FAR" (x 110, y 19) was placed.
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        // Style sheets read dynamic properties only when the widget is polished, so the property
        // change needs a repolish to take effect.
        preview->closeButton()->setProperty("forceFocus", true);
        repolish(preview->closeButton());
        showBoxTooltip(preview, QStringLiteral("80 pin FAR"));
    }));
}

}  // namespace vlt
