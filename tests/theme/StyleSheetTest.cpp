#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <gtest/gtest.h>

#include "AnimationsRunning.h"
#include "ButtonFade.h"
#include "ColourChecks.h"
#include "FocusRing.h"
#include "FormPanel.h"
#include "InstalledTheme.h"
#include "Palette.h"
#include "StyleClass.h"
#include "ThemeCanvas.h"
#include "ThemeEffects.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

using test::near;
using test::over;

// A canvas in the window's background colour, drawn whole so effects and children show as on screen.
class StyleSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::installedTheme();
        test::makeThemeCanvas(canvas_);
    }

    // Shown with the focus on the canvas itself, so no child starts focused.
    void showCanvas()
    {
        canvas_.setFocusPolicy(Qt::StrongFocus);
        canvas_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas_));
        canvas_.setFocus();
        // A button that had the focus on the way fades out of it first.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !animationsRunning(&canvas_); }, 2000));
    }

    QColor pixel(const QWidget* widget, QPoint at)
    {
        const QImage image = canvas_.grab().toImage();
        return image.pixelColor(widget->mapTo(&canvas_, at));
    }

    QPushButton* button(const QList<StyleClassName>& classes, QPoint at)
    {
        auto* b = new QPushButton(&canvas_);
        setStyleClasses(b, classes);
        b->setGeometry(QRect(at, QSize(60, 40)));
        return b;
    }

    QWidget canvas_;
};

TEST_F(StyleSheetTest, MenuButtonVariantsChangeTheirFillUnderThePointerAndFocus)
{
    const QColor ground = palette::SECONDARY;
    QPushButton* plain = button({styles::BUTTON_MENU_RECT}, {10, 10});
    QPushButton* confirm = button({styles::BUTTON_MENU_RECT, styles::BUTTON_CONFIRM}, {110, 10});
    QPushButton* cancel = button({styles::BUTTON_MENU_RECT, styles::BUTTON_CANCEL}, {210, 10});
    QPushButton* outline = button({styles::BUTTON_OUTLINE}, {310, 10});
    showCanvas();
    const QPoint inside(30, 20);

    EXPECT_TRUE(near(pixel(plain, inside), over(palette::WHITE_50, ground)));
    EXPECT_TRUE(near(pixel(confirm, inside), over(palette::WHITE_50, ground)));
    EXPECT_TRUE(near(pixel(outline, inside), ground));

    // The new fill shows once the fade from the old one is over.
    auto settled = [](QPushButton* b) { return QTest::qWaitFor([b] { return !animationsRunning(b); }, 2000); };
    auto hovered = [&](QPushButton* b) {
        QTest::mouseMove(b, inside);
        EXPECT_TRUE(QTest::qWaitFor([b] { return b->underMouse(); }, 2000));
        EXPECT_TRUE(settled(b));
        return pixel(b, inside);
    };
    EXPECT_TRUE(near(hovered(plain), over(palette::WHITE_75, ground)));
    EXPECT_TRUE(near(hovered(confirm), over(palette::CONFIRM_GREEN, ground)));
    EXPECT_TRUE(near(hovered(cancel), over(palette::CANCEL_RED, ground)));
    EXPECT_TRUE(near(hovered(outline), over(palette::WHITE_25, ground)));
    QTest::mouseMove(&canvas_, QPoint(500, 350));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !outline->underMouse(); }, 2000));

    // Keyboard focus: the confirm button turns green, a plain menu button keeps its fill.
    canvas_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&canvas_));
    EXPECT_TRUE(settled(confirm));
    confirm->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(confirm->hasFocus());
    EXPECT_TRUE(settled(confirm));
    EXPECT_TRUE(near(pixel(confirm, inside), over(palette::CONFIRM_GREEN, ground)));
    plain->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(settled(plain));
    EXPECT_TRUE(near(pixel(plain, inside), over(palette::WHITE_50, ground)));
}

