#include <gtest/gtest.h>

#include <QAccessible>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QWheelEvent>

#include "InstalledTheme.h"
#include "ModChangeCommand.h"
#include "ModEdits.h"
#include "ModStore.h"
#include "PaintedTooltip.h"
#include "ResearchArea.h"
#include "ResearchCanvas.h"
#include "ResearchPreview.h"
#include "ResearchTree.h"
#include "SmoothScroll.h"
#include "TooltipBubble.h"

namespace vlt {
namespace {

constexpr qsizetype BASE_BOXES = 86;

// Adds a package researched by its own entry at (x, y).
void addResearchedPackage(ModDocument& document, const QString& name, const QString& image, double x, double y)
{
    PackageRecord package;
    package.name = name;
    package.res = 0;
    package.img = image;
    document.packages.append(package);
    ResearchRecord entry;
    entry.name = name;
    entry.category = QStringLiteral("DIP");
    entry.x = x;
    entry.y = y;
    if (!document.research)
        document.research.emplace();
    document.research->append(entry);
}

// A mod with an entry on "14 pin DIP" and one at the far right of the tree.
ModDocument modWithEntries()
{
    ModDocument document;
    const auto add = [&](const QString& name, double x, double y) {
        addResearchedPackage(document, name, QStringLiteral("PGAGold"), x, y);
    };
    add(QStringLiteral("14 pin MYCHIP"), 2.2, 0);
    add(QStringLiteral("20 pin FAR"), 110, 19);
    return document;
}

class ResearchPreviewTest : public ::testing::Test {
protected:
    void open(const ModDocument& document)
    {
        store_.set(document);
        window_.resize(1280, 720);
        auto* layout = new QVBoxLayout(&window_);
        layout->setContentsMargins(0, 0, 0, 0);
        preview_ = new ResearchPreview(store_, test::installedTheme(), &window_);
        layout->addWidget(preview_);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    // Rests the pointer on a point of the canvas.
    void hoverCanvas(QPointF point)
    {
        ResearchCanvas* canvas = preview_->canvas();
        QMouseEvent move(QEvent::MouseMove, point, canvas->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(canvas, &move);
    }

    TooltipBubble* bubble() const
    {
        const PaintedTooltip* tooltip = PaintedTooltip::of(preview_->canvas());
        return tooltip ? tooltip->bubble() : nullptr;
    }

    ModStore store_;
    QWidget window_;
    ResearchPreview* preview_ = nullptr;
};

TEST_F(ResearchPreviewTest, ColumnIsCentredAndTheAreaOpensAtItsTopLeft)
{
    open(modWithEntries());
    const QWidget* column = preview_->findChild<QWidget*>(QStringLiteral("researchColumn"));
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->geometry(), QRect((1280 - 998) / 2, (720 - 576) / 2, 998, 576));
    QScrollArea* area = preview_->drawingArea();
    EXPECT_EQ(area->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);

    // Scrolling reaches the far right box, and the repaint there draws the visible boxes only.
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    const QRect visible(-preview_->canvas()->pos(), area->viewport()->size());
    EXPECT_TRUE(visible.contains(QRect(11142, 1860, 88, 88))) << visible.x() << "," << visible.y();
    preview_->canvas()->repaint(visible);
    EXPECT_EQ(preview_->canvas()->lastPaintedBoxCount(), 1);

    // Resizing the window keeps the shares.
    window_.resize(1000, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(column->geometry(), QRect(110, 50, 780, 400));
}

TEST(ResearchPreviewFarEntry, AnEntryFarAwayLeavesEveryOtherBoxDrawn)
{
    // Far enough that the tree would be wider and higher than any widget can be.
    for (const double far : {170000.0, 1e300}) {
        ModDocument document = modWithEntries();
        PackageRecord package;
        package.name = QStringLiteral("30 pin FAR");
        package.res = 0;
        document.packages.append(package);
        ResearchRecord entry;
        entry.name = package.name;
        entry.x = far;
        entry.y = far;
        document.research->append(entry);
        ModStore store;
        store.set(document);

        QWidget window;
        window.resize(1280, 720);
        auto* layout = new QVBoxLayout(&window);
        auto* preview = new ResearchPreview(store, test::installedTheme(), &window);
        layout->addWidget(preview);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        QScrollArea* area = preview->drawingArea();
        EXPECT_GT(preview->canvas()->width(), 11142) << far;
        EXPECT_GT(preview->canvas()->height(), 1860) << far;
        EXPECT_TRUE(area->horizontalScrollBar()->isVisible()) << far;
        EXPECT_TRUE(area->verticalScrollBar()->isVisible()) << far;
        // The base boxes at the top left show as ever, grey border and white inside.
        const QImage shown = area->viewport()->grab().toImage();
        const QRectF first = preview->canvas()->tree().boxes.front().rect;
        EXPECT_EQ(shown.pixelColor(first.topLeft().toPoint() + QPoint(1, 1)), QColor(0xbb, 0xbb, 0xbb)) << far;
        EXPECT_EQ(shown.pixelColor(first.center().toPoint() - QPoint(35, 35)), QColor(Qt::white)) << far;
    }
}

TEST_F(ResearchPreviewTest, SnapshotDoesNotFollowLaterChanges)
{
    open(modWithEntries());
    ASSERT_EQ(preview_->canvas()->tree().boxes.size(), BASE_BOXES + 2);
    store_.history().push(
        new ModChangeCommand(store_, QStringLiteral("Remove"), packageRemoval(*store_.document(), 0)));
    store_.set(ModDocument{});
    EXPECT_EQ(preview_->canvas()->tree().boxes.size(), BASE_BOXES + 2);
    EXPECT_EQ(preview_->canvas()->tree().boxes.last().name, QStringLiteral("20 pin FAR"));
}

TEST_F(ResearchPreviewTest, EveryBaseBoxKeepsTheLeastWidthInTheShippedFonts)
{
    // The mod checker lays the tree out without fonts, and so relies on this.
    open(ModDocument{});
    for (const ResearchBox& box : preview_->canvas()->tree().boxes)
        EXPECT_EQ(box.rect.width(), RESEARCH_BOX_SIZE + 2 * RESEARCH_BOX_BORDER) << box.name.toStdString();
}

TEST_F(ResearchPreviewTest, CloseButtonFromPointerAndKeyboard)
{
    open(ModDocument{});
    QSignalSpy exits(preview_, &ResearchPreview::exitRequested);
    QTest::mouseClick(preview_->closeButton(), Qt::LeftButton);
    EXPECT_EQ(exits.size(), 1);

    preview_->closeButton()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(preview_->closeButton()->hasFocus());
    QTest::keyClick(preview_->closeButton(), Qt::Key_Return);
    QTest::keyClick(preview_->closeButton(), Qt::Key_Space);
    EXPECT_EQ(exits.size(), 3);

    // Tab goes on to the drawing area, whose canvas takes the keys; the page keys scroll it.
    QTest::keyClick(preview_->closeButton(), Qt::Key_Tab);
    QScrollArea* area = preview_->drawingArea();
    ASSERT_TRUE(area->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), preview_->canvas());
    QTest::keyClick(preview_->canvas(), Qt::Key_End);
    area->findChild<SmoothScroll*>()->finish();
    EXPECT_GT(area->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(area->horizontalScrollBar()->value(), area->horizontalScrollBar()->maximum());
}

TEST_F(ResearchPreviewTest, TheArrowKeysGoFromBoxToBoxEachTakingTheFocus)
{
    open(modWithEntries());
    ResearchCanvas* canvas = preview_->canvas();
    const ResearchTree& tree = canvas->tree();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(canvas);
    canvas->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(canvas->currentBox().has_value());
    EXPECT_TRUE(list->state().focused);

    // The first arrow takes the first box of the top row; the next go on from it.
    QTest::keyClick(canvas, Qt::Key_Right);
    ASSERT_TRUE(canvas->currentBox().has_value());
    const int first = *canvas->currentBox();
    for (const ResearchBox& box : tree.boxes) {
        EXPECT_GE(box.rect.top(), tree.boxes[first].rect.top());
        if (box.rect.top() == tree.boxes[first].rect.top()) {
            EXPECT_GE(box.rect.left(), tree.boxes[first].rect.left());
        }
    }
    QTest::keyClick(canvas, Qt::Key_Right);
    const int second = *canvas->currentBox();
    EXPECT_GT(tree.boxes[second].rect.left(), tree.boxes[first].rect.left());
    EXPECT_NEAR(tree.boxes[second].rect.top(), tree.boxes[first].rect.top(), 1);
    QTest::keyClick(canvas, Qt::Key_Down);
    const int below = *canvas->currentBox();
    EXPECT_GT(tree.boxes[below].rect.top(), tree.boxes[second].rect.top());
    QTest::keyClick(canvas, Qt::Key_Up);
    EXPECT_LT(tree.boxes[*canvas->currentBox()].rect.top(), tree.boxes[below].rect.top());

    // The box that has the focus says so, alone: the canvas no longer does.
    const int current = *canvas->currentBox();
    EXPECT_TRUE(list->child(current)->state().focused);
    EXPECT_FALSE(list->child(below)->state().focused);
    EXPECT_FALSE(list->state().focused);

    // At the tree's edge the current box stays.
    while (canvas->currentBox() != first &&
           tree.boxes[*canvas->currentBox()].rect.left() > tree.boxes[first].rect.left())
        QTest::keyClick(canvas, Qt::Key_Left);
    const std::optional<int> edge = canvas->currentBox();
    QTest::keyClick(canvas, Qt::Key_Up);
    EXPECT_EQ(canvas->currentBox(), edge);

    // The far box is scrolled into sight when the keys reach it.
    const int far = int(BASE_BOXES) + 1;
    for (int step = 0; step < 400 && canvas->currentBox() != far; ++step) {
        const int at = *canvas->currentBox();
        QTest::keyClick(canvas, tree.boxes[at].rect.center().y() < tree.boxes[far].rect.center().y() - 1
                                    ? Qt::Key_Down
                                    : Qt::Key_Right);
    }
    ASSERT_EQ(canvas->currentBox(), far);
    EXPECT_FALSE(list->child(far)->state().offscreen);
}

// One notch of the wheel over the drawing area, down (negative) or up.
bool turnWheel(QWidget* viewport, int notches)
{
    const QPointF at(100, 100);
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &wheel);
    return wheel.isAccepted();
}

TEST_F(ResearchPreviewTest, WheelAndKeysGlideToWhereTheyWouldHaveJumped)
{
    open(modWithEntries());
    QScrollArea* area = preview_->drawingArea();
    auto* smooth = area->findChild<SmoothScroll*>();
    ASSERT_NE(smooth, nullptr);
    QScrollBar* down = area->verticalScrollBar();
    QScrollBar* across = area->horizontalScrollBar();
    const int notch = QApplication::wheelScrollLines() * down->singleStep();

    // A notch sets off a glide; a second one on the way aims a notch further.
    EXPECT_TRUE(turnWheel(area->viewport(), -1));
    EXPECT_EQ(down->value(), 0);
    EXPECT_TRUE(smooth->isGliding());
    EXPECT_EQ(smooth->destination(Qt::Vertical), notch);
    EXPECT_TRUE(turnWheel(area->viewport(), -1));
    EXPECT_EQ(smooth->destination(Qt::Vertical), 2 * notch);
    smooth->finish();
    EXPECT_FALSE(smooth->isGliding());
    EXPECT_EQ(down->value(), 2 * notch);

    // Keys glide too, each step counted from the last destination, and stop at the end.
    area->setFocus();
    QTest::keyClick(area, Qt::Key_Right);
    QTest::keyClick(area, Qt::Key_Right);
    EXPECT_EQ(across->value(), 0);
    EXPECT_EQ(smooth->destination(Qt::Horizontal), 2 * across->singleStep());
    QTest::keyClick(area, Qt::Key_PageDown);
    EXPECT_EQ(smooth->destination(Qt::Vertical), 2 * notch + down->pageStep());
    smooth->finish();
    EXPECT_EQ(across->value(), 2 * across->singleStep());
    EXPECT_EQ(down->value(), 2 * notch + down->pageStep());
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(area, Qt::Key_PageDown);
    EXPECT_EQ(smooth->destination(Qt::Vertical), down->maximum());
    smooth->finish();
    EXPECT_EQ(down->value(), down->maximum());

    // A glide that is halfway goes on from where it is when the next step comes.
    QTest::keyClick(area, Qt::Key_PageUp);
    auto* glide = smooth->findChildren<QVariantAnimation*>().last();
    glide->setCurrentTime(SmoothScroll::DURATION_MS / 2);
    const int halfway = down->value();
    EXPECT_LT(halfway, down->maximum());
    EXPECT_GT(halfway, down->maximum() - down->pageStep());
    QTest::keyClick(area, Qt::Key_PageUp);
    EXPECT_EQ(down->value(), halfway);
    EXPECT_EQ(smooth->destination(Qt::Vertical), down->maximum() - 2 * down->pageStep());
    smooth->finish();

    // The thumb in the pointer's hold follows it at once.
    down->setSliderDown(true);
    down->setSliderPosition(40);
    EXPECT_EQ(down->value(), 40);
    down->setSliderDown(false);
    EXPECT_FALSE(smooth->isGliding());
}

TEST_F(ResearchPreviewTest, TooltipOfTheBoxOnTopFollowsThePointer)
{
    open(modWithEntries());
    ResearchCanvas* canvas = preview_->canvas();

    // The mod's box lies over "14 pin DIP": it answers, with its overlap, below the first row.
    hoverCanvas(QPointF(190, 60));
    ASSERT_NE(bubble(), nullptr);
    EXPECT_TRUE(bubble()->isVisible());
    EXPECT_EQ(bubble()->text(),
              QStringLiteral("14 pin MYCHIP\nCost: $0\nResearch needed: 0\nX 2.2, Y 0\nMin. 0 xp, Y0\n"
                             "Overlaps: 14 pin DIP"));
    const QPoint boxBottomInWindow = canvas->mapTo(&window_, QPoint(0, 24 + 88 - 2));
    EXPECT_GE(bubble()->geometryInWindow().bubble.top(), boxBottomInWindow.y());

    // A box of the second row shows its tooltip above it.
    hoverCanvas(QPointF(60, 160));  // "CPU Development"
    EXPECT_TRUE(bubble()->text().startsWith(u"CPU Development\n"));
    EXPECT_LT(bubble()->geometryInWindow().bubble.bottom(), canvas->mapTo(&window_, QPoint(0, 126)).y());

    // Between boxes: nothing.
    hoverCanvas(QPointF(118, 60));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bubble()->isVisible(); }, 2000));
}

