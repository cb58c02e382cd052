// Sequences of the editor's changes, with sorting in between: undoing every step gives back a
// document whose file is byte for byte the one it started from, and redoing every step gives
// the file after the sequence. Through it all the table's rows show the document's packages.

#include <gtest/gtest.h>

#include <QUndoStack>
#include <functional>

#include "EditorController.h"
#include "EditorTestKit.h"
#include "ModFileWriter.h"

namespace vlt {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::chip;
using test::chipsMod;
using test::deliverPendingAnswers;

using Step = std::function<void(EditorController&)>;

// Opens the package of table row `row`, changes the form's copies and saves them.
Step edit(int row, std::function<void(PackageRecord&, std::optional<ResearchRecord>&)> change)
{
    return [row, change](EditorController& editor) {
        editor.openPackage(row);
        ASSERT_TRUE(editor.openedPackage());
        PackageRecord package = editor.openedPackage()->package;
        std::optional<ResearchRecord> research = editor.openedPackage()->research;
        change(package, research);
        editor.savePackage(package, research);
        ASSERT_EQ(editor.mode(), EditorMode::None) << editor.notifText().toStdString();
    };
}

Step costOf(int row, double cost)
{
    return edit(row, [cost](PackageRecord& p, std::optional<ResearchRecord>&) { p.cost = cost; });
}

Step rename(int row, const QString& name)
{
    return edit(row, [name](PackageRecord& p, std::optional<ResearchRecord>& r) {
        p.name = name;
        if (r)
            r->resPoints += 1;
    });
}

// Research switched on, with the entry the form makes, or off.
Step research(int row, bool needed)
{
    return edit(row, [needed](PackageRecord& p, std::optional<ResearchRecord>& r) {
        p.res = needed ? 0 : 1;
        if (needed && !r) {
            r = newResearchEntry(u"Custom"_s, u"X"_s);
            r->x = 7;
        }
    });
}

Step add(const QString& name)
{
    return [name](EditorController& editor) {
        editor.addPackage();
        if (name.isEmpty()) {
            editor.closeForms();  // cancelled: the new package stays as it is
            return;
        }
        PackageRecord package = editor.openedPackage()->package;
        package.name = name;
        editor.savePackage(package, std::nullopt);
    };
}

Step remove(int row)
{
    return [row](EditorController& editor) { editor.removePackage(row); };
}

Step noticeUndo()
{
    return [](EditorController& editor) { editor.undoRemove(); };
}

Step sortBy(const QString& key)
{
    return [key](EditorController& editor) { editor.headerClicked(key); };
}

Step settings(const QString& name)
{
    return [name](EditorController& editor) {
        editor.toggleSettings();
        ModMeta typed = *editor.metaCopy();
        typed.name = name;
        typed.gameVersion = u"0.2.12"_s;
        editor.saveSettings(typed);
        deliverPendingAnswers();
    };
}

// Three packages, two with research entries, and an entry no package claims.
ModDocument withResearch()
{
    ModDocument document =
        chipsMod({chip(u"20 pin X"_s, 300, 0), chip(u"30 pin Y"_s, 100), chip(u"40 pin Z"_s, 200, 0)},
                 QList{newResearchEntry(u"DIP"_s, u"20 pin X"_s), newResearchEntry(u"Custom"_s, u"9 pin Q"_s),
                       newResearchEntry(u"PLCC"_s, u"40 pin Z"_s)});
    document.meta.gameVersion = u"0.2.11"_s;
    document.meta.toolVersion = u"0.9"_s;
    return document;
}

// A file without a research block, with a package that needs research and has no entry.
ModDocument withoutResearchList()
{
    return chipsMod({chip(u"20 pin X"_s, 300), chip(u"24 pin W"_s, 100, 0), chip(u"30 pin Y"_s, 200)}, std::nullopt);
}

// Every row shows the package at its position in the document, and every package has a row.
void expectRowsMatch(const EditorController& editor, const ModDocument& document)
{
    ASSERT_EQ(editor.rowList().size(), document.packages.size());
    for (const PackageRow& row : editor.rowList()) {
        ASSERT_LT(row.position, document.packages.size());
        EXPECT_EQ(row.package, document.packages[row.position]) << row.package.name.toStdString();
    }
}

TEST(EditorHistory, UndoAllGivesTheStartingFileAndRedoAllTheFinalOne)
{
    const struct {
        const char* what;
        ModDocument start;
        QList<Step> steps;
    } sequences[] = {
        {"edit, sort, edit", withResearch(), {costOf(0, 1), sortBy(u"cost"_s), costOf(0, 2), costOf(2, 3)}},
        {"rename with research keeps the entry's place",
         withResearch(),
         {rename(0, u"21 pin X2"_s), sortBy(u"name"_s), rename(2, u"41 pin Z2"_s)}},
        {"research off and on again", withResearch(), {research(0, false), research(1, true), research(0, true)}},
        {"the first entry makes the research list",
         withoutResearchList(),
         {research(0, true), sortBy(u"cost"_s), costOf(0, 7), research(2, false)}},
        {"a package needing research without an entry gets one",
         withoutResearchList(),
         {costOf(1, 5), remove(0), noticeUndo()}},
        {"add, cancel and add again",
         withResearch(),
         {add(u"50 pin N"_s), add({}), sortBy(u"cost"_s), add(u"60 pin M"_s)}},
        {"remove and the notice's undo, sorted",
         withResearch(),
         {sortBy(u"cost"_s), remove(0), remove(1), noticeUndo(), sortBy(u"cost"_s), remove(1)}},
        {"removals take their entries, the notice appends them",
         withResearch(),
         {remove(0), remove(1), remove(0), noticeUndo()}},
        {"settings between edits",
         withResearch(),
         {settings(u"Renamed"_s), costOf(1, 9), settings(u"Again"_s), remove(1), add({})}},
        {"everything",
         withoutResearchList(),
         {add(u"50 pin N"_s), research(3, true), sortBy(u"name"_s), rename(0, u"22 pin X2"_s), remove(1), noticeUndo(),
          settings(u"All"_s), sortBy(u"cost"_s), sortBy(u"cost"_s), remove(0), research(2, false)}},
    };
    for (const auto& sequence : sequences) {
        SCOPED_TRACE(sequence.what);
        ModStore store;
        test::FakeHostOperations host;
        store.set(sequence.start);
        EditorController editor(store, host);
        const QString startText = serializeModFile(*store.document());
        for (const Step& step : sequence.steps)
            step(editor);
        const ModDocument end = *store.document();
        const QString endText = serializeModFile(end);
        ASSERT_NE(endText, startText);
        expectRowsMatch(editor, end);

        QUndoStack& history = store.history();
        while (history.canUndo())
            history.undo();
        EXPECT_EQ(serializeModFile(*store.document()), startText);
        EXPECT_EQ(*store.document(), sequence.start);  // down to a missing research list
        expectRowsMatch(editor, sequence.start);

        while (history.canRedo())
            history.redo();
        EXPECT_EQ(serializeModFile(*store.document()), endText);
        EXPECT_EQ(*store.document(), end);
        expectRowsMatch(editor, end);
    }
}

}  // namespace
}  // namespace vlt
