// Every menu item, by its shortcut and chosen from its menu, in every screen with the keyboard
// focus on each kind of control: the program keeps running and the item does what it says.
// Inside a text field the Edit items act on the field's text; in the editor's table they act on
// its packages through the real clipboard; elsewhere, Undo and Redo act on the mod's history in
// the editor (a removal comes back) and every other Edit item does nothing.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "AssembledWindow.h"
#include "EditorScreen.h"
#include "ModFileText.h"
#include "ModFileWriter.h"
#include "PackageTable.h"
#include "PackageTableView.h"
#include "QStringPrinter.h"
#include "RemovalNotice.h"
#include "ScreenFrame.h"

namespace vlt::test {
namespace {

using namespace Qt::Literals::StringLiterals;

enum class Way { Shortcut, Menu };

// A screen with the keyboard focus on one kind of control. `enter` gets there as a user would
// and answers the widget that should have the focus (none: whatever has it). A field's state
// has the user type `typed` into it first; `removeFirst` removes a package before.
struct FocusState {
    const char* name;
    std::function<QWidget*(AssembledWindow&)> enter;
    QString typed;
    bool removeFirst;
};

using Enter = std::function<QWidget*(AssembledWindow&)>;

FocusState control(const char* name, Enter enter)
{
    return {name, std::move(enter), {}, false};
}

FocusState field(const char* name, Enter enter, const QString& typed)
{
    return {name, std::move(enter), typed, false};
}

FocusState afterRemoval(const char* name, Enter enter)
{
    return {name, std::move(enter), {}, true};
}

QWidget* typeInto(AssembledWindow& app, const QString& objectName)
{
    QWidget* field = app.screen()->findChild<QWidget*>(objectName);
    if (!field)
        return nullptr;
    app.click(field);
    app.emptyFocusedField();
    return QApplication::focusWidget();
}

bool isPushButton(QWidget* widget)
{
    return qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QCheckBox*>(widget);
}

QWidget* insideNamed(QWidget* widget, const QString& objectName)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->objectName() == objectName)
            return widget;
    }
    return nullptr;
}

QWidget* openPackageThenTabTo(AssembledWindow& app, const QString& objectName)
{
    app.openEditor();
    app.openFirstPackage();
    return app.tabTo(objectName);
}

// The version warning: a mod for another game version loaded from the home screen.
QWidget* showVersionWarning(AssembledWindow& app)
{
    ModDocument other = sampleMod(3);
    other.meta.gameVersion = u"0.2.11"_s;
    app.host().openDialogAnswers.push_back(std::optional<QString>(u"/mods/other.vltmod"_s));
    app.host().readAnswers.push_back(serializeModFile(other));
    app.click(app.screen()->findChild<QPushButton*>(u"homeLoadButton"_s));
    app.settle();
    return QApplication::focusWidget();
}

void PrintTo(const FocusState& state, std::ostream* out)
{
    *out << state.name;
}

void PrintTo(Way way, std::ostream* out)
{
    *out << (way == Way::Menu ? "from the menu" : "by shortcut");
}

