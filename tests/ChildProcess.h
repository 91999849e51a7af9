#ifndef QUARIX_TESTS_CHILDPROCESS_H
#define QUARIX_TESTS_CHILDPROCESS_H

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace quarix::test {

// A process of a test that ends with the test however the test ends, a kill
// -9 included, which runs no destructor: the system kills it when the test's
// thread that started it is gone. An X server or the program started by a
// test killed mid-run is then gone as well.
class ChildProcess : public QProcess
{
public:
    ChildProcess()
        : m_parent(::getpid())
    {
    }

protected:
    void setupChildProcess() override
    {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The test may have ended before the line above.
        if (::getppid() != m_parent)
            ::_exit(1);
    }

private:
    pid_t m_parent;
};

} // namespace quarix::test

#endif
