/*
 * Converts bar sizes given in millimetres to metres on each call, using the shared length unit's
 * factor.
 */
#include "design/BarConstants.h"

#include "sections/Units.h"

#include <cmath>

namespace zeb::interface {

double barDiameter()
{
    return 12.0 * Units::instance()->length.toSI;
}

std::pair<double, double> stirrupBarSection()
{
    const double radius = 10.0 * Units::instance()->length.toSI * 0.5;
    return {M_PI * radius * radius, radius};
}

} // namespace zeb::interface
