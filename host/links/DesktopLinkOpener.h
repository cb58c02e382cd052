#pragma once

#include "ExternalLinkOpener.h"

namespace vlt {

// Opens addresses with the desktop's default handler (the web browser, the mail program).
class DesktopLinkOpener : public ExternalLinkOpener {
public:
    void open(const QUrl& address) override;
};

}  // namespace vlt
