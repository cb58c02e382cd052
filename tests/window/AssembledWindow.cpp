/*
 * Drives a fully assembled main window for tests: it builds the screen frame, theme and main
 * window around a given mod document, then simulates menus, shortcuts, clicks, typing and Tab
 * focus through real window handles. Each input helper ends in settle(), which delivers queued
 * events and deferred deletions, waits for the unjoined pool and pending file readings, and can
 * also wait until no top-level window animates. sampleMod builds a repeatable mod to load. The
 * screen helpers search the current screen by type, object name or accessible name, so their
 * results depend on the route the frame is showing.
 */
#include "AssembledWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QWindow>
#include <algorithm>

#include "AnimationsRunning.h"
#include "AppIdentity.h"
#include "AppRoutes.h"
#include "ModConstants.h"
#include "ModFileLoader.h"
#include "ScreenFrame.h"
#include "UnjoinedWork.h"

namespace vlt::test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Maximum number of Tab presses tabTo makes before it gives up and returns null.
constexpr int TAB_LIMIT = 60;
// Longer than any slide or fade takes, however loaded the machine.
constexpr int STILL_LIMIT_MS = 10000;

// Removes every ampersand so mnemonic markers don't affect matching; "&File" becomes "File".
QString plainText(QString text)
{
    return text.remove(u'&');
}

// Picks the widget whose window gets keyboard input, in this order: an open popup, a modal dialog,
// the active window, and otherwise the main window passed in.
QWidget* keyboardWindowWidget(MainWindow& fallback)
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return &fallback;
}

// Whether anything in any window still slides or fades.
bool anythingAnimated()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(),
                       [](const QWidget* window) { return animationsRunning(window); });
}

}  // namespace

// Builds a repeatable mod. Only even indices get res 0 and a research entry of the same name, so 5
// packages give entries for 0, 2 and 4. Example: i = 3 gives "31 pin CHIPX" with cost 1250.5 and
// no entry; i = 4 gives "38 pin ÜBER" with an entry at x 53, y 0.
ModDocument sampleMod(int packages)
{
    static const QStringList kinds = {u"DIP"_s, u"PLCC"_s, u"PGA"_s, u"CHIPX"_s, u"ÜBER"_s};
    static const QStringList images = {u"DIP14"_s, u"PLCC32"_s, u"PGAGold"_s, u"LGA"_s, u"DIP56"_s, u"PGAModern"_s};
    ModDocument mod;
    mod.meta = {u"Zed & Co"_s, u"Chip Pack"_s, u"1.2"_s, SUPPORTED_GAME_VERSION.toString(), u"1.0.0"_s};
    mod.research.emplace();
    for (int i = 0; i < packages; ++i) {
        PackageRecord package;
        package.name = QString::number(10 + 7 * i) + u" pin "_s + kinds[i % kinds.size()];
        package.cost = 500 + 250.5 * i;
        package.time = 3 + i % 9;
        package.unit = 1.25 * (i + 1);
        package.perf = i * 3;
        package.stab = 100 - i;
        package.build = (i * 37) % 50;
        package.maxClock = 1000 * (i + 1);
        package.maxCore = QString::number(i % 6);
        package.img = images[i % images.size()];
        package.res = i % 2 == 0 ? 0 : 1;
        mod.packages.append(package);
        if (package.res == 0) {
            ResearchRecord entry;
            entry.name = package.name;
            entry.tab = u"CPU"_s;
            // CHIPX entries are filed under "Custom"; every other entry uses its kind as the
            // category.
            entry.category = kinds[i % kinds.size()] == u"CHIPX"_s ? u"Custom"_s : kinds[i % kinds.size()];
            entry.cost = 5000 + i;
            entry.resPoints = 100 + i;
            entry.xp = 10 * i;
            entry.year = 1970 + i;
            entry.x = 1 + (i * 13) % 110;
            // Every fourth package's entry sits in row 0; the others get 1 + (7i mod 19), so i = 2
            // lands in row 15.
            entry.y = i % 4 == 0 ? 0 : 1 + (i * 7) % 19;
            mod.research->append(entry);
        }
    }
    return mod;
}

