/*
 * Lays the content across the whole area below a 20 px space, and overlays the side menu along the
 * left edge at full height and the menu's preferred width. Resizes and each of the menu's width
 * steps re-place the menu.
 */
#include "EditorWorkArea.h"

#include "EditorSideMenu.h"

namespace vlt {

namespace {

constexpr int CONTENT_TOP_SPACE = 20;

}  // namespace

EditorWorkArea::EditorWorkArea(QWidget* parent) : QWidget(parent) {}

void EditorWorkArea::setParts(QWidget* content, EditorSideMenu* menu)
{
    content_ = content;
    menu_ = menu;
    connect(menu_, &EditorSideMenu::widthChanged, this, &EditorWorkArea::placeMenu);
}

void EditorWorkArea::placeMenu()
{
    if (!menu_)
        return;
    menu_->setGeometry(0, 0, menu_->preferredWidth(), height());
    // Raised each time so the menu stays over its content sibling.
    menu_->raise();
}

void EditorWorkArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (content_)
        content_->setGeometry(rect().adjusted(0, CONTENT_TOP_SPACE, 0, 0));
    placeMenu();
}

}  // namespace vlt
