#ifndef QUARIX_FEMLIB_PAGEADVICE_H
#define QUARIX_FEMLIB_PAGEADVICE_H

#include <cstddef>

namespace vomra2mr::la {

// Advice to the kernel on the memory of large fresh arrays. A page that a
// process touches for the first time costs a page fault, and the first
// calculation of a mesh touches all of its arrays fresh: with 4 KiB pages
// their faults cost it about as much again as the calculation itself. Both
// functions change nothing where the kernel does not know the advice.
class PageAdvice
{
public:
    static constexpr std::size_t hugePageSize = std::size_t{2} << 20;

    // Asks the kernel to back the whole huge pages within [data, data +
    // bytes) with huge pages from their first touch on: one fault for 2 MiB
    // instead of 512. Where the system's transparent huge pages are "madvise"
    // (the usual desktop setting) the kernel does so only for ranges a
    // program asks for. The rest of the range keeps small pages.
    static void useHugePages(void* data, std::size_t bytes);

    // Maps the whole pages within the range at once, for an array that is
    // about to be written whole anyway: one call into the kernel instead of a
    // fault for each page.
    static void populate(void* data, std::size_t bytes);
};

} // namespace vomra2mr::la

#endif