// The frame is created first because the theme install and the window both take it. The mod is
// stored before the home route is shown. The result of waiting for activation is ignored, and
// settle runs either way.
AssembledWindow::AssembledWindow(const ModDocument& mod)
{
    frame_ = new ScreenFrame(ROUTES, host_, theme_);
    theme_.install(*qobject_cast<QApplication*>(QCoreApplication::instance()), frame_);
    window_ =
        std::make_unique<MainWindow>(MainWindowConfig(), appIdentity(), frame_, frame_->documentHistory(), QIcon());
    frame_->store().set(mod);
    frame_->showRoute(HOME_ROUTE.toString());
    window_->show();
    window_->activateWindow();
    std::ignore = QTest::qWaitForWindowActive(window_.get());
    settle();
}

// The loop asks for the active popup again after each close, so nested popups close one by one.
// After that the window is destroyed and settle delivers its deferred deletions.
AssembledWindow::~AssembledWindow()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    window_.reset();
    settle();
}

const ModDocument* AssembledWindow::document() const
{
    return frame_->store().document();
}

QWidget* AssembledWindow::screen() const
{
    return frame_->currentScreen();
}

// Searches the items of each menu-bar menu. This assumes every bar action carries a menu. An item
// matches on equal text, or when the text is followed by a space and more words; the first match
// wins.
QAction* AssembledWindow::menuItem(const QString& text) const
{
    for (QAction* menuAction : window_->menuBar()->actions()) {
        for (QAction* item : menuAction->menu()->actions()) {
            const QString shown = plainText(item->text());
            if (shown == text || shown.startsWith(text + u' '))
                return item;
        }
    }
    return nullptr;
}

// The last menu that holds the item is opened by clicking its title in the bar, and then the item
// itself is clicked. Nothing happens if no menu holds the item or the menu fails to open.
void AssembledWindow::chooseFromMenu(QAction* item)
{
    QMenuBar* bar = window_->menuBar();
    QMenu* menu = nullptr;
    for (QAction* menuAction : bar->actions()) {
        if (menuAction->menu()->actions().contains(item))
            menu = menuAction->menu();
    }
    if (!menu)
        return;
    click(bar, bar->actionGeometry(menu->menuAction()).center());
    if (!menu->isVisible())
        return;
    click(menu, menu->actionGeometry(item).center());
    // A disabled item leaves the menu open: Escape closes it, and Escape again takes the
    // keyboard from the menu bar back to where it was.
    for (int i = 0; i < 3 && QApplication::activePopupWidget(); ++i)
        key(Qt::Key_Escape);
    if (QApplication::focusWidget() == bar)
        key(Qt::Key_Escape);
    settle();
}

void AssembledWindow::pressShortcut(QAction* item)
{
    // Only the first key combination of the action's shortcut is pressed.
    const QKeyCombination combination = item->shortcut()[0];
    key(combination.key(), combination.keyboardModifiers());
}

void AssembledWindow::click(QWidget* widget)
{
    click(widget, widget->rect().center());
}

// The click goes through the top-level QWindow at the point mapped into top-level coordinates, so
// it arrives as window input. A window without a native handle gets no click and no settle.
void AssembledWindow::click(QWidget* widget, QPoint at, Qt::MouseButton button)
{
    QWidget* top = widget->window();
    QWindow* handle = top->windowHandle();
    if (!handle)
        return;
    QTest::mouseClick(handle, button, Qt::NoModifier, widget->mapTo(top, at));
    settle();
}

void AssembledWindow::key(int key, Qt::KeyboardModifiers modifiers)
{
    // Falls back to the main window's handle when the chosen widget has no native window.
    QWindow* handle = keyboardWindowWidget(*window_)->windowHandle();
    if (!handle)
        handle = window_->windowHandle();
    QTest::keyClick(handle, Qt::Key(key), modifiers);
    settle();
}

void AssembledWindow::type(const QString& text)
{
    QWindow* handle = keyboardWindowWidget(*window_)->windowHandle();
    for (const QChar c : text) {
        // One key press per character; a character outside the basic plane comes in two halves
        // of one press, as an input method sends it.
        if (c.isLowSurrogate())
            continue;
        const qsizetype at = &c - text.constData();
        const QString typed = c.isHighSurrogate() ? text.mid(at, 2) : QString(c);
        // Key_unknown with the character as event text, so only the text carries what was typed.
        QTest::sendKeyEvent(QTest::Click, handle, Qt::Key_unknown, typed, Qt::NoModifier);
    }
    settle();
}

// Focus is checked before each press, so a widget that already matches is returned without any
// key. The result is null after TAB_LIMIT presses without a match.
QWidget* AssembledWindow::tabTo(const std::function<bool(QWidget*)>& wanted)
{
    for (int i = 0; i < TAB_LIMIT; ++i) {
        QWidget* focused = QApplication::focusWidget();
        if (focused && wanted(focused))
            return focused;
        key(Qt::Key_Tab);
    }
    return nullptr;
}

