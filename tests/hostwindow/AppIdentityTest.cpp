/*
 * Pins the product name, version and lowest supported macOS version that appIdentity reports for
 * the release.
 */
#include "AppIdentity.h"

#include <gtest/gtest.h>

namespace vlt {
namespace {

TEST(AppIdentity, IsTheReleaseIdentity)
{
    const AppIdentity id = appIdentity();
    EXPECT_EQ(id.productName, QStringLiteral("Voltaria Mod Tool"));
    EXPECT_EQ(id.version, QStringLiteral("1.0.0"));
    EXPECT_EQ(id.minimumMacOsVersion, QStringLiteral("10.13"));
}

}  // namespace
}  // namespace vlt