TEST_F(StyleSheetTest, MenuButtonFillFadesFromTheOldToTheNew)
{
    const QColor ground = palette::SECONDARY;
    QPushButton* confirm = button({styles::BUTTON_MENU_RECT, styles::BUTTON_CONFIRM}, {110, 10});
    showCanvas();
    const QPoint inside(30, 20);
    const QColor rest = over(palette::WHITE_50, ground);
    const QColor hover = over(palette::CONFIRM_GREEN, ground);

    QTest::mouseMove(confirm, inside);
    ASSERT_TRUE(QTest::qWaitFor([confirm] { return confirm->underMouse(); }, 2000));
    auto* fade = confirm->findChild<ButtonFade*>();
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(animationsRunning(confirm));
    fade->setCurrentTime(fade->duration() / 2);  // halfway
    const QColor halfway = pixel(confirm, inside);
    EXPECT_TRUE(near(
        halfway,
        QColor((rest.red() + hover.red()) / 2, (rest.green() + hover.green()) / 2, (rest.blue() + hover.blue()) / 2),
        6));
    EXPECT_TRUE(QTest::qWaitFor([confirm] { return !animationsRunning(confirm); }, 2000));
    EXPECT_TRUE(near(pixel(confirm, inside), hover));
}

// Halfway through a fade every pixel of the button, fill, border and text alike, lies half the
// way from its look at rest to its look under the pointer, whether the looks are opaque (the
// removal notice's "Undo" is dressed by its name) or the button is faint until pointed at.
TEST_F(StyleSheetTest, AFadeShowsEachPixelHalfTheWayHalfway)
{
    struct Case {
        const char* name;
        QList<StyleClassName> classes;
        QString objectName;
    };
    const Case cases[] = {
        {"opaque looks", {}, u"editorRemovalUndo"_s},
        {"faint until pointed at", {styles::BUTTON_OUTLINE, styles::BUTTON_HOVER_HIGHLIGHT}, {}},
    };
    QList<QPushButton*> buttons;
    for (const Case& c : cases) {
        QPushButton* b = button(c.classes, {10 + 90 * int(buttons.size()), 10});
        b->setObjectName(c.objectName);
        b->setText(u"Undo"_s);
        QFont font = b->font();
        font.setPixelSize(16);  // as the screens size their text
        b->setFont(font);
        b->resize(b->sizeHint().expandedTo(b->size()));  // room for the whole text
        buttons.append(b);
    }
    showCanvas();
    for (int i = 0; i < int(buttons.size()); ++i) {
        SCOPED_TRACE(cases[i].name);
        QPushButton* b = buttons[i];
        // Over the button and off again: the pointer may have rested on it since the canvas showed,
        // unknown to the button until the pointer moves over it.
        QTest::mouseMove(b, QPoint(30, 20));
        QTest::mouseMove(&canvas_, QPoint(1, 1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !b->underMouse() && !animationsRunning(&canvas_); }, 2000));
        const auto picture = [&] { return canvas_.grab(b->geometry()).toImage(); };
        const QImage rest = picture();
        QTest::mouseMove(b, QPoint(30, 20));
        ASSERT_TRUE(QTest::qWaitFor([b] { return b->underMouse(); }, 2000));
        auto* fade = b->findChild<ButtonFade*>();
        ASSERT_NE(fade, nullptr);
        fade->setDuration(1000000);  // still halfway while the test looks
        fade->setCurrentTime(fade->duration() / 2);
        const QImage halfway = picture();
        fade->setCurrentTime(fade->duration());
        ASSERT_TRUE(QTest::qWaitFor([this] { return !animationsRunning(&canvas_); }, 2000));
        const QImage hover = picture();

        int worst = 0;
        QPoint at;
        for (int y = 0; y < rest.height(); ++y) {
            for (int x = 0; x < rest.width(); ++x) {
                const QColor from = rest.pixelColor(x, y);
                const QColor to = hover.pixelColor(x, y);
                const QColor half = halfway.pixelColor(x, y);
                const int off = std::max({std::abs(2 * half.red() - from.red() - to.red()),
                                          std::abs(2 * half.green() - from.green() - to.green()),
                                          std::abs(2 * half.blue() - from.blue() - to.blue())}) /
                                2;
                if (off > worst) {
                    worst = off;
                    at = QPoint(x, y);
                }
            }
        }
        EXPECT_NE(rest, hover) << "the look under the pointer is the look at rest";
        EXPECT_LE(worst, 3) << "at " << at.x() << "," << at.y() << ": " << rest.pixelColor(at).name().toStdString()
                            << " then " << halfway.pixelColor(at).name().toStdString() << " then "
                            << hover.pixelColor(at).name().toStdString();
    }
}

