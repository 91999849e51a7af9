#include "app/StartEnvironment.h"

#include <csignal>
#include <cstring>

#include <pthread.h>
#include <unistd.h>

extern char** environ;

namespace zeb::app {
namespace {

// Both live as long as the process: a child may be made at any time.
char** startEnvironment = nullptr;
struct sigaction startFileSizeSignal {};

// Runs in the child right after a fork, where only calls that are safe in a
// signal handler may be made: it sets a pointer and the signal back.
void returnToTheStart()
{
    environ = startEnvironment;
    sigaction(SIGXFSZ, &startFileSizeSignal, nullptr);
}

} // namespace

void StartEnvironment::keep()
{
    std::size_t count = 0;
    while (environ[count] != nullptr)
        ++count;
    startEnvironment = new char*[count + 1];
    for (std::size_t i = 0; i < count; ++i)
        startEnvironment[i] = strdup(environ[i]);
    startEnvironment[count] = nullptr;
    sigaction(SIGXFSZ, nullptr, &startFileSizeSignal);
    pthread_atfork(nullptr, nullptr, &returnToTheStart);
}

} // namespace zeb::app
