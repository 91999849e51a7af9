/*
 * Looks up a rotation coefficient by rib height and insulation and scales it to the camber of a
 * cantilever's free edge; a height without a row throws before anything is logged.
 */
#include "cases/Elevation.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace zeb::interface {

namespace {

struct RotationRow
{
    double ribHeight;  // m
    double rotation80; // percent
    double rotation120;
};

const RotationRow rotations[] = {
    {0.11, 0.51, 0.57}, {0.13, 0.41, 0.46}, {0.15, 0.35, 0.39}, {0.17, 0.30, 0.33}, {0.19, 0.26, 0.29},
};

// A rib height matches a row within this distance (m).
const double ribHeightTolerance = 0.001;

} // namespace

double elevationRotation(double hr, bool twelve)
{
    for (const RotationRow& row : rotations) {
        // The rows lie 0.02 m apart, so at most one can match: 0.1505 finds the row for 0.15.
        if (std::fabs(hr - row.ribHeight) < ribHeightTolerance)
            return twelve ? row.rotation120 : row.rotation80;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%f", hr);
    throw std::runtime_error(std::string("Failed to find rib height ") + text);
}

double computeElevation(double l, double hr, double kappa, bool twelve, std::ostream& log)
{
    const double rot = elevationRotation(hr, twelve);
    // The factor 0.01 turns percent into a fraction: l=2, hr=0.19, kappa=0.5 and 80 mm give 2 *
    // 0.26 * 0.01 * 0.5 = 0.0026 m.
    const double ele = l * rot * 0.01 * kappa;
    log << "l=" << l << ", rh=" << hr << ", kappa=" << kappa << ", 12=" << int(twelve) << ", rot=" << rot
        << ", ele=" << ele;
    return ele;
}

} // namespace zeb::interface
