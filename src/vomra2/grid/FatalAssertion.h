#ifndef QUARIX_VOMRA2_GRID_FATALASSERTION_H
#define QUARIX_VOMRA2_GRID_FATALASSERTION_H

namespace vomra2 {

// For states that valid data cannot reach: writes
//   ***** Internal Program Error - assertion (<condition>) failed in <function>:
//   <path>(<line>): <message>
// to the standard error stream and aborts the program without throwing.
[[noreturn]] void fatalAssertion(const char* condition, const char* function, const char* path, int line,
                                 const char* message);

namespace grid {

// The fatal assertion of an element-type dispatch that met a type outside its list.
[[noreturn]] void reachedEndOfTypelist();

} // namespace grid

} // namespace vomra2

#endif
