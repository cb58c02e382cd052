#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "ColourChecks.h"
#include "FormPanel.h"
#include "InstalledTheme.h"
#include "Palette.h"
#include "PanelShadow.h"
#include "ShadowPicture.h"
#include "ThemeCanvas.h"
#include "ThemeEffects.h"

namespace vlt {
namespace {

using test::near;
using test::over;

// Whether the point shows the window's background darkened by a shadow.
bool shaded(const QColor& colour)
{
    const QColor ground = palette::SECONDARY;
    return colour.red() < ground.red() - 4 && colour.blue() < ground.blue() - 4;
}

// A canvas in the window's background colour with one form panel on it.
class PanelShadowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::installedTheme();
        test::makeThemeCanvas(canvas_);
        panel_ = new FormPanel(&canvas_);
        panel_->setGeometry(100, 100, 200, 100);
    }

    void show()
    {
        canvas_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas_));
    }

    QColor pixel(QPoint at) { return canvas_.grab().toImage().pixelColor(at); }

    // Just beyond the panel's lower right corner, where the shadow falls, and just inside it.
    QPoint belowRight() const { return panel_->geometry().bottomRight() + QPoint(2, 2); }
    QPoint insideCorner() const { return panel_->geometry().bottomRight() - QPoint(8, 8); }

    QWidget canvas_;
    FormPanel* panel_ = nullptr;
};

TEST_F(PanelShadowTest, FallsOutsideTheTranslucentPanelAndFollowsIt)
{
    show();
    const QColor panelTint = over(palette::WHITE_30, palette::SECONDARY);
    EXPECT_TRUE(shaded(pixel(belowRight())));
    EXPECT_TRUE(near(pixel(insideCorner()), panelTint)) << "the panel does not show its own shadow";
    EXPECT_TRUE(near(pixel(panel_->geometry().topLeft() - QPoint(6, 6)), palette::SECONDARY));

    // Moved and resized, the shadow goes along and leaves nothing where it was.
    const QPoint oldSpot = belowRight();
    panel_->setGeometry(320, 230, 220, 120);
    EXPECT_TRUE(near(pixel(oldSpot), palette::SECONDARY));
    EXPECT_TRUE(shaded(pixel(belowRight())));
    EXPECT_TRUE(near(pixel(insideCorner()), panelTint));

    // Hidden with the panel, back with it.
    panel_->hide();
    EXPECT_TRUE(near(pixel(belowRight()), palette::SECONDARY));
    panel_->show();
    EXPECT_TRUE(shaded(pixel(belowRight())));

    // Raised above a sibling that overlaps it, the shadow stays right under the panel.
    auto* sibling = new QWidget(&canvas_);
    sibling->setGeometry(panel_->geometry().adjusted(40, 40, 40, 40));
    sibling->show();
    panel_->raise();
    EXPECT_TRUE(shaded(pixel(belowRight())));
    EXPECT_TRUE(near(pixel(insideCorner()), panelTint));

    // Moved to another parent, the shadow moves with it.
    auto* elsewhere = new QWidget(&canvas_);
    elsewhere->setGeometry(0, 0, 600, 400);
    elsewhere->show();
    const QPoint spot = belowRight();
    panel_->setParent(elsewhere);
    panel_->show();
    EXPECT_EQ(PanelShadow::of(panel_)->parentWidget(), elsewhere);
    EXPECT_TRUE(shaded(pixel(spot)));

    // Taken away, or gone with its panel, nothing is left behind.
    removeShadow(panel_);
    EXPECT_FALSE(hasShadow(panel_));
    EXPECT_TRUE(near(pixel(spot), palette::SECONDARY));
    applyFormShadow(panel_);
    EXPECT_TRUE(shaded(pixel(spot)));
    delete panel_;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(elsewhere->findChildren<PanelShadow*>().isEmpty());
    EXPECT_TRUE(near(pixel(spot), palette::SECONDARY));
}

TEST_F(PanelShadowTest, BlursOnceNotOnEveryRepaintOrNewSize)
{
    auto* field = new QLineEdit;
    panel_->addField(QStringLiteral("Name"), field);
    show();
    const PanelShadow* shadow = PanelShadow::of(panel_);
    ASSERT_NE(shadow, nullptr);
    const int afterShow = shadow->pictureCount();
    EXPECT_EQ(afterShow, 1);

    // Typing into a field and repainting the whole panel reuse the picture.
    QTest::keyClicks(field, QStringLiteral("abc"));
    field->repaint();
    panel_->repaint();
    canvas_.repaint();
    EXPECT_EQ(shadow->pictureCount(), afterShow);

    // So do moving and growing: the edges are stretched, not blurred again.
    panel_->move(120, 110);
    canvas_.repaint();
    panel_->resize(260, 120);
    canvas_.repaint();
    EXPECT_EQ(shadow->pictureCount(), afterShow);
    EXPECT_TRUE(shaded(pixel(belowRight())));
}

// The stretched picture is the one a blur of the whole panel gives, for big and small panels.
TEST_F(PanelShadowTest, StretchedShadowMatchesTheWholeBlur)
{
    const ShadowLook look{QPointF(2, 2), 4, palette::FORM_SHADOW, 6};
    const int side = shadowModelSide(look);
    for (const QSize size : {QSize(400, 300), QSize(side + 1, 500), QSize(side - 3, side - 5), QSize(3, 3)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        QWidget holder;
        holder.resize(size + QSize(40, 40));
        auto* panel = new QWidget(&holder);
        panel->setGeometry(QRect(QPoint(20, 20), size));
        auto* shadow = new PanelShadow(panel, look.offset, look.blurRadius, look.color, look.cornerRadius);
        const QImage expected = shadowPicture(size, look, 1.0);
        QImage drawn(expected.size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        ASSERT_EQ(shadow->size(), expected.size());
        shadow->render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
        EXPECT_EQ(drawn, expected);
    }
}

TEST_F(PanelShadowTest, DisabledButtonInsideAShadowedPanelDrawsAtFiftyFivePercent)
{
    // The test's own black fill makes the opacity easy to read.
    auto* enabled = new QPushButton(panel_);
    enabled->setGeometry(20, 20, 60, 40);
    auto* disabled = new QPushButton(panel_);
    disabled->setGeometry(100, 20, 60, 40);
    for (QPushButton* button : {enabled, disabled})
        button->setStyleSheet(QStringLiteral("background-color: black; border: none;"));
    disabled->setEnabled(false);
    show();
    const QColor panelTint = over(palette::WHITE_30, palette::SECONDARY);
    const QPoint inside(30, 20);

    EXPECT_TRUE(near(pixel(enabled->mapTo(&canvas_, inside)), Qt::black));
    EXPECT_TRUE(near(pixel(disabled->mapTo(&canvas_, inside)), over(QColor(0, 0, 0, 140), panelTint)));
    EXPECT_TRUE(shaded(pixel(belowRight())));
}

}  // namespace
}  // namespace vlt
