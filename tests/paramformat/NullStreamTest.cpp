/*
 * Checks that a NullStream takes formatted and raw output, including a block of 100000 characters,
 * without entering an error state.
 */
#include "paramformat/NullStream.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <string>

using mrbase::debug::NullStream;
using mrbase::debug::nullStream;

namespace {

TEST(NullStream, AcceptsEverythingAndStaysGood)
{
    const std::string block(100000, 'x');
    nullStream << 42 << ' ' << 3.5 << std::setw(20) << "text" << '\n' << std::endl;
    nullStream.write(block.data(), static_cast<std::streamsize>(block.size()));
    nullStream.flush();
    EXPECT_TRUE(nullStream.good());
    EXPECT_NE(nullStream.rdbuf(), nullptr);
}

TEST(NullStream, EveryStreamHasItsOwnBuffer)
{
    NullStream other;
    other << "x" << std::flush;
    EXPECT_TRUE(other.good());
    // Separate buffers mean that two streams do not share the state a buffer holds.
    EXPECT_NE(other.rdbuf(), nullStream.rdbuf());
}

} // namespace
