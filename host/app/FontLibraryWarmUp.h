#pragma once

#include <thread>

namespace vlt {

// Reads the system's font configuration and font lists on a worker thread while the
// application object connects to the display: the first text the program draws needs
// both, and the two waits overlap instead of adding up. `finish` waits for the worker;
// nothing else is shared with it.
class FontLibraryWarmUp {
public:
    FontLibraryWarmUp();
    ~FontLibraryWarmUp();
    FontLibraryWarmUp(const FontLibraryWarmUp&) = delete;
    FontLibraryWarmUp& operator=(const FontLibraryWarmUp&) = delete;

    void finish();

private:
    std::thread worker_;
};

}  // namespace vlt
