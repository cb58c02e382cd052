// Working on many packages at once in the editor: selecting with the pointer and the keys,
// removing a selection, copying, cutting and pasting mod text, duplicating, finding and
// importing. Each case checks the text the writer makes of the document afterwards.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QUndoStack>
#include <functional>

#include "EditorTestKit.h"
#include "FindField.h"
#include "ModFileText.h"
#include "NotificationDialog.h"
#include "PackageForm.h"
#include "PackageTable.h"
#include "PackageTableModel.h"
#include "PackageTableView.h"
#include "RemovalNotice.h"

namespace vlt {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::child;
using test::chip;
using test::chipsMod;
using test::deliverPendingAnswers;
using test::namesOf;
using Action = EditActionTarget::Action;

// A message as the user reads it.
QString plainOf(QString markup)
{
    // Tags go before entities are unescaped, so an escaped name such as "&lt;b&gt;" stays as
    // literal text and is not taken for a tag. "&amp;" is unescaped last, so "&amp;lt;" becomes
    // "&lt;" rather than "<".
    markup.replace(u"<br>"_s, u"\n"_s).remove(u"<strong>"_s).remove(u"</strong>"_s);
    return markup.replace(u"&lt;"_s, u"<"_s)
        .replace(u"&gt;"_s, u">"_s)
        .replace(u"&quot;"_s, u"\""_s)
        .replace(u"&amp;"_s, u"&"_s);
}

// A research entry made by newResearchEntry for the package of the same name, with only its cost
// set. Tests pair it with chip() to build expected documents.
ResearchRecord entry(const QString& name, double cost)
{
    ResearchRecord r = newResearchEntry(u"DIP"_s, name);
    r.cost = cost;
    return r;
}

// Six packages, the first and the fourth with research entries, the list holding one entry of
// its own between them.
ModDocument sixChips()
{
    // Costs fall from 60 to 10, so sorting by cost turns the order around. The entry "99 pin Z"
    // matches no package, so no removal here ever takes it.
    return chipsMod({chip(u"10 pin A"_s, 60, 0), chip(u"20 pin B"_s, 50), chip(u"30 pin C"_s, 40),
                     chip(u"40 pin D"_s, 30, 0), chip(u"50 pin E"_s, 20), chip(u"60 pin F"_s, 10)},
                    QList<ResearchRecord>{entry(u"10 pin A"_s, 1), entry(u"99 pin Z"_s, 2), entry(u"40 pin D"_s, 3)});
}

// `document` without the packages named, and without the research entries named.
ModDocument without(ModDocument document, const QStringList& packages, const QStringList& research = {})
{
    // Drops every package with a listed name, duplicates included. Research entries are named
    // separately because only some packages have one, and a document without a research list stays
    // without one.
    document.packages.removeIf([&](const PackageRecord& p) { return packages.contains(p.name); });
    if (document.research)
        document.research->removeIf([&](const ResearchRecord& r) { return research.contains(r.name); });
    return document;
}

// Every case opens its own document through open(), and loops call screen.reset() between cases,
// so no selection or history carries from one case to the next.
class ManyPackagesTest : public test::ShownEditorTest {
public:  // the cases' gestures reach them
    void open(ModDocument document)
    {
        // The window is taller than the kit's default of 720, so each case opens on a larger
        // window.
        ShownEditorTest::open(std::move(document), {1280, 900});
        // The key gestures below go to whatever has the focus, so each case must start with the
        // focus on the table.
        ASSERT_EQ(QApplication::focusWidget(), view());
    }
    PackageTableView* view() const { return screen->table()->view(); }
    // Expectations compare writer text, so two documents count as equal when the writer makes the
    // same text of them.
    QString written() const { return serializeModFile(*kit.store.document()); }
    QString selectedNames() const
    {
        QStringList names;
        // selectedPackageRows() holds indices into the rows as shown, so names are read through
        // rowList() and follow the current sort and find.
        for (const int row : view()->selectedPackageRows())
            names << screen->controller().rowList()[row].package.name;
        return names.join(u", "_s);
    }
    void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // A click lands on column 2 of the row. Column 10 holds the trash icon, which removes the
        // row instead of selecting it.
        const QRect cell = view()->visualRect(view()->model()->index(row, 2));
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, modifiers, cell.center());
        deliverPendingAnswers();
    }
    std::optional<QString> run(Action action, const QString& clipboard = {})
    {
        // The clipboard text is read only for Paste. For Copy and Cut the returned text is what
        // would go to the clipboard.
        std::optional<QString> copied = screen->runEditAction(action, clipboard);
        deliverPendingAnswers();
        return copied;
    }
    // The name of the step that undo would revert. Cases expect an empty string when the action
    // pushed no step.
    QString undoText() { return kit.store.history().undoText(); }
};

