#include "FontLibraryWarmUp.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

namespace vlt {

FontLibraryWarmUp::FontLibraryWarmUp()
{
    try {
        // The library keeps the first configuration loaded; Qt's font database finds it ready.
        worker_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: the font database reads the configuration itself when it needs it.
    }
}

FontLibraryWarmUp::~FontLibraryWarmUp()
{
    finish();
}

void FontLibraryWarmUp::finish()
{
    if (worker_.joinable())
        worker_.join();
}

}  // namespace vlt
