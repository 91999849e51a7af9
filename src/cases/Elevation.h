#ifndef QUARIX_CASES_ELEVATION_H
#define QUARIX_CASES_ELEVATION_H

#include <ostream>

namespace zeb::interface {

// Rotation coefficient of a cantilever connection: the camber at full
// utilisation in percent of the cantilever length, by rib height hr (m) and
// insulation (120 mm when twelve, else 80 mm). Only the product's rib heights
// 0.11, 0.13, 0.15, 0.17 and 0.19 m (within 1 mm) have one; any other raises
// std::runtime_error "Failed to find rib height <hr as %f>".
double elevationRotation(double hr, bool twelve);

// The camber (m) of the free edge of a cantilever of length l (m) whose
// connection is used to kappa under the camber loads. Continues the caller's
// log line with "l=..., rh=..., kappa=..., 12=0|1, rot=..., ele=...".
double computeElevation(double l, double hr, double kappa, bool twelve, std::ostream& log);

} // namespace zeb::interface

#endif
