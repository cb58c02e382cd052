#pragma once

#include <QWidget>

namespace vlt {

class EditorSideMenu;

// The editor's area below its header: the content (the table, the settings or the preview)
// fills it below a small space, and the side menu lies over the content's left edge.
class EditorWorkArea : public QWidget {
public:
    explicit EditorWorkArea(QWidget* parent = nullptr);

    // Both are children of this area.
    void setParts(QWidget* content, EditorSideMenu* menu);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeMenu();

    QWidget* content_ = nullptr;
    EditorSideMenu* menu_ = nullptr;
};

}  // namespace vlt
