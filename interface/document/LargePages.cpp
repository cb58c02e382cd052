#include "LargePages.h"

#include <QtGlobal>
#include <cstdint>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace vlt {

void preferLargePages(const void* data, std::size_t bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    // A large page is 2 MiB on the machines this matters on; a smaller block than twice that
    // need not hold a whole aligned one, and is left as it is.
    constexpr std::size_t LARGE_PAGE = std::size_t(2) << 20;
    if (data == nullptr || bytes < 2 * LARGE_PAGE)
        return;
    const auto page = std::size_t(sysconf(_SC_PAGESIZE));
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) / page * page;
    // Only advice: when the system declines it, the block works as before.
    (void)madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}

}  // namespace vlt
