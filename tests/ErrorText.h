#ifndef QUARIX_TESTS_ERRORTEXT_H
#define QUARIX_TESTS_ERRORTEXT_H

#include <stdexcept>
#include <string>

namespace quarix::test {

// The text of the std::runtime_error that f throws, or "no exception".
template <class F>
std::string runtimeErrorOf(F&& f)
{
    try {
        f();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no exception";
}

} // namespace quarix::test

#endif
