#ifndef QUARIX_DESIGN_BARCONSTANTS_H
#define QUARIX_DESIGN_BARCONSTANTS_H

#include <utility>

namespace zeb::interface {

// Diameter of the anchor bars welded to a connector profile: 12 mm, in m.
double barDiameter();

// Cross-section of a 10 mm tension bar: (area in m^2, radius in m).
std::pair<double, double> stirrupBarSection();

} // namespace zeb::interface

#endif