const std::vector<FocusState>& focusStates()
{
    static const std::vector<FocusState> states = {
        control("HomeNothingFocused",
                [](AssembledWindow& app) {
                    // A click on the screen's background, away from every control.
                    app.click(app.screen(), QPoint(8, app.screen()->height() / 2));
                    return app.screen();
                }),
        control("HomeButton", [](AssembledWindow& app) { return app.tabTo(isPushButton); }),
        control("HomeVersionWarningShown", showVersionWarning),
        field(
            "NewModNameField",
            [](AssembledWindow& app) {
                app.click(app.screen()->findChild<QPushButton*>(u"homeNewModButton"_s));
                return typeInto(app, u"newModName"_s);
            },
            u"Chip pack"_s),
        control("NewModConfirmButton",
                [](AssembledWindow& app) {
                    app.click(app.screen()->findChild<QPushButton*>(u"homeNewModButton"_s));
                    return app.tabTo(u"newModConfirm"_s);
                }),
        afterRemoval("EditorTable",
                     [](AssembledWindow& app) {
                         return app.tabTo([](QWidget* w) { return qobject_cast<QAbstractItemView*>(w) != nullptr; });
                     }),
        afterRemoval("EditorAddRow", [](AssembledWindow& app) { return app.tabTo(u"addPackageButton"_s); }),
        afterRemoval("EditorSideMenu",
                     [](AssembledWindow& app) {
                         return app.tabTo([](QWidget* w) { return insideNamed(w, u"editorSideMenu"_s) != nullptr; });
                     }),
        afterRemoval("EditorRemovalNoticeUndo",
                     [](AssembledWindow& app) {
                         // The notice leaves after ten seconds, which a loaded machine can take
                         // before the case ends: here it stays.
                         if (auto* editor = qobject_cast<EditorScreen*>(app.screen()))
                             editor->controller().undoTimer()->stop();
                         return app.tabTo(u"editorRemovalUndo"_s);
                     }),
        field(
            "PackageFormPinField",
            [](AssembledWindow& app) {
                app.openEditor();
                app.openFirstPackage();
                return typeInto(app, u"pinCount"_s);
            },
            u"42"_s),
        field(
            "PackageFormCustomNameField",
            [](AssembledWindow& app) {
                openPackageThenTabTo(app, u"packageType"_s);
                app.key(Qt::Key_End);  // "Custom", the last type
                return typeInto(app, u"customPackageName"_s);
            },
            u"ABC"_s),
        control("PackageFormTypeSelect",
                [](AssembledWindow& app) { return openPackageThenTabTo(app, u"packageType"_s); }),
        control("PackageFormResearchedBox",
                [](AssembledWindow& app) { return openPackageThenTabTo(app, u"researched"_s); }),
        control("PackageFormConfirmButton",
                [](AssembledWindow& app) { return openPackageThenTabTo(app, u"packageConfirm"_s); }),
        control("PackageFormMessageShown",
                [](AssembledWindow& app) {
                    app.openEditor();
                    app.openFirstPackage();
                    typeInto(app, u"pinCount"_s);
                    app.type(u"1"_s);
                    app.click(app.screen()->findChild<QWidget*>(u"packageConfirm"_s));
                    return QApplication::focusWidget();
                }),
        field(
            "SettingsNameField",
            [](AssembledWindow& app) {
                app.openEditor();
                app.openSettings();
                return typeInto(app, u"settingsName"_s);
            },
            u"Chips"_s),
        control("SettingsConfirmButton",
                [](AssembledWindow& app) {
                    app.openEditor();
                    app.openSettings();
                    return app.tabTo(u"settingsConfirm"_s);
                }),
        control("PreviewCloseButton",
                [](AssembledWindow& app) {
                    app.openEditor();
                    app.openPreview();
                    return app.tabTo(u"researchClose"_s);
                }),
        control("PreviewDrawingArea",
                [](AssembledWindow& app) {
                    app.openEditor();
                    app.openPreview();
                    return app.tabTo(u"researchScroll"_s);
                }),
    };
    return states;
}

std::string nameOf(const QWidget* widget)
{
    if (!widget)
        return "nothing";
    return std::string(widget->metaObject()->className()) + " '" + widget->objectName().toStdString() + "' at " +
           std::to_string(quintptr(widget));
}

// The mod as a file would hold it; research entries in name order, since undoing a removal
// may put the package's entry back at the end.
QString fileOf(const ModDocument* document)
{
    if (!document)
        return {};
    ModDocument sorted = *document;
    if (sorted.research) {
        std::stable_sort(sorted.research->begin(), sorted.research->end(),
                         [](const ResearchRecord& a, const ResearchRecord& b) { return a.name < b.name; });
    }
    return serializeModFile(sorted);
}

// Shuts the About box when it shows (it may wait in a loop of its own) and keeps its text.
class AboutBoxCloser {
public:
    AboutBoxCloser()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->isVisible()) {
                texts.append(box->text());
                box->close();
            }
        });
        timer_.start(10);
    }
    QStringList texts;

