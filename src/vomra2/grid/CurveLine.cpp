/*
 * Hands out an end vertex by reference, testing the position before it is cast to unsigned and the
 * stored pointer before it is dereferenced.
 */
#include "vomra2/grid/CurveLine.h"

#include <stdexcept>
#include <string>

namespace vomra2mr::grid::spacecurve {

const Vertex& Line::vertex(std::int32_t i) const
{
    if (i < 0 || i >= 2)
        throw std::out_of_range(std::to_string(i) + " not allowed ");
    const Vertex* v = vertices[static_cast<std::size_t>(i)];
    if (v == nullptr)
        throw std::runtime_error("Cannot use null-ptr for entity pointers");
    return *v;
}

} // namespace vomra2mr::grid::spacecurve
