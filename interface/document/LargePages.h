#pragma once

#include <QList>
#include <cstddef>

namespace vlt {

// Asks the system to back a large block that is about to be filled with large memory pages.
// Every small page's first touch costs a fault, and on some machines faulting a fresh page in
// costs more than filling it: a list of a million records filled row by row spends most of its
// time there. Blocks too small to hold a whole large page are left as they are, so a small
// file's memory is unchanged. Changes nothing the block holds; a no-op where the system has no
// such pages.
void preferLargePages(const void* data, std::size_t bytes);

// The same for the storage a list has reserved.
template <typename T>
void preferLargePages(const QList<T>& list)
{
    preferLargePages(list.constData(), std::size_t(list.capacity()) * sizeof(T));
}

}  // namespace vlt
