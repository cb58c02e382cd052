#pragma once

#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace vlt {

// Lets go of `owned` without destroying it: the process's end frees its memory all at once. For
// objects whose freeing, one small block after another, would only keep the user waiting as the
// program ends. The leak checker is told that this one is meant, along with all it holds.
template <typename T>
T* leaveToProcessEnd(std::unique_ptr<T> owned)
{
    T* const left = owned.release();
#if defined(__SANITIZE_ADDRESS__)
    __lsan_ignore_object(left);
#endif
    return left;
}

}  // namespace vlt
