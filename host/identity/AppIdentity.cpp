/*
 * Fills in the program's identity from fixed text and from the version and description macros the
 * build must define; the checks above stop compilation when either macro is missing.
 */
#include "AppIdentity.h"

#ifndef VLT_APP_VERSION
#error "VLT_APP_VERSION is set by the build from the project's version"
#endif
#ifndef VLT_APP_DESCRIPTION
#error "VLT_APP_DESCRIPTION is set by the build from the project's description"
#endif

namespace vlt {

AppIdentity appIdentity()
{
    // Values go in the struct's declared field order, so reordering the fields there would shift
    // them here.
    return AppIdentity{
        QStringLiteral("Voltaria Mod Tool"),
        QStringLiteral(VLT_APP_VERSION),
        QStringLiteral(VLT_APP_DESCRIPTION),
        {QStringLiteral("Zedrin")},
        QStringLiteral("com.zedrin.voltaria-mod-tool"),
        {QStringLiteral("icons/32x32.png"), QStringLiteral("icons/128x128.png"), QStringLiteral("icons/128x128@2x.png"),
         QStringLiteral("icons/icon.icns"), QStringLiteral("icons/icon.ico")},
        QStringLiteral("10.13"),
    };
}

}  // namespace vlt
