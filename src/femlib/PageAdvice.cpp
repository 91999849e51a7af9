/*
 * Passes memory advice to the kernel for the whole pages inside a range, with the page size chosen
 * to suit the advice.
 */
#include "femlib/PageAdvice.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace vomra2mr::la {
namespace {

// Advises the whole pages of `pageSize` within the range.
void advise(void* data, std::size_t bytes, std::size_t pageSize, int advice)
{
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    // Rounds the start up and the end down so that no memory outside the range is advised. With
    // 4096-byte pages, address 5000 and 10000 bytes give 8192 to 12288, one page.
    const std::uintptr_t first = (begin + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t last = (begin + bytes) / pageSize * pageSize;
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, advice);
}

} // namespace

void PageAdvice::useHugePages(void* data, std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
    advise(data, bytes, hugePageSize, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

void PageAdvice::populate(void* data, std::size_t bytes)
{
#ifdef MADV_POPULATE_WRITE
    advise(data, bytes, static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)bytes;
#endif
}

} // namespace vomra2mr::la
