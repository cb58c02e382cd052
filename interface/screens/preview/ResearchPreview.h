#pragma once

#include <QWidget>

class QPushButton;
class QScrollArea;

namespace vlt {

class ModStore;
class ResearchArea;
class ResearchCanvas;
class Theme;
class WidgetFollower;
struct ModDocument;
struct ResearchTree;

// The base game's CPU research tree with the mod's own entries drawn into it, in a centred
// column under a bar with a close button. Read-only: the boxes answer the pointer with tooltips.
// Escape closes it as the close button does; Home and End scroll to the tree's start and end.
class ResearchPreview : public QWidget {
    Q_OBJECT
public:
    // A mod of more packages than this has its own boxes worked out on a worker thread: the base
    // game's boxes show at once, and the mod's join them when ready (drawn()).
    static constexpr qsizetype DRAWN_AT_ONCE = 20000;

    // Takes its snapshot of the store's document when constructed; later changes are not shown.
    ResearchPreview(const ModStore& store, const Theme& theme, QWidget* parent = nullptr);

    ResearchCanvas* canvas() const { return canvas_; }
    QScrollArea* drawingArea() const { return scroll_; }
    ResearchArea* drawingPanel() const { return area_; }
    QPushButton* closeButton() const { return close_; }

signals:
    void exitRequested();  // the close button, or Escape
    void drawn();          // a big mod's own boxes have joined the base game's

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static bool isDrawnAtOnce(const ModDocument& document);
    static ResearchTree drawnAtOnce(const ModDocument* document, const Theme& theme);
    void drawInBackground(const ModDocument& document, const Theme& theme);
    void placeColumn();

    QWidget* column_;
    QPushButton* close_;
    ResearchCanvas* canvas_;
    QScrollArea* scroll_;
    ResearchArea* area_;
    WidgetFollower* windowFollower_ = nullptr;  // the window whose size the column follows
};

}  // namespace vlt
