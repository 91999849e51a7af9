#ifndef QUARIX_TESTS_MEMORYMAPS_H
#define QUARIX_TESTS_MEMORYMAPS_H

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace quarix::test {

// Whether this kernel knows transparent huge pages at all; their setting
// ("always", "madvise", "never") does not change the advice a range keeps.
inline bool hugePagesKnown()
{
    return std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled").good();
}

// The "VmFlags:" of the mapping of this process that holds the address, as
// /proc/self/smaps lists them ("hg": huge pages asked for); empty when no
// mapping holds it.
inline std::string vmFlagsAt(const void* address)
{
    const auto wanted = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        unsigned long begin = 0;
        unsigned long end = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> begin >> dash >> end && dash == '-') {
            inside = begin <= wanted && wanted < end;
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            return line.substr(8) + " ";
        }
    }
    return {};
}

inline bool hugePagesAdvised(const void* address)
{
    return vmFlagsAt(address).find(" hg ") != std::string::npos;
}

// Whether the page that holds the address is mapped and in memory.
inline bool resident(const void* address)
{
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto page = reinterpret_cast<std::uintptr_t>(address) / pageSize * pageSize;
    unsigned char in = 0;
    return mincore(reinterpret_cast<void*>(page), 1, &in) == 0 && (in & 1) != 0;
}

// Whether a mapping of this process holds the address.
inline bool mapped(const void* address)
{
    return !vmFlagsAt(address).empty();
}

} // namespace quarix::test

#endif
