#include "settings/RetryInterrupted.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <vector>

using zeb::interface::retryInterrupted;

namespace {

// A system call that fails with each of errors in turn, then returns result.
struct Call
{
    std::vector<int> errors;
    int result;
    int calls = 0;

    int operator()()
    {
        if (calls < static_cast<int>(errors.size())) {
            errno = errors[static_cast<std::size_t>(calls++)];
            return -1;
        }
        ++calls;
        return result;
    }
};

} // namespace

// An interrupted call is made again until it ends; its result is that of
// the call that ended.
TEST(RetryInterrupted, MakesAnInterruptedCallAgain)
{
    Call call{{EINTR, EINTR}, 7};
    EXPECT_EQ(retryInterrupted([&] { return call(); }), 7);
    EXPECT_EQ(call.calls, 3);
}

// Any other failure is the system's answer: it is returned with its number.
TEST(RetryInterrupted, LeavesOtherFailuresToTheCaller)
{
    Call call{{EINTR, EROFS, EINTR}, 0};
    EXPECT_EQ(retryInterrupted([&] { return call(); }), -1);
    EXPECT_EQ(errno, EROFS);
    EXPECT_EQ(call.calls, 2);
}
