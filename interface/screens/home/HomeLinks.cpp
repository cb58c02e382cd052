/*
 * Builds the footer's links from three macros that the build must define. Compilation stops with
 * an error if any of them is missing.
 */
#include "HomeLinks.h"

#ifndef VLT_CREDIT_TEXT
#error "VLT_CREDIT_TEXT must be defined by the build"
#endif
#ifndef VLT_CREDITS_URL
#error "VLT_CREDITS_URL must be defined by the build"
#endif
#ifndef VLT_GUIDE_URL
#error "VLT_GUIDE_URL must be defined by the build"
#endif

namespace vlt {

HomeLinks builtHomeLinks()
{
    return {QString::fromUtf8(VLT_CREDIT_TEXT), QString::fromUtf8(VLT_CREDITS_URL), QString::fromUtf8(VLT_GUIDE_URL)};
}

}  // namespace vlt