TEST_F(ResearchPreviewTest, EscapeClosesAndHomeAndEndGoToTheEnds)
{
    open(modWithEntries());
    QSignalSpy exits(preview_, &ResearchPreview::exitRequested);
    QScrollArea* area = preview_->drawingArea();
    auto* smooth = area->findChild<SmoothScroll*>();
    area->setFocus(Qt::TabFocusReason);

    QTest::keyClick(area, Qt::Key_End);
    smooth->finish();
    EXPECT_EQ(area->horizontalScrollBar()->value(), area->horizontalScrollBar()->maximum());
    EXPECT_EQ(area->verticalScrollBar()->value(), area->verticalScrollBar()->maximum());
    EXPECT_GT(area->horizontalScrollBar()->maximum(), 0);
    QTest::keyClick(area, Qt::Key_Home);
    smooth->finish();
    EXPECT_EQ(area->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);

    // The keys work from the close button too; Escape closes from anywhere in the preview.
    preview_->closeButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(preview_->closeButton(), Qt::Key_End);
    smooth->finish();
    EXPECT_EQ(area->horizontalScrollBar()->value(), area->horizontalScrollBar()->maximum());
    EXPECT_EQ(exits.count(), 0);
    QTest::keyClick(preview_->closeButton(), Qt::Key_Escape);
    QTest::keyClick(area, Qt::Key_Escape);
    EXPECT_EQ(exits.count(), 2);
}

