#include "AppSession.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "HomeFooter.h"

namespace vlt {
namespace {

TEST(AppSession, TheFirstFrameShowsTheFooterWithTheVersionLaidOut)
{
    AppSession session(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    session.show();
    // Nothing more has run: this is what the first paint draws.
    auto* footer = session.window().findChild<HomeFooter*>();
    ASSERT_NE(footer, nullptr);
    QPushButton* credits = footer->creditsLink();
    EXPECT_TRUE(credits->text().startsWith(QStringLiteral("v1.0.0 ")));
    EXPECT_GE(credits->width(), credits->sizeHint().width());
    EXPECT_TRUE(footer->rect().contains(credits->geometry()));
}

TEST(AppSession, TheWindowCarriesTheProgramsIcon)
{
    AppSession session(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    const QImage icon = session.window().windowIcon().pixmap(32, 32).toImage();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(32, 32));
}

}  // namespace
}  // namespace vlt
