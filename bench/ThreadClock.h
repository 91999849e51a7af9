#ifndef QUARIX_BENCH_THREADCLOCK_H
#define QUARIX_BENCH_THREADCLOCK_H

#include <algorithm>
#include <chrono>
#include <functional>

#include <time.h>

namespace quarix::bench {

// The processor time of the calling thread: on a busy machine the wall clock
// also counts the time the benchmark waits for a core, the thread's own time
// only what the work costs.
struct ThreadClock
{
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadClock>;
    static constexpr bool is_steady = true;

    static time_point now()
    {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return time_point(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec));
    }
};

// The ms since start; start moves on to now.
inline double millisecondsSince(ThreadClock::time_point& start)
{
    const ThreadClock::time_point now = ThreadClock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - start).count();
    start = now;
    return ms;
}

// The fastest of three consecutive runs, each returning its ms. Fresh memory
// costs far more than memory the heap hands out again, and which runs find
// it fresh depends on what ran before them; compared columns that each take
// their fastest run find the heap as warm as the others, and a burst of other
// work on the machine decides none of them.
inline double fastestOfThree(const std::function<double()>& run)
{
    double fastest = run();
    for (int i = 1; i < 3; ++i) {
        fastest = std::min(fastest, run());
    }
    return fastest;
}

} // namespace quarix::bench

#endif
