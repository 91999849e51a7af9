// CHOLMOD's memory: the large blocks of a new factor on whole huge pages of
// their own, given back when freed; every other block the C library's.

#include "analysis/CholmodMemory.h"

#include "MemoryMaps.h"
#include "analysis/PlateSolver.h"
#include "analysis/SpareFactor.h"

#include <cholmod.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <sys/prctl.h>

namespace zeb::fem {
namespace {

using quarix::test::hugePagesAdvised;

constexpr std::size_t huge = std::size_t{2} << 20;

// One CHOLMOD session that allocates through CholmodMemory.
class Cholmod : public testing::Test
{
protected:
    Cholmod()
    {
        CholmodMemory::use();
        cholmod_start(&common);
    }
    ~Cholmod() override { cholmod_finish(&common); }

    void* allocate(std::size_t bytes) { return cholmod_malloc(bytes, 1, &common); }
    void* resize(void* block, std::size_t from, std::size_t to)
    {
        std::size_t size = from;
        return cholmod_realloc(to, 1, block, &size, &common);
    }
    void release(void* block, std::size_t bytes) { cholmod_free(bytes, 1, block, &common); }

    cholmod_common common;
};

// The bytes i % 251, i = 0 .. count - 1.
std::vector<unsigned char> pattern(std::size_t count)
{
    std::vector<unsigned char> bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<unsigned char>(i % 251);
    return bytes;
}

bool onBoundary(const void* block)
{
    return reinterpret_cast<std::uintptr_t>(block) % huge == 0;
}

TEST_F(Cholmod, ALargeBlockOfANewFactorLiesOnWholeHugePagesGivenBackWhenFreed)
{
    if (!CholmodMemory::hugePagesGiven())
        GTEST_SKIP() << "the kernel gives this process no transparent huge pages";
    const std::size_t bytes = 3 * huge / 2;
    char* block = nullptr;
    {
        const CholmodMemory::FreshFactor fresh;
        block = static_cast<char*>(allocate(bytes));
    }
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(onBoundary(block));
    EXPECT_TRUE(hugePagesAdvised(block));
    EXPECT_TRUE(hugePagesAdvised(block + bytes)) << "the rest of the last huge page";
    std::memset(block, 1, bytes);
    release(block, bytes);
    EXPECT_FALSE(quarix::test::mapped(block)) << "still mapped after it was freed";
}

TEST_F(Cholmod, AReallocatedBlockKeepsItsContents)
{
    const std::size_t bytes = 3 * huge / 2;
    const CholmodMemory::FreshFactor fresh;
    auto* block = static_cast<unsigned char*>(allocate(bytes));
    ASSERT_NE(block, nullptr);
    std::memcpy(block, pattern(bytes).data(), bytes);
    auto* larger = static_cast<unsigned char*>(resize(block, bytes, 3 * huge));
    ASSERT_NE(larger, nullptr);
    EXPECT_EQ(std::memcmp(larger, pattern(bytes).data(), bytes), 0) << "moved to a larger mapping";
    // Below the threshold: the C library's.
    auto* smaller = static_cast<unsigned char*>(resize(larger, 3 * huge, huge / 4));
    ASSERT_NE(smaller, nullptr);
    EXPECT_EQ(std::memcmp(smaller, pattern(huge / 4).data(), huge / 4), 0) << "moved to the C library's";
    release(smaller, huge / 4);
}

// Transparent huge pages are disabled for the process while it lives.
class HugePagesDisabled
{
public:
    HugePagesDisabled() : m_before(prctl(PR_GET_THP_DISABLE, 0, 0, 0, 0)) { prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0); }
    ~HugePagesDisabled() { prctl(PR_SET_THP_DISABLE, m_before, 0, 0, 0); }
    HugePagesDisabled(const HugePagesDisabled&) = delete;
    HugePagesDisabled& operator=(const HugePagesDisabled&) = delete;

private:
    int m_before;
};

// Where the kernel gives the process no huge pages, a large block of a new
// factor is the C library's like any other: no mapping of its own with huge
// pages asked for, whose small pages every new pattern would fault afresh.
TEST_F(Cholmod, WithoutHugePagesForTheProcessALargeBlockIsTheCLibrarys)
{
    const HugePagesDisabled disabled;
    EXPECT_FALSE(CholmodMemory::hugePagesGiven());
    const std::size_t bytes = 3 * huge / 2;
    char* block = nullptr;
    {
        const CholmodMemory::FreshFactor fresh;
        block = static_cast<char*>(allocate(bytes));
    }
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(hugePagesAdvised(block));
    std::memset(block, 1, bytes);
    release(block, bytes);
}

TEST(CholmodMemory, FreesABlockTheCLibraryAllocated)
{
    CholmodMemory::release(std::malloc(64));
    CholmodMemory::release(nullptr);
}

// The bytes of this process's mappings with huge pages asked for.
std::size_t advisedBytes()
{
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    std::size_t size = 0;
    std::size_t total = 0;
    while (std::getline(smaps, line)) {
        if (line.rfind("Size:", 0) == 0)
            size = std::stoul(line.substr(5)) * 1024;
        else if (line.rfind("VmFlags:", 0) == 0 && (line + " ").find(" hg ") != std::string::npos)
            total += size;
    }
    return total;
}

// A band of half-width 30, 6000 rows: a factor of about 1.5 MiB.
PlateSolver::Matrix band()
{
    const int n = 6000;
    PlateSolver::Matrix matrix(n, n);
    matrix.reserve(Eigen::VectorXi::Constant(n, 31));
    for (int j = 0; j < n; ++j) {
        matrix.insert(j, j) = 100.0;
        for (int i = j + 1; i < std::min(n, j + 31); ++i)
            matrix.insert(i, j) = -1.0;
    }
    matrix.makeCompressed();
    return matrix;
}

TEST(CholmodMemory, ANewFactorOfThePlateSolverLiesOnHugePagesAKeptOneMapsNothingMore)
{
    if (!CholmodMemory::hugePagesGiven())
        GTEST_SKIP() << "the kernel gives this process no transparent huge pages";
    const PlateSolver::Matrix matrix = band();
    SpareFactor::release();
    const std::size_t before = advisedBytes();
    {
        const PlateSolver solver(matrix, PlateSolver::Factorisation::Cholesky, PlateSolver::Storage::OrderedLower);
    }
    const std::size_t kept = advisedBytes();
    EXPECT_GE(kept, before + huge) << "the new factor, kept";
    {
        const PlateSolver solver(matrix, PlateSolver::Factorisation::Cholesky, PlateSolver::Storage::OrderedLower);
    }
    EXPECT_EQ(advisedBytes(), kept) << "the recalculation into the kept factor";
    SpareFactor::release();
    EXPECT_EQ(advisedBytes(), before) << "the factor freed";
}

} // namespace
} // namespace zeb::fem