TEST_F(ResearchPreviewTest, ScreenReadersHearEachBoxWithItsTooltip)
{
    open(modWithEntries());
    ResearchCanvas* canvas = preview_->canvas();
    const ResearchTree& tree = canvas->tree();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(canvas);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Research & Development"));
    ASSERT_EQ(list->childCount(), tree.boxes.size());
    ASSERT_EQ(list->childCount(), BASE_BOXES + 2);
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* box = list->child(i);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->role(), QAccessible::ListItem);
        // The mod's own boxes say so, and whether they overlap others.
        QString name = tree.boxes[i].name;
        if (tree.boxes[i].isMod)
            name += tree.boxes[i].overlapsOthers() ? QStringLiteral(", this mod's entry, overlapping others")
                                                   : QStringLiteral(", this mod's entry");
        EXPECT_EQ(box->text(QAccessible::Name), name);
        EXPECT_EQ(tree.boxes[i].isMod, i >= BASE_BOXES);
        EXPECT_EQ(box->text(QAccessible::Description), researchBoxTooltip(tree, i));
        EXPECT_EQ(list->indexOfChild(box), i);
        EXPECT_EQ(box->parent(), list);
    }
    // The mod's box on "14 pin DIP", with its overlap, where the canvas draws it; the far one
    // is out of sight until scrolled to.
    QAccessibleInterface* mine = list->child(int(BASE_BOXES));
    EXPECT_EQ(mine->text(QAccessible::Name), QStringLiteral("14 pin MYCHIP, this mod's entry, overlapping others"));
    EXPECT_EQ(list->child(int(BASE_BOXES) + 1)->text(QAccessible::Name),
              QStringLiteral("20 pin FAR, this mod's entry"));
    EXPECT_EQ(mine->text(QAccessible::Description),
              QStringLiteral("14 pin MYCHIP\nCost: $0\nResearch needed: 0\nX 2.2, Y 0\nMin. 0 xp, Y0\n"
                             "Overlaps: 14 pin DIP"));
    EXPECT_EQ(mine->rect().topLeft(), canvas->mapToGlobal(tree.boxes[BASE_BOXES].rect.toAlignedRect().topLeft()));
    EXPECT_EQ(list->childAt(mine->rect().center().x(), mine->rect().center().y()), mine);
    EXPECT_FALSE(mine->state().offscreen);
    EXPECT_TRUE(list->child(int(BASE_BOXES) + 1)->state().offscreen);
}

