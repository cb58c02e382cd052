/*
 * Hands each address to QDesktopServices::openUrl and ignores its result.
 */
#include "DesktopLinkOpener.h"

#include <QDesktopServices>

namespace vlt {

void DesktopLinkOpener::open(const QUrl& address)
{
    QDesktopServices::openUrl(address);
}

}  // namespace vlt