// A fade draws each look once, but a button that changes on the way (its text, its size) shows
// the change in the next frame.
TEST_F(StyleSheetTest, AFadeShowsAButtonThatChangesOnTheWay)
{
    QPushButton* confirm = button({styles::BUTTON_MENU_RECT, styles::BUTTON_CONFIRM}, {110, 10});
    confirm->setText(u"A"_s);
    showCanvas();
    QTest::mouseMove(&canvas_, QPoint(1, 1));  // the pointer may rest where an earlier test left it
    ASSERT_TRUE(QTest::qWaitFor([this] { return !animationsRunning(&canvas_); }, 2000));
    QTest::mouseMove(confirm, QPoint(30, 20));
    ASSERT_TRUE(QTest::qWaitFor([confirm] { return confirm->underMouse(); }, 2000));
    auto* fade = confirm->findChild<ButtonFade*>();
    ASSERT_NE(fade, nullptr);
    fade->setDuration(1000000);  // still halfway while the test looks
    fade->setCurrentTime(fade->duration() / 2);
    const auto picture = [&] { return canvas_.grab(confirm->geometry()).toImage(); };
    const QImage first = picture();

    confirm->setText(u"WWW"_s);
    const QImage renamed = picture();
    EXPECT_NE(renamed, first);
    confirm->setText(u"A"_s);
    EXPECT_EQ(picture(), first);

    confirm->resize(80, 40);
    const QImage wider = picture();
    EXPECT_EQ(wider.width(), first.width() + 20 * wider.devicePixelRatio());
    EXPECT_NE(wider.copy(QRect(QPoint(), first.size())), first);
}

// A change of mind on the way turns a fade round from where it stands; a third look starts from
// the look shown the more.
TEST_F(StyleSheetTest, AFadeChangingItsMindGoesOnFromWhereItStands)
{
    QPushButton* plain = button({styles::BUTTON_MENU_RECT}, {10, 10});
    const ButtonLook rest{false, false, 1.0};
    const ButtonLook hover{true, false, 1.0};
    const ButtonLook focus{false, true, 1.0};
    ButtonFade fade(plain, rest, hover, 10000);
    fade.setCurrentTime(2500);
    EXPECT_DOUBLE_EQ(fade.progress(), 0.25);

    fade.retarget(rest);
    EXPECT_EQ(fade.from(), hover);
    EXPECT_EQ(fade.to(), rest);
    EXPECT_NEAR(fade.progress(), 0.75, 0.01);

    fade.retarget(focus);
    EXPECT_EQ(fade.from(), rest);
    EXPECT_EQ(fade.to(), focus);
    EXPECT_NEAR(fade.progress(), 0.0, 0.01);
}

// The fade is the style's drawing: the pointer's arrival paints nothing at once (no picture of
// the window is taken) and adds no widget.
TEST_F(StyleSheetTest, AFadeTakesNoPictureAndAddsNoWidget)
{
    QPushButton* confirm = button({styles::BUTTON_MENU_RECT, styles::BUTTON_CONFIRM}, {110, 10});
    showCanvas();
    QCoreApplication::processEvents();
    const QList<QWidget*> widgetsBefore = canvas_.findChildren<QWidget*>();

    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    canvas_.installEventFilter(&counter);
    confirm->installEventFilter(&counter);
    QEnterEvent enter(QPointF(30, 20), QPointF(30, 20), confirm->mapToGlobal(QPointF(30, 20)));
    QCoreApplication::sendEvent(confirm, &enter);
    EXPECT_EQ(counter.paints, 0);
    EXPECT_NE(confirm->findChild<ButtonFade*>(), nullptr);
    EXPECT_EQ(canvas_.findChildren<QWidget*>(), widgetsBefore);
}

TEST_F(StyleSheetTest, PlainButtonShowsNoFocusRing)
{
    QPushButton* plain = button({}, {10, 10});
    plain->setText(QStringLiteral("Plain"));
    showCanvas();
    canvas_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&canvas_));
    const QImage unfocused = plain->grab().toImage();
    plain->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(plain->hasFocus());
    EXPECT_EQ(plain->grab().toImage(), unfocused);
}