TEST_F(ResearchPreviewTest, TheDrawingAreaShowsTheKeyboardsFocusAndKeepsItsRoundCorners)
{
    open(modWithEntries());
    ResearchArea* panel = preview_->drawingPanel();
    QScrollArea* area = preview_->drawingArea();
    ASSERT_TRUE(area->horizontalScrollBar()->isVisible());
    const auto pixelAt = [&](QPoint inPanel) {
        return window_.grab().toImage().pixelColor(panel->mapTo(&window_, inPanel));
    };
    const int bottom = panel->height() - 1;

    // Below the track, the corners are cut round: the page shows there as beside the panel.
    const QColor page = pixelAt(QPoint(-2, bottom));
    EXPECT_EQ(pixelAt(QPoint(0, bottom)), page);
    EXPECT_EQ(pixelAt(QPoint(panel->width() - 1, bottom)), page);
    EXPECT_NE(pixelAt(QPoint(8, bottom - 2)), page);

    // A ring for the keyboard's focus, none for a click's.
    const QPoint edge(1, panel->height() / 3);
    const QColor plain = pixelAt(edge);
    area->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(panel->showsFocus());
    EXPECT_NE(pixelAt(edge), plain);
    area->clearFocus();
    EXPECT_FALSE(panel->showsFocus());
    area->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(panel->showsFocus());
    EXPECT_EQ(pixelAt(edge), plain);
}

