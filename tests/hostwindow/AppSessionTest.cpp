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

}  // namespace
}  // namespace vlt