TEST_F(StyleSheetTest, ErrorBandIsRedAndHeavy)
{
    auto* band = new QLabel(QStringLiteral("The file could not be read"), &canvas_);
    setStyleClasses(band, {styles::ERROR_BAND});
    band->setGeometry(0, 100, 600, 40);
    auto* ordinary = new QLabel(QStringLiteral("Ordinary"), &canvas_);
    ordinary->setGeometry(0, 200, 600, 40);
    showCanvas();

    EXPECT_TRUE(near(pixel(band, {2, 2}), over(palette::ERROR_BAND, palette::SECONDARY)));
    EXPECT_TRUE(near(pixel(ordinary, {2, 2}), palette::SECONDARY));
    EXPECT_EQ(band->font().weight(), 600);
    EXPECT_TRUE(band->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(band->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST_F(StyleSheetTest, FieldsInsideFormPanelsLoseTheirBorderAndTakeTheTint)
{
    auto* outside = new QLineEdit(&canvas_);
    outside->setGeometry(10, 10, 200, 30);
    auto* form = new FormPanel(&canvas_);
    form->setGeometry(10, 100, 400, 200);
    auto* inside = new QLineEdit;
    form->addField(QStringLiteral("Name"), inside);
    showCanvas();

    EXPECT_TRUE(near(pixel(outside, {0, 15}), palette::FIELD_BORDER));
    EXPECT_TRUE(near(pixel(outside, {100, 15}), Qt::white));
    const QColor panel = over(palette::WHITE_30, palette::SECONDARY);
    EXPECT_TRUE(near(pixel(inside, {0, inside->height() / 2}), over(palette::WHITE_50, panel)));
    EXPECT_TRUE(near(pixel(form, {2, form->height() / 2}), panel));
}

// Classes given after the first show reach the widget and, through descendant rules, its
// children; a child made later under the classed parent takes the look when it first shows.
TEST_F(StyleSheetTest, ClassesChangedAfterShowingRestyleTheWidgetAndItsChildren)
{
    auto* band = new QLabel(QStringLiteral("Later an error"), &canvas_);
    band->setGeometry(0, 0, 600, 40);
    auto* holder = new QWidget(&canvas_);
    holder->setGeometry(10, 100, 400, 200);
    auto* field = new QLineEdit(holder);
    field->setGeometry(10, 10, 200, 30);
    showCanvas();
    ASSERT_TRUE(near(pixel(field, {100, 15}), Qt::white));

    setStyleClasses(band, {styles::ERROR_BAND});
    addStyleClass(holder, styles::FORM);
    auto* lateField = new QLineEdit(holder);
    lateField->setGeometry(10, 60, 200, 30);
    lateField->show();

    EXPECT_TRUE(near(pixel(band, {2, 2}), over(palette::ERROR_BAND, palette::SECONDARY)));
    EXPECT_EQ(band->font().weight(), 600);
    const QColor panel = over(palette::WHITE_30, palette::SECONDARY);
    EXPECT_TRUE(near(pixel(field, {100, 15}), over(palette::WHITE_50, panel)));
    EXPECT_TRUE(near(pixel(lateField, {100, 15}), over(palette::WHITE_50, panel)));

    removeStyleClass(holder, styles::FORM);
    EXPECT_TRUE(near(pixel(field, {100, 15}), Qt::white));
}

TEST_F(StyleSheetTest, FocusedFieldGlowsBlueAndDisabledFieldTurnsGrey)
{
    auto* field = new QLineEdit(&canvas_);
    field->setGeometry(50, 50, 200, 30);
    auto* disabled = new QLineEdit(&canvas_);
    disabled->setGeometry(50, 150, 200, 30);
    disabled->setEnabled(false);
    showCanvas();
    canvas_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&canvas_));

    EXPECT_TRUE(near(pixel(field, {-1, 15}), palette::SECONDARY));
    field->setFocus(Qt::TabFocusReason);
    FocusRing* glow = FocusRing::of(field);
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return glow->strength() == 1.0; }, 2000));
    EXPECT_TRUE(near(pixel(field, {0, 15}), palette::FOCUS_BORDER));
    EXPECT_TRUE(near(pixel(field, {-1, 15}), over(palette::FOCUS_GLOW, palette::SECONDARY), 6));
    EXPECT_TRUE(near(pixel(disabled, {100, 15}), palette::LIGHT));

    // A field moved into another parent leaves no ring behind where it was.
    auto* elsewhere = new QWidget(&canvas_);
    elsewhere->setGeometry(300, 250, 250, 100);
    elsewhere->show();
    field->setParent(elsewhere);
    field->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(canvas_.findChildren<FocusRing*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
    EXPECT_TRUE(near(pixel(&canvas_, {49, 65}), palette::SECONDARY));
}

