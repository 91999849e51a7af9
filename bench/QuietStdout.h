#ifndef QUARIX_BENCH_QUIETSTDOUT_H
#define QUARIX_BENCH_QUIETSTDOUT_H

#include <cstdio>

#include <unistd.h>

namespace quarix::bench {

// Sends the standard output to /dev/null while it lives: the analysis
// reports its residual there, which would break up the benchmark's table.
class QuietStdout
{
public:
    QuietStdout() : m_saved(dup(STDOUT_FILENO))
    {
        std::fflush(stdout);
        if (std::FILE* null = std::fopen("/dev/null", "w")) {
            dup2(fileno(null), STDOUT_FILENO);
            std::fclose(null);
        }
    }
    ~QuietStdout()
    {
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
    }
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int m_saved;
};

} // namespace quarix::bench

#endif
