// Packages copied in one window and pasted in another through the application's clipboard (on
// the offscreen platform, the clipboard Qt keeps in the process), then saved: the file holds the
// second mod with the copied packages and their research entries after its own.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>

#include "AssembledWindow.h"
#include "EditorScreen.h"
#include "ModFileWriter.h"
#include "PackageTable.h"
#include "PackageTableView.h"
#include "QStringPrinter.h"

namespace vlt::test {
namespace {

using namespace Qt::Literals::StringLiterals;

bool isTableView(QWidget* widget)
{
    return qobject_cast<QAbstractItemView*>(widget) != nullptr;
}

TEST(ClipboardBetweenWindows, CopiedPackagesPasteIntoAnotherWindowAndSave)
{
    const ModDocument sourceMod = sampleMod(6);
    AssembledWindow source{sourceMod};
    source.openEditor();
    ASSERT_NE(source.tabTo(isTableView), nullptr);
    // The second package, then two more with Shift+Down.
    source.key(Qt::Key_Home, Qt::ControlModifier);
    source.key(Qt::Key_Down);
    source.key(Qt::Key_Down, Qt::ShiftModifier);
    source.key(Qt::Key_Down, Qt::ShiftModifier);
    auto* editor = qobject_cast<EditorScreen*>(source.screen());
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->table()->view()->selectedPackageRows(), (QList<int>{1, 2, 3}));
    source.pressShortcut(source.menuItem(u"Copy"_s));
    ASSERT_FALSE(QApplication::clipboard()->text().isEmpty());

    ModDocument targetMod = sampleMod(2);
    targetMod.meta.name = u"Other Pack"_s;
    for (PackageRecord& package : targetMod.packages)
        package.name.prepend(u"1"_s);
    for (ResearchRecord& entry : *targetMod.research)
        entry.name.prepend(u"1"_s);
    AssembledWindow target{targetMod};
    target.openEditor();
    ASSERT_NE(target.tabTo(isTableView), nullptr);
    target.pressShortcut(target.menuItem(u"Paste"_s));
    EXPECT_NE(target.menuItem(u"Undo Paste 3 Packages"_s), nullptr);

    target.host().saveDialogAnswers.push_back(std::optional<QString>(u"/mods/other.vltmod"_s));
    target.host().writeAnswers.push_back(HostDone{});
    target.key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(target.host().writeRequests.size(), 1);

    ModDocument expected = targetMod;
    for (int i = 1; i <= 3; ++i) {
        const PackageRecord& copied = sourceMod.packages[i];
        expected.packages.append(copied);
        for (const ResearchRecord& entry : *sourceMod.research) {
            if (entry.name == copied.name && copied.res < 2)
                expected.research->append(entry);
        }
    }
    EXPECT_EQ(QString::fromUtf8(target.host().writeRequests.front().second), serializeModFile(expected));
}

}  // namespace
}  // namespace vlt::test