private:
    QTimer timer_;
};

class MenuItemsEverywhere : public ::testing::TestWithParam<std::tuple<FocusState, Way>> {
protected:
    void use(const QString& itemText)
    {
        QAction* item = app.menuItem(itemText);
        ASSERT_NE(item, nullptr) << itemText.toStdString();
        if (way == Way::Menu)
            app.chooseFromMenu(item);
        else if (!item->shortcut().isEmpty())
            app.pressShortcut(item);
        app.settle();
        // Still running, still showing the same screen.
        ASSERT_TRUE(app.window().isVisible() || itemText == u"Close Window"_s || itemText == u"Minimize"_s);
        EXPECT_EQ(app.frame().currentRoute(), route) << itemText.toStdString();
    }

    void useWindowItem(const QString& itemText)
    {
        use(itemText);
        EXPECT_EQ(fileOf(app.document()), held) << "after " << itemText.toStdString();
    }

    void expectFocusKept(const char* after)
    {
        EXPECT_EQ(nameOf(QApplication::focusWidget()), nameOf(focused)) << "after " << after;
    }

    const FocusState& state = std::get<0>(GetParam());
    const Way way = std::get<1>(GetParam());
    AssembledWindow app{sampleMod(24)};
    QString route;
    QPointer<QWidget> focused;
    QString held;
};

