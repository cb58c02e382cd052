#include "AppIdentity.h"

#include <gtest/gtest.h>

namespace vlt {
namespace {

TEST(SemanticVersion, ParsesOnlyWellFormedVersions)
{
    struct Case {
        const char* text;
        bool valid;
    };
    for (const Case& c : {Case{"1.0.0", true}, Case{"10.20.30", true}, Case{"1.0.0-beta.1+exp.sha", true},
                          Case{"1.0", false}, Case{"1.0.0.0", false}, Case{"01.0.0", false}, Case{"1.a.0", false},
                          Case{"1.0.0-", false}, Case{"1.0.0+", false}, Case{"-1.0.0", false}, Case{"", false}}) {
        SCOPED_TRACE(c.text);
        const auto v = SemanticVersion::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(v.has_value(), c.valid);
        if (v) {
            EXPECT_EQ(v->toString(), QString::fromUtf8(c.text));
        }
    }
}

TEST(AppIdentity, IsTheReleaseIdentity)
{
    const AppIdentity id = appIdentity();
    EXPECT_EQ(id.productName, QStringLiteral("Voltaria Mod Tool"));
    EXPECT_EQ(id.version, (SemanticVersion{1, 0, 0, {}, {}}));
    EXPECT_EQ(id.version.toString(), QStringLiteral("1.0.0"));
    EXPECT_EQ(id.minimumMacOsVersion, QStringLiteral("10.13"));
}

}  // namespace
}  // namespace vlt
