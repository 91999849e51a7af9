// The advice on fresh memory: huge pages for exactly the whole huge pages
// within a range, and a range's whole pages mapped at once.

#include "femlib/PageAdvice.h"

#include "MemoryMaps.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

using quarix::test::hugePagesAdvised;
using quarix::test::resident;
using vomra2mr::la::PageAdvice;

namespace {

constexpr std::size_t huge = PageAdvice::hugePageSize;

// Fresh anonymous memory of `pages` huge pages that starts on a huge page
// boundary, unmapped at the end.
class FreshMemory
{
public:
    // One huge page more than asked for is mapped, because rounding the start up to a boundary
    // gives away up to huge - 1 bytes. A mapping that begins 4096 bytes past a boundary starts
    // huge - 4096 bytes further on and still holds `pages` whole huge pages.
    explicit FreshMemory(std::size_t pages) : length_((pages + 1) * huge)
    {
        mapping_ = mmap(nullptr, length_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        const auto address = reinterpret_cast<std::uintptr_t>(mapping_);
        start_ = reinterpret_cast<char*>((address + huge - 1) / huge * huge);
    }
    ~FreshMemory() { munmap(mapping_, length_); }
    FreshMemory(const FreshMemory&) = delete;
    FreshMemory& operator=(const FreshMemory&) = delete;

    // To be asked before start() is used: after a failed mmap the rounded address points at no
    // memory.
    bool ok() const { return mapping_ != MAP_FAILED; }
    char* start() const { return start_; }

private:
    std::size_t length_;
    void* mapping_;
    char* start_;
};

struct HugeCase
{
    std::string what;
    std::size_t offset;
    std::size_t bytes;
    // Of the first four huge pages from the boundary.
    std::vector<bool> advised;
};

// GoogleTest finds this by argument-dependent lookup and names the case in its messages.
void PrintTo(const HugeCase& c, std::ostream* out)
{
    *out << c.what;
}

class UseHugePages : public testing::TestWithParam<HugeCase>
{
};

TEST_P(UseHugePages, AdvisesTheWholeHugePagesWithinTheRangeAlone)
{
    if (!quarix::test::hugePagesKnown())
        GTEST_SKIP() << "no transparent huge pages in this kernel";
    const HugeCase& c = GetParam();
    const FreshMemory memory(4);
    ASSERT_TRUE(memory.ok());
    PageAdvice::useHugePages(memory.start() + c.offset, c.bytes);
    for (std::size_t page = 0; page < c.advised.size(); ++page) {
        EXPECT_EQ(hugePagesAdvised(memory.start() + page * huge), c.advised[page]) << "huge page " << page;
        // The last byte is asked as well as the first, so advice that begins or ends inside a huge
        // page shows up.
        EXPECT_EQ(hugePagesAdvised(memory.start() + (page + 1) * huge - 1), c.advised[page]) << "end of " << page;
    }
}

// The range pastABoundary runs from 4096 to 3 * huge + 4096 and so covers just pages 1 and 2
// whole. The range shortOfAWholeOne ends 4096 bytes before the second boundary, which leaves both
// pages it touches incomplete.
INSTANTIATE_TEST_SUITE_P(Ranges, UseHugePages,
    testing::Values(HugeCase{"fromABoundary", 0, 2 * huge, {true, true, false, false}},
        HugeCase{"pastABoundary", 4096, 3 * huge, {false, true, true, false}},
        HugeCase{"shortOfAWholeOne", 4096, 2 * huge - 8192, {false, false, false, false}},
        HugeCase{"empty", huge, 0, {false, false, false, false}}),
    [](const testing::TestParamInfo<HugeCase>& info) { return info.param.what; });

TEST(PageAdvice, PopulateMapsTheWholePagesOfTheRangeAtOnce)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const FreshMemory memory(1);
    ASSERT_TRUE(memory.ok());
    char* const first = memory.start();
    // The probe touches page 20, clear of pages 0 to 10, whose residency is checked below.
    if (madvise(first + 20 * page, page, MADV_POPULATE_WRITE) != 0)
        GTEST_SKIP() << "the kernel maps no range at once";
    // The range runs from byte 100 to 10 * page + 100: pages 1 to 9 lie whole within it, pages 0
    // and 10 in part.
    PageAdvice::populate(first + 100, 10 * page);
    EXPECT_FALSE(resident(first)) << "the partial first page";
    for (std::size_t k = 1; k < 10; ++k)
        EXPECT_TRUE(resident(first + k * page)) << "page " << k;
    EXPECT_FALSE(resident(first + 10 * page)) << "the partial last page";
}

} // namespace
