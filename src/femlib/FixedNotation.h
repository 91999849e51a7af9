#ifndef QUARIX_FEMLIB_FIXEDNOTATION_H
#define QUARIX_FEMLIB_FIXEDNOTATION_H

#include <cstdio>
#include <string>

namespace vomra2mr::detail {

// A number as printf's "%f" writes it: fixed notation, six digits after the point; the
// form of the numbers in the library's error texts.
inline std::string fixedNotation(double value)
{
    char text[400];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

} // namespace vomra2mr::detail

#endif
