#include "analysis/StdoutCapture.h"

#include <gtest/gtest.h>

#include <iostream>
#include <stdexcept>

namespace zeb::fem::test {
namespace {

// A test that throws while it captures leaves the next capture possible,
// instead of ending the test program at it.
TEST(StdoutCapture, EndsWhenTheCodeUnderTestThrows)
{
    try {
        const StdoutCapture capture;
        std::cout << "# |res| = 1\n";
        throw std::runtime_error("solver failed");
    } catch (const std::runtime_error&) {
    }
    StdoutCapture next;
    std::cout << "# |res| = 2\n";
    EXPECT_EQ(next.text(), "# |res| = 2\n");
}

} // namespace
} // namespace zeb::fem::test