TEST_F(ManyPackagesTest, SelectionsByPointerAndKeysThenDelete)
{
    using Gesture = std::function<void(ManyPackagesTest&)>;
    // Each case selects by some gesture, checks the selection, then presses Delete and checks the
    // removal, its notice, its undo name, the row the keyboard is left on and Undo.
    const struct {
        const char* what;
        Gesture gesture;
        QString selected;
        QStringList removed;  // by Delete afterwards (the current row's alone when none is selected)
    } cases[] = {
        {"ctrl+click toggles rows",
         [](ManyPackagesTest& t) {
             // Row 2 is clicked twice, so it is toggled on and off again, which leaves rows 1 and
             // 4 (B and E).
             t.clickRow(1, Qt::ControlModifier);
             t.clickRow(4, Qt::ControlModifier);
             t.clickRow(2, Qt::ControlModifier);
             t.clickRow(2, Qt::ControlModifier);
         },
         u"20 pin B, 50 pin E"_s,
         {u"20 pin B"_s, u"50 pin E"_s}},
        {"shift+click extends from the current row",
         [](ManyPackagesTest& t) {
             // Down moves the current row from 0 to 1, and shift+click selects rows 1 through 3.
             t.press(Qt::Key_Down);
             t.clickRow(3, Qt::ShiftModifier);
         },
         u"20 pin B, 30 pin C, 40 pin D"_s,
         {u"20 pin B"_s, u"30 pin C"_s, u"40 pin D"_s}},
        {"shift+down and shift+up from the anchor",
         [](ManyPackagesTest& t) {
             // Two Downs put the current row, the anchor, on C (row 2). Three shift+Downs reach F,
             // and shift+Up gives F back, leaving C to E.
             t.press(Qt::Key_Down);
             t.press(Qt::Key_Down);
             t.press(Qt::Key_Down, Qt::ShiftModifier);
             t.press(Qt::Key_Down, Qt::ShiftModifier);
             t.press(Qt::Key_Down, Qt::ShiftModifier);
             t.press(Qt::Key_Up, Qt::ShiftModifier);
         },
         u"30 pin C, 40 pin D, 50 pin E"_s,
         {u"30 pin C"_s, u"40 pin D"_s, u"50 pin E"_s}},
        {"shift+down stops at the last package",
         [](ManyPackagesTest& t) {
             // Four Downs reach E (row 4). Of the four shift+Downs only the first can move, so the
             // selection ends at F.
             for (int i = 0; i < 4; ++i)
                 t.press(Qt::Key_Down);
             for (int i = 0; i < 4; ++i)
                 t.press(Qt::Key_Down, Qt::ShiftModifier);
         },
         u"50 pin E, 60 pin F"_s,
         {u"50 pin E"_s, u"60 pin F"_s}},
        {"ctrl+A selects every package",
         [](ManyPackagesTest& t) { t.press(Qt::Key_A, Qt::ControlModifier); },
         u"10 pin A, 20 pin B, 30 pin C, 40 pin D, 50 pin E, 60 pin F"_s,
         {u"10 pin A"_s, u"20 pin B"_s, u"30 pin C"_s, u"40 pin D"_s, u"50 pin E"_s, u"60 pin F"_s}},
        {"select all from the menu, then Escape clears",
         [](ManyPackagesTest& t) {
             // Escape empties the selection, so Delete falls back to the current row, which is
             // still row 0 (A) after opening.
             t.run(Action::SelectAll);
             t.press(Qt::Key_Escape);
         },
         u""_s,
         {u"10 pin A"_s}},
        {"ctrl+space toggles the current row",
         [](ManyPackagesTest& t) {
             // Ctrl+space toggles without moving the current row, so B is kept while Down moves on
             // to D.
             t.press(Qt::Key_Down);
             t.press(Qt::Key_Space, Qt::ControlModifier);
             t.press(Qt::Key_Down);
             t.press(Qt::Key_Down);
             t.press(Qt::Key_Space, Qt::ControlModifier);
         },
         u"20 pin B, 40 pin D"_s,
         {u"20 pin B"_s, u"40 pin D"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(sixChips());
        // Kept as the base of both the expected removal and the expected undo.
        const ModDocument before = *kit.store.document();
        c.gesture(*this);
        EXPECT_EQ(selectedNames(), c.selected);
        EXPECT_EQ(screen->controller().mode(), EditorMode::None);  // selecting opens nothing
        press(Qt::Key_Delete);
        // Only A and D have research entries, so only their entries go with them. For example, the
        // shift+click case removes D's entry but not Z's.
        const QStringList research = c.removed.filter(u"10 pin A"_s) + c.removed.filter(u"40 pin D"_s);
        EXPECT_EQ(written(), serializeModFile(without(before, c.removed, research)));
        // The notice names the package, or the count; its Undo brings them all back in place.
        ASSERT_TRUE(screen->removalNotice()->isPresented());
        // For one package the notice shows its name. For more it shows a count, e.g. "3 packages".
        EXPECT_EQ(screen->removalNotice()->packageName(),
                  c.removed.size() == 1 ? c.removed.front() : u"%1 packages"_s.arg(c.removed.size()));
        if (c.removed.size() > 1) {
            EXPECT_EQ(undoText(), u"Remove %1 Packages"_s.arg(c.removed.size()));
            // The keyboard is on the row that took the first removed one's place.
            int first = 0;
            // first is the lowest table index among the removed packages. The removals run from
            // first, and Delete selects nothing across gaps beyond what the case lists.
            while (!c.removed.contains(before.packages[first].name))
                ++first;
            const int left = static_cast<int>(before.packages.size() - c.removed.size());
            if (left > 0) {
                // E.g. "shift+down stops" removes rows 4 and 5, so first is 4 and left is 4, and
                // the current row is min(4, 3) = 3, the last row left. Ctrl+A leaves no rows, so
                // it is skipped.
                EXPECT_EQ(view()->currentIndex().row(), std::min(first, left - 1));
            }
        }
        // Undo is taken through the notice's action, not through the history.
        screen->controller().undoRemove();
        ModDocument restored = before;
        // A single restored package's entry is appended to the research list. For the Escape case,
        // A's entry moves from the front, giving Z, D, A.
        if (c.removed.size() == 1) {
            // One package's entry comes back at the end of the list, as it always has.
            for (qsizetype i = 0; i < restored.research->size(); ++i) {
                if (restored.research->at(i).name == c.removed.front())
                    restored.research->move(i, restored.research->size() - 1);
            }
        }
        EXPECT_EQ(written(), serializeModFile(restored));
        // Drops the screen so the next case builds a fresh one on its own document.
        screen.reset();
    }
}

TEST_F(ManyPackagesTest, APlainClickStillOpensItsPackageAndClearsTheSelection)
{
    // Ctrl+clicks only build a selection. The plain click that follows opens its row's form and
    // leaves nothing selected once the form is closed.
    open(sixChips());
    clickRow(1, Qt::ControlModifier);
    clickRow(2, Qt::ControlModifier);
    clickRow(4);
    ASSERT_EQ(screen->controller().mode(), EditorMode::EditPackage);
    EXPECT_EQ(screen->controller().openedPackage()->package.name, u"50 pin E"_s);
    screen->controller().closeForms();
    EXPECT_EQ(selectedNames(), u""_s);
    // The trash icon removes its one row with the notice of its name.
    const QRect trash = view()->visualRect(view()->model()->index(3, 10));
    clickRow(0, Qt::ControlModifier);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, trash.center());
    deliverPendingAnswers();
    EXPECT_EQ(written(), serializeModFile(without(sixChips(), {u"40 pin D"_s}, {u"40 pin D"_s})));
    EXPECT_EQ(screen->removalNotice()->packageName(), u"40 pin D"_s);
}

TEST_F(ManyPackagesTest, SortingKeepsTheSelectionOnTheSamePackages)
{
    open(sixChips());
    clickRow(0, Qt::ControlModifier);
    clickRow(2, Qt::ControlModifier);
    // Sorting by cost moves A to row 5 and C to row 3. The selection stays on the packages, not on
    // the row numbers.
    screen->controller().headerClicked(u"cost"_s);  // reverses the rows
    EXPECT_EQ(selectedNames(), u"30 pin C, 10 pin A"_s);
    // Row indices come back ascending, so the names read in table order: C before A.
    EXPECT_EQ(view()->selectedPackageRows(), (QList<int>{3, 5}));
    EXPECT_EQ(view()->accessibleDescription(), u"2 selected"_s);
    // Copied in the table's order.
    const std::optional<QString> copied = run(Action::Copy);
    ASSERT_TRUE(copied);
    // The copied text is a document of only the selected packages, in table order. It carries only
    // A's entry, since C has none and Z belongs to no copied package.
    ModDocument expected =
        chipsMod({chip(u"30 pin C"_s, 40), chip(u"10 pin A"_s, 60, 0)}, QList<ResearchRecord>{entry(u"10 pin A"_s, 1)});
    EXPECT_EQ(*copied, serializeModFile(expected));
}

TEST_F(ManyPackagesTest, PasteAddsAfterTheLastPackageAsOneStep)
{
    // The other mod holds B, already in the mod, and G twice. Its "14 pin DIP" is also left out,
    // so the check covers names that are in neither mod, as the message's base-game clause says.
    const ModDocument other = chipsMod({chip(u"70 pin G"_s, 5, 0), chip(u"20 pin B"_s, 6), chip(u"80 pin H"_s, 7),
                                        chip(u"14 pin DIP"_s, 8), chip(u"70 pin G"_s, 9)},
                                       QList<ResearchRecord>{entry(u"20 pin B"_s, 11), entry(u"70 pin G"_s, 12)});
    const struct {
        const char* what;
        QString clipboard;
        QList<PackageRecord> added;
        QList<ResearchRecord> addedResearch;
        QString message;  // plain text of the message, empty for none
        QString step;     // the history's name of it, empty for no step
    } cases[] = {
        {"a whole file, names taken left out with their entries",
         serializeModFile(other),
         {chip(u"70 pin G"_s, 5, 0), chip(u"80 pin H"_s, 7)},
         {entry(u"70 pin G"_s, 12)},
         u"These packages were left out: the mod or the base game already has their names.\n"
         u"20 pin B, 14 pin DIP, 70 pin G"_s,
         u"Paste 2 Packages"_s},
        {"one package, as a text editor keeps it",
         serializeModFile(chipsMod({chip(u"90 pin J"_s, 1)})) + u"\n"_s,
         {chip(u"90 pin J"_s, 1)},
         {},
         {},
         u"Paste 1 Package"_s},
        {"Windows line ends, refused as in a file",
         serializeModFile(chipsMod({chip(u"90 pin J"_s, 1)})).replace(u"\n"_s, u"\r\n"_s),
         {},
         {},
         u"Given mod file is empty or invalid."_s,
         {}},
        {"text that is not a mod", u"Hello from a text editor"_s, {}, {}, u"Given mod file is empty or invalid."_s, {}},
        {"an empty clipboard", u""_s, {}, {}, u"Given file is empty."_s, {}},
        {"a mod without packages",
         serializeModFile(chipsMod({})),
         {},
         {},
         u"Given mod file is empty or invalid."_s,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(sixChips());
        const ModDocument before = *kit.store.document();
        run(Action::Paste, c.clipboard);
        ModDocument expected = before;
        // Refused pastes add nothing, so their expected document equals before.
        expected.packages += c.added;
        *expected.research += c.addedResearch;
        EXPECT_EQ(written(), serializeModFile(expected));
        if (c.message.isEmpty()) {
            EXPECT_EQ(screen->notification(), nullptr);
        } else {
            ASSERT_NE(screen->notification(), nullptr);
            EXPECT_EQ(plainOf(screen->notification()->message()), c.message);
        }
        EXPECT_EQ(undoText(), c.step);
        // A paste is one history step: one undo restores the document and one redo brings back
        // everything pasted.
        if (!c.step.isEmpty()) {
            kit.store.history().undo();
            EXPECT_EQ(written(), serializeModFile(before));
            kit.store.history().redo();
            EXPECT_EQ(written(), serializeModFile(expected));
        }
        screen.reset();
    }
}

TEST_F(ManyPackagesTest, NamesInAPasteAreShownAsPlainText)
{
    // The mod already has this name, so the paste is refused and the name appears in the message.
    // After unescaping, the message must end with the raw name, tags and all.
    open(chipsMod({chip(u"8 pin <b>X</b>"_s, 1)}));
    run(Action::Paste, serializeModFile(chipsMod({chip(u"8 pin <b>X</b>"_s, 2)})));
    ASSERT_NE(screen->notification(), nullptr);
    EXPECT_TRUE(plainOf(screen->notification()->message()).endsWith(u"8 pin <b>X</b>"_s));
}

TEST_F(ManyPackagesTest, CutThenPasteElsewhereThenUndo)
{
    open(sixChips());
    clickRow(0, Qt::ControlModifier);
    clickRow(1, Qt::ControlModifier);
    // A and B are selected. The cut text carries them and A's entry, in the same form Copy makes.
    const std::optional<QString> cut = run(Action::Cut);
    ASSERT_TRUE(cut);
    EXPECT_EQ(*cut, serializeModFile(chipsMod({chip(u"10 pin A"_s, 60, 0), chip(u"20 pin B"_s, 50)},
                                              QList<ResearchRecord>{entry(u"10 pin A"_s, 1)})));
    const ModDocument afterCut = without(sixChips(), {u"10 pin A"_s, u"20 pin B"_s}, {u"10 pin A"_s});
    EXPECT_EQ(written(), serializeModFile(afterCut));
    EXPECT_EQ(undoText(), u"Cut 2 Packages"_s);
    // Unlike Delete, Cut raises no removal notice.
    EXPECT_FALSE(screen->removalNotice()->isPresented());
    EXPECT_EQ(view()->currentIndex().row(), 0);  // the row that took the first one's place

    // Pasted back, they come after the last package and their entry after the last entry.
    run(Action::Paste, *cut);
    ModDocument pasted = afterCut;
    // Pasted back, both come after F, and A's entry comes after D's, the last entry.
    pasted.packages += {chip(u"10 pin A"_s, 60, 0), chip(u"20 pin B"_s, 50)};
    *pasted.research += entry(u"10 pin A"_s, 1);
    EXPECT_EQ(written(), serializeModFile(pasted));
    EXPECT_EQ(selectedNames(), u"10 pin A, 20 pin B"_s);  // what was pasted is selected

    // Two undos revert the paste and then the cut, one step each.
    kit.store.history().undo();
    kit.store.history().undo();
    EXPECT_EQ(written(), serializeModFile(sixChips()));
}

TEST_F(ManyPackagesTest, DuplicateOpensTheFormOnACopyThatMustBeRenamed)
{
    open(sixChips());
    // Three Downs make D (row 3) current, the package that is duplicated.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    run(Action::Duplicate);
    ASSERT_EQ(screen->controller().mode(), EditorMode::EditPackage);
    EXPECT_EQ(written(), serializeModFile(sixChips()));  // nothing added yet
    // The form opens on an unchanged copy of D with its research entry. The document changes only
    // when the copy is saved.
    PackageRecord copy = screen->controller().openedPackage()->package;
    std::optional<ResearchRecord> research = screen->controller().openedPackage()->research;
    ASSERT_TRUE(research);
    EXPECT_EQ(copy, sixChips().packages[3]);
    screen->controller().savePackage(copy, research);
    // Saving the copy under D's own name is refused with the duplicate message, and the form stays
    // open.
    EXPECT_EQ(screen->controller().notifText(), QString::fromUtf16(DUPLICATE_IN_MOD_MESSAGE));
    screen->controller().setNotifText({});

    copy.name = u"44 pin D"_s;
    copy.perf = 7;
    screen->controller().savePackage(copy, research);
    ASSERT_EQ(screen->controller().mode(), EditorMode::None);
    ModDocument expected = sixChips();
    expected.packages.append(copy);
    // The saved entry takes the new name, so the added package keeps its research.
    ResearchRecord renamed = *research;
    renamed.name = u"44 pin D"_s;
    expected.research->append(renamed);
    EXPECT_EQ(written(), serializeModFile(expected));
    EXPECT_EQ(undoText(), u"Duplicate 40 pin D"_s);
    EXPECT_EQ(screen->table()->currentRow(), 6);  // the keyboard is on the new package
    kit.store.history().undo();
    EXPECT_EQ(written(), serializeModFile(sixChips()));
}

TEST_F(ManyPackagesTest, FindShowsMatchingRowsThatSortOpenAndRemove)
{
    open(sixChips());
    // Taken before finding so the check at the end can show that finding pushed no step.
    const int steps = kit.store.history().count();
    press(Qt::Key_F, Qt::ControlModifier);
    FindField* find = screen->table()->findField();
    ASSERT_TRUE(find->edit()->hasFocus());
    // Matching ignores case: "PIN a" finds only "10 pin A".
    QTest::keyClicks(find->edit(), u"PIN a"_s);
    EXPECT_EQ(namesOf(screen->controller().rowList()), (QStringList{u"10 pin A"_s}));
    EXPECT_EQ(find->countText(), u"1 of 6 packages"_s);
    find->edit()->setText(u"0 pin"_s);
    EXPECT_EQ(find->countText(), u"6 of 6 packages"_s);

    // Sorting sorts what is shown, and every row behind it; a click opens the package the
    // row shows.
    find->edit()->setText(u"0 pin d"_s);
    screen->controller().headerClicked(u"cost"_s);
    find->edit()->setText(u"0 pin"_s);
    EXPECT_EQ(namesOf(screen->controller().rowList()).first(), u"60 pin F"_s);
    find->edit()->setText(u"0 pin d"_s);
    // Row 0 is the first shown row, which is D while the find text matches only D.
    clickRow(0);
    ASSERT_EQ(screen->controller().mode(), EditorMode::EditPackage);
    EXPECT_EQ(screen->controller().openedPackage()->package.name, u"40 pin D"_s);
    screen->controller().closeForms();
    // Removing acts on what is shown.
    screen->controller().removePackage(0);
    EXPECT_EQ(written(), serializeModFile(without(sixChips(), {u"40 pin D"_s}, {u"40 pin D"_s})));
    EXPECT_EQ(find->countText(), u"0 of 5 packages"_s);

    // Escape empties and hides it; every row shows again, sorted; finding made no step.
    find->edit()->setFocus();
    // Escape empties the find text, hides the field and gives the focus back to the table. Every
    // remaining row shows again, still in cost order.
    press(Qt::Key_Escape);
    EXPECT_TRUE(screen->table()->findField()->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), view());
    EXPECT_EQ(namesOf(screen->controller().rowList()),
              (QStringList{u"60 pin F"_s, u"50 pin E"_s, u"30 pin C"_s, u"20 pin B"_s, u"10 pin A"_s}));
    EXPECT_EQ(kit.store.history().count(), steps + 1);  // the removal alone
}

TEST_F(ManyPackagesTest, ImportAddsTheChosenModsPackagesAsPasteDoes)
{
    open(sixChips());
    // The host answers are queued in order: the path the open dialog returns, then the text read
    // from it.
    kit.host.openDialogAnswers.push_back(std::optional<QString>(u"/mods/other.vltmod"_s));
    kit.host.readAnswers.push_back(serializeModFile(chipsMod({chip(u"70 pin G"_s, 5), chip(u"20 pin B"_s, 6)})));
    run(Action::Import);
    ModDocument expected = sixChips();
    // B is left out because the mod has it, so only G is added, with the default res from chip().
    // The step is named for one package.
    expected.packages.append(chip(u"70 pin G"_s, 5));
    EXPECT_EQ(written(), serializeModFile(expected));
    EXPECT_EQ(undoText(), u"Import 1 Package"_s);
    ASSERT_NE(screen->notification(), nullptr);
    EXPECT_TRUE(plainOf(screen->notification()->message()).endsWith(u"20 pin B"_s));

    // A file that is not a mod changes nothing and says why.
    screen->controller().setNotifText({});
    // The read text is not a mod, so the document stays as after the first import and the
    // invalid-mod message is shown.
    kit.host.openDialogAnswers.push_back(std::optional<QString>(u"/mods/notes.vltmod"_s));
    kit.host.readAnswers.push_back(u"notes"_s);
    run(Action::Import);
    EXPECT_EQ(written(), serializeModFile(expected));
    ASSERT_NE(screen->notification(), nullptr);
    EXPECT_EQ(plainOf(screen->notification()->message()), u"Given mod file is empty or invalid."_s);
}

}  // namespace
}  // namespace vlt
