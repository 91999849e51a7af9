#ifndef QUARIX_MODEL_BOUNDARYTYPE_H
#define QUARIX_MODEL_BOUNDARYTYPE_H

#include "paramformat/ValueRule.h"

#include <iosfwd>
#include <string>

namespace zeb::interface {

// How one connector interval along a supported boundary carries the slab.
// QML and project files exchange the kinds as their upper-case tokens
// ("MV", "V", "FREE", "BLOCKED", "CORNER"), never as numbers.
enum class BoundaryType : int {
    MV = 0,      // clamped: shear force and moment
    V = 1,       // hinged: shear force only
    FREE = 2,    // no connector
    BLOCKED = 3, // kept free, connectors would collide near a corner
    CORNER = 4   // corner gap at the end of a boundary
};

// The kind whose token equals token exactly; std::runtime_error
// "Unknown connector type" for anything else.
BoundaryType boundaryTypeFromString(const std::string& token);

// The token of value; std::runtime_error "Unknown connector type" for a value
// outside the enumeration.
std::string boundaryTypeToString(BoundaryType value);

// Writes the token without blanks around it; an invalid value writes nothing
// and throws.
std::ostream& operator<<(std::ostream& out, BoundaryType value);

// Reads one blank-delimited word of at most maxWordLength characters. A
// word that is no token, including the empty word at the end of the input
// and a longer one, throws and leaves value unchanged.
std::istream& operator>>(std::istream& in, BoundaryType& value);

} // namespace zeb::interface

namespace mrbase::io::cmdl::detail_ {

// Support kinds stand as their tokens in sections. An unknown token, the end
// of the input included, throws the kind's own "Unknown connector type".
template <>
struct ValueRule<zeb::interface::BoundaryType> : StreamRule<zeb::interface::BoundaryType>
{
    static constexpr const char* name = "zeb::interface::BoundaryType";
};

} // namespace mrbase::io::cmdl::detail_

#endif
