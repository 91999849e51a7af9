/*
 * Sizes the ribs of one connector interval and judges whether they suffice. The constructor checks
 * both inputs before any conversion to int, then lets the length, rounded to whole millimetres,
 * pick one of three rules. A length that counts as full is never tested for half.
 */
#include "design/IntervalRibs.h"

#include "model/ConnectorSettings.h"
#include "sections/Units.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace zeb::interface {

namespace {

// The half-element rule doubles the rib count, which must still fit an int.
constexpr double maxRibFactor = std::numeric_limits<int>::max() / 2;
constexpr double maxLengthMm = std::numeric_limits<int>::max();

bool isWithin(double value, double upper)
{
    return std::isfinite(value) && value >= 0.0 && value <= upper;
}

} // namespace

IntervalRibs::IntervalRibs(double ribFactor, double length, const ConnectorSettings& settings)
{
    const double lengthMm = length * Units::instance()->length.fromSI;
    if (!isWithin(ribFactor, maxRibFactor))
        throw std::invalid_argument("rib factor out of range");
    if (!isWithin(lengthMm, maxLengthMm))
        throw std::invalid_argument("interval length out of range");

    needed = static_cast<int>(std::ceil(ribFactor));
    const int roundedMm = static_cast<int>(std::lround(lengthMm));
    if (settings.isFull(roundedMm)) {
        kind = Kind::Full;
        // The floor of two ribs also keeps the divisor above zero for a rib factor of 0. A factor
        // of 1.2 needs 2 ribs and gives 0.6.
        ribs = std::max(needed, 2);
        capacity = ribFactor / ribs;
        failed = needed > 10;
    } else if (settings.isHalf(roundedMm)) {
        kind = Kind::Half;
        ribs = 2 * needed;
        // Divides by needed, not by the doubled ribs: a factor of 2.4 gives 3 needed, 6 ribs and
        // 0.8.
        capacity = needed > 0 ? ribFactor / needed : 0.0;
        failed = needed > 5;
    } else {
        kind = Kind::Other;
        ribs = static_cast<int>(std::lround(10.0 * length));
        failed = needed > ribs;
        if (needed == 0)
            capacity = 0.0;
        else if (ribs == 0)
            capacity = ribFactor;
        else
            capacity = ribFactor / needed * needed / ribs;
    }
}

} // namespace zeb::interface
