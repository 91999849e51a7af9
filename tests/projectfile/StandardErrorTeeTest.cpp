#include "projectfile/StandardErrorTee.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <thread>

namespace zeb::interface {
namespace {

// The reader's reasons reach the copy and still the standard error stream;
// std::cerr keeps its buffer, so a thread writing to it meanwhile meets no
// change, and what that thread writes stays out of the load's reasons.
TEST(StandardErrorTee, CopiesWhatItsThreadWritesWithoutRedirectingTheStream)
{
    std::ostringstream reasons;
    testing::internal::CaptureStderr();
    {
        const std::streambuf* before = std::cerr.rdbuf();
        const StandardErrorTee tee(reasons);
        EXPECT_EQ(std::cerr.rdbuf(), before);
        std::cerr << "Missing key 'width'\n";
        std::thread other([] { std::cerr << "from another thread\n"; });
        other.join();
        std::cerr << "Section refused" << std::endl;
    }
    std::cerr << "after the load\n";
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(reasons.str(), "Missing key 'width'\nSection refused\n");
    EXPECT_EQ(written, "Missing key 'width'\nfrom another thread\nSection refused\nafter the load\n");
}

// A tee inside another on the same thread copies into both streams; the
// outer one copies on alone when the inner one ends.
TEST(StandardErrorTee, NestedTeeCopiesIntoBoth)
{
    std::ostringstream outer;
    std::ostringstream inner;
    testing::internal::CaptureStderr();
    {
        const StandardErrorTee outerTee(outer);
        std::cerr << "a\n";
        {
            const StandardErrorTee innerTee(inner);
            std::cerr << "b\n";
        }
        std::cerr << "c\n";
    }
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(outer.str(), "a\nb\nc\n");
    EXPECT_EQ(inner.str(), "b\n");
}

} // namespace
} // namespace zeb::interface
