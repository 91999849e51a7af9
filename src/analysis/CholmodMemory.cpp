#include "analysis/CholmodMemory.h"

#include "femlib/PageAdvice.h"

#include <SuiteSparse_config.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <new>
#include <string>
#include <unordered_map>

#include <sys/mman.h>
#include <sys/prctl.h>

namespace zeb::fem {
namespace {

using vomra2mr::la::PageAdvice;

constexpr std::size_t hugePage = PageAdvice::hugePageSize;

thread_local bool freshFactor = false;

// The mappings handed out, each by its start: the bytes asked for and the
// length mapped.
struct Mapping
{
    std::size_t bytes;
    std::size_t length;
};

struct Mappings
{
    std::mutex mutex;
    std::unordered_map<void*, Mapping> byStart;
};

// Never destroyed: a factor kept until the process ends is freed after the
// static objects of this file are gone.
Mappings& mappings()
{
    static Mappings* const instance = new Mappings;
    return *instance;
}

// The mapping that starts at `start` if this class handed it out; with
// `forget` it is no longer listed afterwards.
bool findMapping(void* start, Mapping& mapping, bool forget)
{
    Mappings& all = mappings();
    const std::lock_guard<std::mutex> lock(all.mutex);
    const auto found = all.byStart.find(start);
    if (found == all.byStart.end())
        return false;
    mapping = found->second;
    if (forget)
        all.byStart.erase(found);
    return true;
}

// Whole huge pages for `bytes`, starting on a huge page boundary: one huge
// page more is mapped and what lies beyond the boundaries unmapped again.
void* mapHugePages(std::size_t bytes, std::size_t& length)
{
    length = (bytes + hugePage - 1) / hugePage * hugePage;
    void* mapped = mmap(nullptr, length + hugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    const auto address = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t start = (address + hugePage - 1) / hugePage * hugePage;
    if (start > address)
        munmap(mapped, start - address);
    munmap(reinterpret_cast<void*>(start + length), address + hugePage - start);
    PageAdvice::useHugePages(reinterpret_cast<void*>(start), length);
    return reinterpret_cast<void*>(start);
}

} // namespace

void CholmodMemory::use()
{
    static const bool used = [] {
        SuiteSparse_config.malloc_func = &CholmodMemory::allocate;
        SuiteSparse_config.realloc_func = &CholmodMemory::reallocate;
        SuiteSparse_config.free_func = &CholmodMemory::release;
        return true;
    }();
    (void)used;
}

bool CholmodMemory::hugePagesGiven()
{
    std::string setting;
    std::getline(std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled"), setting);
    const bool never = setting.empty() || setting.find("[never]") != std::string::npos;
    return !never && prctl(PR_GET_THP_DISABLE, 0, 0, 0, 0) == 0;
}

CholmodMemory::FreshFactor::FreshFactor() : outer_(!freshFactor)
{
    if (outer_)
        freshFactor = hugePagesGiven();
}

CholmodMemory::FreshFactor::~FreshFactor()
{
    if (outer_)
        freshFactor = false;
}

void* CholmodMemory::allocate(std::size_t bytes)
{
    if (!freshFactor || bytes < threshold)
        return std::malloc(bytes);
    std::size_t length = 0;
    void* start = mapHugePages(bytes, length);
    if (start == nullptr)
        return nullptr;
    try {
        Mappings& all = mappings();
        const std::lock_guard<std::mutex> lock(all.mutex);
        all.byStart.emplace(start, Mapping{bytes, length});
    } catch (const std::bad_alloc&) {
        munmap(start, length);
        return nullptr;
    }
    return start;
}

void* CholmodMemory::reallocate(void* block, std::size_t bytes)
{
    Mapping old{};
    if (block == nullptr || !findMapping(block, old, false))
        return std::realloc(block, bytes);
    // realloc keeps the block when it cannot move it.
    void* moved = allocate(bytes);
    if (moved != nullptr) {
        std::memcpy(moved, block, std::min(bytes, old.bytes));
        release(block);
    }
    return moved;
}

void CholmodMemory::release(void* block)
{
    Mapping mapping{};
    if (block != nullptr && findMapping(block, mapping, true))
        munmap(block, mapping.length);
    else
        std::free(block);
}

} // namespace zeb::fem
