#include "design/SlabReinforcement.h"

#include "sections/Units.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zeb::interface {

namespace {

// Parabola-rectangle stress block of normal-strength concrete: block factor
// and centroid factor of the compression zone.
const double alphaR = 17.0 / 21.0;
const double ka = 99.0 / 238.0;

const char* const bendingError = "Error computing bending resistant of plate";

// Concrete cover down to the centre of the slab reinforcement, mm.
const double coverToBarMm = 35.0;

double coverToBar()
{
    return coverToBarMm * Units::instance()->length.toSI;
}

[[noreturn]] void failBending(std::ostream& log)
{
    log << bendingError << '\n';
    throw std::runtime_error(bendingError);
}

} // namespace

double bendingTensionForce(double M, double N, double h, double hr, double l, double fcd, std::ostream& log)
{
    const double d = std::min(hr + 0.015, h - coverToBar());
    // The compression zone of a hogging moment lies on the other face of the
    // slab and is sized by the moment's magnitude, like a sagging one.
    const double mu = std::fabs(M) / (fcd * l * d * d);
    const double r = alphaR * alphaR - 4.0 * alphaR * ka * mu;
    // Without a positive discriminant no compression zone carries the moment;
    // a depth, width or strength of zero shows up here as a non-finite mu.
    if (!(r >= 1e-12) || !(d > 0.0))
        failBending(log);

    const double x = (alphaR - std::sqrt(r)) / (2.0 * alphaR * ka);
    const double z = (1.0 - ka * x) * d;
    const double F = std::fabs(N) + std::fabs(M) / z;
    log << ", Fs=" << F << " (d=" << d << ", c=" << mu << ", r=" << r << ", x=" << x << ", z=" << z << ")";
    return F;
}

double minimumReinforcement(double h, double hr, double l, double fctm, double fyk, std::ostream& log)
{
    const double depth = h - coverToBar();
    const double d = std::max(depth, std::min(hr + 0.015, depth));
    const double Asmin = std::max(0.0013 * l * d, 0.26 * l * d * fctm / fyk);
    log << ", Asmin=" << Asmin << " (d=" << d << ")";
    return Asmin;
}

double plateReinforcement(double M, double N, double h, double hr, double l, double fcd, double fctm, double fyd,
                          std::ostream& log)
{
    if (!(fyd > 0.0))
        failBending(log);
    const double F = bendingTensionForce(M, N, h, hr, l, fcd, log);
    const double fyk = 1.15 * fyd;
    const double Asmin = minimumReinforcement(h, hr, l, fctm, fyk, log);
    const double As = Asmin > F / fyd ? Asmin : F / fyd;
    log << ", As=" << As << "(fcd=" << fcd << ", fctm=" << fctm << ", fyd=" << fyd << ")";
    return As;
}

double barForce(double M, double hr, int n)
{
    const double lever = hr - 0.011;
    if (n < 1 || !(lever > 0.0))
        throw std::invalid_argument("barForce needs at least one rib and a rib height above 11 mm");
    return std::fabs(M) / (2.0 * n * lever);
}

bool isNearlyZero(double x)
{
    return std::fabs(x) < 1.4901161193847656e-8;
}

} // namespace zeb::interface
