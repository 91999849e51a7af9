/*
 * Keeps the boundaries with connectors of each balcony type in one switch, from which the
 * membership test and the container count derive their answers.
 */
#include "model/ConnectorBoundaries.h"

#include "model/BalconyType.h"

#include <algorithm>

namespace zeb::interface {

std::vector<int> ConnectorBoundaries::of(int balconyType)
{
    switch (balconyType) {
    case BalconyType::RECTANGULAR:
        return {0};
    case BalconyType::LOGGIA:
        return {0, 1, 3};
    case BalconyType::INNERCORNER:
    case BalconyType::LSHAPE:
        return {0, 1};
    default:
        return {};
    }
}

bool ConnectorBoundaries::carries(int balconyType, int boundary)
{
    const std::vector<int> boundaries = of(balconyType);
    if (boundaries.empty())
        return boundary >= 0;
    return std::find(boundaries.begin(), boundaries.end(), boundary) != boundaries.end();
}

int ConnectorBoundaries::containerCount(int balconyType)
{
    const std::vector<int> boundaries = of(balconyType);
    // back() is the highest boundary only because the lists ascend: {0, 1, 3} gives 4, leaving a
    // slot for boundary 2.
    return boundaries.empty() ? 0 : boundaries.back() + 1;
}

} // namespace zeb::interface