TEST(ResearchCanvasStacks, BoxesCoveredByOthersOfTheirPlaceLookAsWhenDrawnWhole)
{
    // Stacks of boxes at fractional places: pictures and text labels, the mod's on the base
    // game's, marked as overlapping; boxes of a stack differ in label, picture and width.
    ModDocument document;
    const auto add = [&](const QString& name, const QString& image, double x, double y) {
        addResearchedPackage(document, name, image, x, y);
    };
    for (int i = 0; i < 4; ++i)
        add(QStringLiteral("%1 pin STACK").arg(10 + i), i % 2 ? QStringLiteral("PGAGold") : QString(), 2.2, 0);
    for (int i = 0; i < 3; ++i)
        add(QStringLiteral("%1 pin LABEL").arg(40 + i), QString(), 3.7, 1);
    add(QStringLiteral("64 pin VERY LONG NAME OF A PACKAGE"), QString(), 3.7, 1);
    add(QStringLiteral("8 pin ALONE"), QStringLiteral("PGAGold"), 5.45, 2);

    const Theme& theme = test::installedTheme();
    const auto picture = [&](bool whole) {
        ResearchCanvas canvas(buildResearchTree(&document, ResearchCanvas::textLabelWidth(theme)), theme);
        canvas.setDrawsCoveredBoxesWhole(whole);
        return canvas.grab(QRect(0, 0, 1400, 600)).toImage();
    };
    const QImage drawnWhole = picture(true);
    const QImage drawn = picture(false);
    ASSERT_EQ(drawn.size(), drawnWhole.size());
    EXPECT_TRUE(drawn == drawnWhole);
}

