#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "EmbeddedAssets.h"
#include "FakeHostOperations.h"
#include "MainWindow.h"
#include "ModDocument.h"
#include "Theme.h"

class QAction;
class QLineEdit;
class QWidget;

namespace vlt {
class ScreenFrame;
}

namespace vlt::test {

// A mod of `packages` packages with names of every kind, every other one with a research
// entry somewhere on the tree.
ModDocument sampleMod(int packages);

// The line edit a focused text field, number field or editable select types into, if any.
QLineEdit* textFieldOf(QWidget* widget);

// The program's window as it runs, over a host whose answers the test scripts: the embedded
// assets, the theme installed on the screens, the route table, the screen frame and the main
// window with its menus. It opens on the home screen with `mod` held, shown and active.
// Input goes in through the window system, as a user's does: to the window under the widget
// for the mouse, to the window that has the keyboard for keys, so popups, modal boxes and
// shortcuts take their part.
class AssembledWindow {
public:
    explicit AssembledWindow(const ModDocument& mod);
    ~AssembledWindow();
    AssembledWindow(const AssembledWindow&) = delete;
    AssembledWindow& operator=(const AssembledWindow&) = delete;

    MainWindow& window() { return *window_; }
    ScreenFrame& frame() { return *frame_; }
    FakeHostOperations& host() { return host_; }
    const ModDocument* document() const;
    QWidget* screen() const;

    // A menu item by its text ("Undo" also finds "Undo Remove 14 pin DIP").
    QAction* menuItem(const QString& text) const;
    // Opens the item's menu from the menu bar and clicks the item, as with the mouse. A
    // disabled item leaves its menu open; it is closed with Escape.
    void chooseFromMenu(QAction* item);
    // Presses the item's shortcut on the window that has the keyboard.
    void pressShortcut(QAction* item);

    void click(QWidget* widget);
    void click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString& text);
    // Presses Tab until `wanted` says yes of the focused widget (at most a few dozen times).
    QWidget* tabTo(const std::function<bool(QWidget*)>& wanted);
    QWidget* tabTo(const QString& objectName);
    // Empties the focused text field with End and Backspace.
    void emptyFocusedField();
    // Lets queued work and navigation run, and waits until nothing slides or fades any more
    // (unless told not to wait).
    void settle();
    void setWaitsUntilStill(bool waits) { waitsUntilStill_ = waits; }
    // Shows the window again and gives it the keyboard (after it was minimized or closed).
    void restore();

    // Screens reached as a user does from the home screen.
    void openEditor();
    // The table's view, its row count, and a click on one of its cells.
    QWidget* tableView() const;
    int tableRows() const;
    void clickTableCell(int row, int column);
    void removeFirstPackage();
    void openFirstPackage();
    void openSettings();
    void openPreview();

private:
    EmbeddedAssets assets_;
    Theme theme_{assets_};
    FakeHostOperations host_;
    ScreenFrame* frame_ = nullptr;
    std::unique_ptr<MainWindow> window_;
    bool waitsUntilStill_ = true;
};

}  // namespace vlt::test