TEST_P(MenuItemsEverywhere, KeepTheProgramRunningAndDoWhatTheySay)
{
    const QString beforeRemoval = fileOf(app.document());
    QString afterRemoval = beforeRemoval;
    if (state.removeFirst) {
        // In the editor, whose history the removal enters.
        app.openEditor();
        app.removeFirstPackage();
        afterRemoval = fileOf(app.document());
        ASSERT_NE(afterRemoval, beforeRemoval) << "no package was removed";
    }
    focused = state.enter(app);
    app.settle();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    if (focused) {
        ASSERT_EQ(QApplication::focusWidget(), focused.data());
    }
    focused = QApplication::focusWidget();
    route = app.frame().currentRoute();
    QApplication::clipboard()->setText(u"on the clipboard"_s);

    if (!state.typed.isEmpty()) {
        // Inside a field the Edit items work on the text the user typed.
        QLineEdit* field = textFieldOf(focused);
        ASSERT_NE(field, nullptr);
        app.type(state.typed);
        ASSERT_EQ(field->text(), state.typed);
        use(u"Select All"_s);
        EXPECT_EQ(field->selectedText(), state.typed);
        use(u"Copy"_s);
        EXPECT_EQ(QApplication::clipboard()->text(), state.typed);
        use(u"Cut"_s);
        EXPECT_EQ(field->text(), QString());
        use(u"Undo"_s);
        EXPECT_EQ(field->text(), state.typed);
        use(u"Redo"_s);
        EXPECT_EQ(field->text(), QString());
        use(u"Paste"_s);
        EXPECT_EQ(field->text(), state.typed);
        expectFocusKept("the Edit items");
    } else if (qobject_cast<QAbstractItemView*>(focused.data())) {
        // In the package table they select, copy, cut and paste its packages, one step each.
        held = fileOf(app.document());
        const QList<PackageRecord> packages = app.document()->packages;
        use(u"Select All"_s);
        EXPECT_EQ(fileOf(app.document()), held);
        use(u"Copy"_s);
        const auto copied = readModText(Utf8Text::fromString(QApplication::clipboard()->text()));
        ASSERT_TRUE(std::holds_alternative<ModDocument>(copied));
        EXPECT_EQ(std::get<ModDocument>(copied).packages, packages);
        use(u"Cut"_s);
        EXPECT_TRUE(app.document()->packages.isEmpty());
        use(u"Paste"_s);
        EXPECT_EQ(fileOf(app.document()), held);
        EXPECT_TRUE(app.menuItem(u"Undo Paste"_s) != nullptr);
        use(u"Undo"_s);
        EXPECT_TRUE(app.document()->packages.isEmpty());
        use(u"Redo"_s);
        EXPECT_EQ(fileOf(app.document()), held);
        expectFocusKept("the Edit items on packages");
    } else {
        // Outside a field the Edit items change nothing but the history.
        held = fileOf(app.document());
        for (const QString& item : {u"Select All"_s, u"Copy"_s, u"Cut"_s, u"Paste"_s}) {
            use(item);
            EXPECT_EQ(fileOf(app.document()), held) << item.toStdString();
            expectFocusKept(qPrintable(item));
        }
        const bool undoable = app.menuItem(u"Undo"_s)->isEnabled();
        EXPECT_EQ(undoable, state.removeFirst);
        use(u"Undo"_s);
        EXPECT_EQ(fileOf(app.document()), state.removeFirst ? beforeRemoval : held);
        if (focused && focused->objectName() == u"editorRemovalUndo"_s) {
            // The notice left with the removal undone: the keyboard is on the table, on the row
            // of the package that came back (the first), showing it there.
            auto* editor = qobject_cast<EditorScreen*>(app.screen());
            ASSERT_NE(editor, nullptr);
            EXPECT_FALSE(editor->removalNotice()->isVisible());
            EXPECT_EQ(nameOf(QApplication::focusWidget()), nameOf(app.tableView()));
            EXPECT_EQ(editor->table()->currentRow(), 0);
            EXPECT_EQ(editor->table()->view()->rowState().focusRow, 0);
            focused = app.tableView();
        }
        const bool redoable = app.menuItem(u"Redo"_s)->isEnabled();
        const QString undone = fileOf(app.document());
        use(u"Redo"_s);
        EXPECT_EQ(fileOf(app.document()), redoable ? afterRemoval : undone);
    }

    // The window items, each undone again where it changed the window.
    // They leave the mod as it is.
    held = fileOf(app.document());
    useWindowItem(u"Toggle Full Screen"_s);
    if (!app.menuItem(u"Toggle Full Screen"_s)->shortcut().isEmpty() || way == Way::Menu) {
        EXPECT_TRUE(app.window().isFullScreen());
        useWindowItem(u"Toggle Full Screen"_s);
    }
    EXPECT_FALSE(app.window().isFullScreen());
    if (way == Way::Menu) {
        useWindowItem(u"Zoom"_s);
        EXPECT_TRUE(app.window().isMaximized());
        useWindowItem(u"Zoom"_s);
        EXPECT_FALSE(app.window().isMaximized());
    }
    useWindowItem(u"Minimize"_s);
    EXPECT_TRUE(app.window().isMinimized());
    app.restore();
    expectFocusKept("Minimize");
    if (way == Way::Menu) {
        AboutBoxCloser closer;
        useWindowItem(u"About Voltaria Mod Tool"_s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.texts.isEmpty(); }, 5000));
        EXPECT_TRUE(closer.texts.front().contains(u"Voltaria Mod Tool"_s));
        app.settle();
    }
    // Quit ends the event loop the program runs; none runs here.
    QAction* quit = app.menuItem(u"Quit Voltaria Mod Tool"_s);
    QSignalSpy quitting(quit, &QAction::triggered);
    useWindowItem(quit->text());
    EXPECT_EQ(quitting.size(), way == Way::Menu || !quit->shortcut().isEmpty() ? 1 : 0);
    QAction* close = app.menuItem(u"Close Window"_s);
    useWindowItem(close->text());
    if (way == Way::Menu || !close->shortcut().isEmpty()) {
        EXPECT_FALSE(app.window().isVisible());
        app.restore();
        expectFocusKept("Close Window");
    }
}

std::string stateName(const ::testing::TestParamInfo<std::tuple<FocusState, Way>>& info)
{
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == Way::Menu ? "_Menu" : "_Shortcut");
}

INSTANTIATE_TEST_SUITE_P(WholeWindow, MenuItemsEverywhere,
                         ::testing::Combine(::testing::ValuesIn(focusStates()),
                                            ::testing::Values(Way::Shortcut, Way::Menu)),
                         stateName);

}  // namespace
}  // namespace vlt::test