// Matches when the focused widget or any ancestor has the name, so the inner editor of a named
// spin box counts.
QWidget* AssembledWindow::tabTo(const QString& objectName)
{
    return tabTo([&](QWidget* focused) {
        for (QWidget* w = focused; w; w = w->parentWidget()) {
            if (w->objectName() == objectName)
                return true;
        }
        return false;
    });
}

// For a spin box or combo box this returns the inner line edit, or null if it has none; any other
// widget gives null.
QLineEdit* textFieldOf(QWidget* widget)
{
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line;
    if (qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QComboBox*>(widget))
        return widget->findChild<QLineEdit*>();
    return nullptr;
}

// Moves to the end and then backspaces until the field is empty, at most 40 times. It stops at
// once when focus is not in a text field.
void AssembledWindow::emptyFocusedField()
{
    key(Qt::Key_End);
    for (int i = 0; i < 40; ++i) {
        QLineEdit* line = textFieldOf(QApplication::focusWidget());
        if (!line || line->text().isEmpty())
            return;
        key(Qt::Key_Backspace);
    }
}

void AssembledWindow::settle()
{
    // Each round runs events, deferred deletions, the pool wait and the file readings; three
    // rounds let work queued by one step be delivered in a later round.
    const auto deliver = [] {
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            unjoinedPool().waitForDone();
            ModFileLoader::waitForReadings();
        }
    };
    deliver();
    // Still once nothing slides or fades: what leaves at the end of its slide (the removal
    // notice) has left, whatever the machine's load.
    if (waitsUntilStill_ && anythingAnimated()) {
        // A timeout is ignored; settle still runs another delivery after the limit passes.
        std::ignore = QTest::qWaitFor([] { return !anythingAnimated(); }, STILL_LIMIT_MS);
        deliver();
    }
}

void AssembledWindow::restore()
{
    window_->showNormal();
    window_->activateWindow();
    std::ignore = QTest::qWaitForWindowActive(window_.get());
    settle();
}

void AssembledWindow::openEditor()
{
    // Goes to the home route first if it isn't showing, then clicks the continue button if the
    // home screen has one. Otherwise it only settles.
    if (frame_->currentRoute() != HOME_ROUTE.toString()) {
        frame_->showRoute(HOME_ROUTE.toString());
        settle();
    }
    if (auto* resume = screen()->findChild<QAbstractButton*>(u"homeContinueButton"_s))
        click(resume);
    settle();
}

QWidget* AssembledWindow::tableView() const
{
    return screen()->findChild<QTableView*>();
}

int AssembledWindow::tableRows() const
{
    auto* view = qobject_cast<QTableView*>(tableView());
    // Returns 0 when there is no table or the table has no model.
    return view && view->model() ? view->model()->rowCount() : 0;
}

void AssembledWindow::clickTableCell(int row, int column)
{
    auto* view = qobject_cast<QTableView*>(tableView());
    if (!view || !view->model())
        return;
    const QModelIndex index = view->model()->index(row, column);
    // Scrolls first so the cell's visual rectangle lies inside the viewport before it is clicked.
    view->scrollTo(index);
    click(view->viewport(), view->visualRect(index).center());
}

void AssembledWindow::removeFirstPackage()
{
    auto* view = qobject_cast<QTableView*>(tableView());
    // Clicks row 0 in the table's last column.
    if (view && view->model())
        clickTableCell(0, view->model()->columnCount() - 1);
}

void AssembledWindow::openFirstPackage()
{
    // Clicks row 0 in column 2.
    clickTableCell(0, 2);
}

namespace {

QAbstractButton* sideMenuEntry(QWidget* screen, const QString& label)
{
    // Returns the first visible button, in findChildren order, whose accessible name equals the
    // label exactly; ampersands are compared as they stand.
    for (QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
        if (button->accessibleName() == label && button->isVisible())
            return button;
    }
    return nullptr;
}

}  // namespace

void AssembledWindow::openSettings()
{
    if (QAbstractButton* entry = sideMenuEntry(screen(), u"Mod settings"_s))
        click(entry);
}

void AssembledWindow::openPreview()
{
    if (QAbstractButton* entry = sideMenuEntry(screen(), u"Preview R&D"_s))
        click(entry);
}

}  // namespace vlt::test
