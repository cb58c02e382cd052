#include <gtest/gtest.h>

#include "ExternalLinkPolicy.h"

namespace vlt {
namespace {

TEST(ExternalLinkPolicy, OpensOnlyWebMailAndPhoneAddressesStartingWithAnAsciiWord)
{
    const struct {
        const char16_t* address;
        bool opened;
    } cases[] = {
        {u"https://example.org/guide", true},
        {u"http://example.org", true},
        {u"mailto:someone@example.org", true},
        {u"tel:0123456", true},
        {u"https://a_b", true},
        {u"https://ab", true},  // one word character, then anything
        {u"https://a", false},  // nothing after the word character
        {u"https://", false},
        {u"https:///etc/passwd", false},
        {u"https://\u00e9t\u00e9.example", false},  // a word character beyond ASCII
        {u"http://\u0661\u0662.example", false},    // digits beyond ASCII
        {u"HTTPS://example.org", false},
        {u"ftp://example.org", false},
        {u"javascript:alert(1)", false},
        {u"file:///etc/passwd", false},
        {u"tel:", false},
        {u"mailto:", false},
        {u" https://example.org", false},  // anchored at the start
        {u"see https://example.org", false},
        {u"https://example.org\nfile:///etc", false},  // anchored over the whole address
        {u"", false},
    };
    for (const auto& row : cases) {
        const QString address = QString::fromUtf16(row.address);
        EXPECT_EQ(isOpenableExternalLink(address), row.opened) << address.toStdString();
    }
}

}  // namespace
}  // namespace vlt
