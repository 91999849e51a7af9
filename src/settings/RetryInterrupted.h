#ifndef QUARIX_SETTINGS_RETRYINTERRUPTED_H
#define QUARIX_SETTINGS_RETRYINTERRUPTED_H

#include <cerrno>

namespace zeb::interface {

// Makes a system call for as long as a signal interrupts it (EINTR) and
// returns the result of the first call that ran to its end: an interrupted
// open, write, fsync or rename says nothing about the file, and the user is
// not to be told of it. call returns -1 for a failure, with errno set.
template <typename Call>
auto retryInterrupted(Call call)
{
    for (;;) {
        const auto result = call();
        if (result != -1 || errno != EINTR)
            return result;
    }
}

} // namespace zeb::interface

#endif