TEST_F(ResearchPreviewTest, TheColumnsShareOfTheHeightIsOfThePageBelowTheMenuBar)
{
    store_.set(modWithEntries());
    QMainWindow shell;
    shell.menuBar()->addMenu(QStringLiteral("File"));
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* preview = new ResearchPreview(store_, test::installedTheme(), page);
    layout->addWidget(preview);
    shell.setCentralWidget(page);
    shell.resize(1280, 760);
    shell.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shell));
    ASSERT_GT(shell.menuBar()->height(), 0);
    const QWidget* column = preview->findChild<QWidget*>(QStringLiteral("researchColumn"));
    EXPECT_EQ(column->height(), qRound(page->height() * 0.8));
    EXPECT_EQ(column->width(), qRound(page->width() * 0.78));
}

TEST_F(ResearchPreviewTest, TheColumnFollowsTheWindowWhenThePreviewKeepsItsSize)
{
    // A preview bigger than its window (as inside a scrolled page) keeps its own size while
    // the window's changes; the column is a share of the window's page all the same.
    store_.set(modWithEntries());
    QWidget shell;
    auto* preview = new ResearchPreview(store_, test::installedTheme(), &shell);
    preview->setFixedSize(3000, 2000);
    shell.resize(1000, 500);
    shell.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shell));
    const QWidget* column = preview->findChild<QWidget*>(QStringLiteral("researchColumn"));
    EXPECT_EQ(column->size(), QSize(780, 400));

    shell.resize(1280, 720);
    EXPECT_TRUE(QTest::qWaitFor([&] { return column->size() == QSize(998, 576); })) << column->width();
    EXPECT_EQ(preview->size(), QSize(3000, 2000));
}

}  // namespace
}  // namespace vlt
