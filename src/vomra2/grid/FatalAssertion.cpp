/*
 * Reports a broken internal invariant on the standard error stream and ends the process.
 */
#include "vomra2/grid/FatalAssertion.h"

#include <cstdlib>
#include <iostream>

namespace vomra2 {

void fatalAssertion(const char* condition, const char* function, const char* path, int line, const char* message)
{
    std::cerr << "***** Internal Program Error - assertion (" << condition << ") failed in " << function << ":\n"
              << path << "(" << line << "): " << message << std::endl;
    // abort unwinds no stack, so destructors do not run and callers cannot catch the failure.
    std::abort();
}

namespace grid {

void reachedEndOfTypelist()
{
    fatalAssertion("false", "call", "vomra2/grid/element_typelist", 120, "ApplyToHelper_ reached end of typelist");
}

} // namespace grid

} // namespace vomra2
