/*
 * Derives the area, centroid and second moments of a U-shaped profile by summing two webs, a
 * flange and two quarter-annulus corners. The results are stored, so update() has to run again
 * after a dimension changes and before print().
 */
#include "design/ProfileSection.h"

#include <cmath>

namespace zeb::interface {

void ProfileSection::update()
{
    const double hp = height;
    const double bp = width;
    const double r = radius;
    const double t = thickness;

    const double e = hp - r - t;
    const double Aw = t * e;
    const double g = bp - 2.0 * r - 2.0 * t;
    const double Af = t * g;
    const double ro = r + t;
    const double Ac = M_PI / 4.0 * (ro * ro - r * r);

    Ap = 2.0 * Aw + Af + 2.0 * Ac;

    // A quarter annulus: its first moment about the corner centre and its
    // second moment about its own centroid axes (equal along both axes).
    const double Sc = (ro * ro * ro - r * r * r) / 3.0;
    // Centroid distance from the corner centre, alike along both axes. Ac is the divisor, so the
    // thickness must not be zero.
    const double dc = Sc / Ac;
    const double zc = e + dc;
    const double yc = g / 2.0 + dc;
    const double Icc = M_PI / 16.0 * (std::pow(ro, 4) - std::pow(r, 4)) - Sc * Sc / Ac;

    const double zf = hp - t / 2.0;
    const double S = 2.0 * Ac * zc + zf * Af + 2.0 * Aw * e / 2.0;
    zs = S / Ap;

    // Sums about the open edge first; subtracting S * S / Ap then moves the axis to the centroid.
    Ipy = 2.0 * (zc * zc * Ac + Icc) + zf * zf * Af + g * t * t * t / 12.0
          + 2.0 * ((e / 2.0) * (e / 2.0) * Aw + t * e * e * e / 12.0) - S * S / Ap;
    const double yw = bp / 2.0 - t / 2.0;
    // The symmetry axis already passes through the centroid, so no such shift is needed.
    Ipz = 2.0 * (yc * yc * Ac + Icc) + t * g * g * g / 12.0 + 2.0 * (yw * yw * Aw + t * t * t * e / 12.0);
}

void ProfileSection::print(std::ostream& out) const
{
    out << "Ap  = " << Ap << ", zs  = " << zs << ", Ipy = " << Ipy << ", Ipz = " << Ipz;
}

} // namespace zeb::interface
