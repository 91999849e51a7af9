/*
 * Converts support kinds to and from their text tokens. One table serves both directions, so a
 * kind added there becomes readable and writable together, and the stream operators go through the
 * two string functions instead of searching the table themselves.
 */
#include "model/BoundaryType.h"

#include "paramformat/Token.h"

#include <array>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <utility>

namespace zeb::interface {
namespace {

constexpr std::array<std::pair<BoundaryType, const char*>, 5> tokens{{
    {BoundaryType::MV, "MV"},
    {BoundaryType::V, "V"},
    {BoundaryType::FREE, "FREE"},
    {BoundaryType::BLOCKED, "BLOCKED"},
    {BoundaryType::CORNER, "CORNER"},
}};

[[noreturn]] void unknownType()
{
    throw std::runtime_error("Unknown connector type");
}

} // namespace

BoundaryType boundaryTypeFromString(const std::string& token)
{
    for (const auto& [type, text] : tokens) {
        if (token == text)
            return type;
    }
    unknownType();
}

std::string boundaryTypeToString(BoundaryType value)
{
    for (const auto& [type, text] : tokens) {
        if (type == value)
            return text;
    }
    unknownType();
}

std::ostream& operator<<(std::ostream& out, BoundaryType value)
{
    // The conversion finishes before anything is written, so a throw leaves the stream untouched.
    return out << boundaryTypeToString(value);
}

std::istream& operator>>(std::istream& in, BoundaryType& value)
{
    std::string word;
    mrbase::io::cmdl::detail_::readToken(in, mrbase::io::cmdl::detail_::maxWordLength, false, word);
    // The conversion throws before the assignment takes place, which is why value survives an
    // unknown word.
    value = boundaryTypeFromString(word);
    return in;
}

} // namespace zeb::interface
