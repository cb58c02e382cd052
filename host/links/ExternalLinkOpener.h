#pragma once

#include <QUrl>

namespace vlt {

// Hands an address to whatever the system opens such addresses with. The host is given one,
// so that tests can see what would be opened without launching a browser.
class ExternalLinkOpener {
public:
    virtual ~ExternalLinkOpener() = default;
    virtual void open(const QUrl& address) = 0;
};

}  // namespace vlt