TEST_F(StyleSheetTest, DisabledButtonsDrawAtFiftyFivePercentWithoutAnEffect)
{
    // The test's own black fill makes the opacity easy to read against white.
    canvas_.setStyleSheet(QStringLiteral("#canvas { background-color: white; } "
                                         "QPushButton { background-color: black; border: none; }"));
    QPushButton* enabled = button({}, {10, 10});
    QPushButton* disabled = button({}, {110, 10});
    disabled->setEnabled(false);
    QPushButton* kept = button({}, {210, 10});
    keepOpacityWhenDisabled(kept);
    kept->setEnabled(false);
    QPushButton* highlight = button({styles::BUTTON_HOVER_HIGHLIGHT}, {310, 10});
    showCanvas();
    const QPoint inside(30, 20);

    EXPECT_TRUE(near(pixel(enabled, inside), Qt::black));
    EXPECT_TRUE(near(pixel(disabled, inside), over(QColor(0, 0, 0, 140), Qt::white)));
    EXPECT_TRUE(near(pixel(kept, inside), Qt::black));
    EXPECT_TRUE(near(pixel(highlight, inside), over(QColor(0, 0, 0, 128), Qt::white)));
    for (const QPushButton* each : {enabled, disabled, kept, highlight})
        EXPECT_EQ(each->graphicsEffect(), nullptr);
    EXPECT_EQ(disabled->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(enabled->cursor().shape(), Qt::PointingHandCursor);

    // Enabled again, it is drawn whole at once.
    disabled->setEnabled(true);
    EXPECT_TRUE(near(pixel(disabled, inside), Qt::black));

    // The highlight comes up to full opacity under the pointer.
    QTest::mouseMove(highlight, inside);
    EXPECT_TRUE(QTest::qWaitFor([&] { return highlight->underMouse(); }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !animationsRunning(highlight); }, 2000));
    EXPECT_TRUE(near(pixel(highlight, inside), Qt::black));
}

TEST_F(StyleSheetTest, CheckboxIsASquareOfOneAndAQuarterEmWithRoomAroundAndGlowsWithFocus)
{
    auto* box = new QCheckBox(QStringLiteral("Researched"), &canvas_);
    QFont rem = box->font();
    rem.setPixelSize(16);
    box->setFont(rem);
    box->move(50, 50);
    box->adjustSize();

    box->setFocusPolicy(Qt::TabFocus);
    showCanvas();
    canvas_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&canvas_));

    // The box's outline: every pixel of its grey border, found in the drawing.
    const auto outline = [&](const QColor& border) {
        const QImage image = canvas_.grab(box->geometry()).toImage();
        QRect found;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width() / 3; ++x) {
                if (near(image.pixelColor(x, y), border, 8))
                    found |= QRect(x, y, 1, 1);
            }
        }
        return found;
    };
    const int side = qRound(1.25 * QFontInfo(box->font()).pixelSize());
    ASSERT_EQ(side, 20);
    const QRect square = outline(QColor(0x76, 0x76, 0x76));
    EXPECT_EQ(square.size(), QSize(side, side));
    EXPECT_EQ(square.left(), 3);  // 3 px of room at its side
    EXPECT_EQ(box->height() - square.bottom() - 1, square.top());

    // With the keyboard's focus: the blue edge and glow of a focused field.
    box->setFocus(Qt::TabFocusReason);
    const QRect focused = outline(palette::FOCUS_BORDER);
    EXPECT_EQ(focused, square);
    EXPECT_FALSE(near(pixel(box, square.topLeft() + QPoint(-1, side / 2)), palette::SECONDARY));
}

}  // namespace
}  // namespace vlt
