/*
 * Derives a connector's maximum distance from its outermost ribs and the plate thickness, with a
 * variant for QML that does not let the rib count's exception through.
 */
#include "model/constants/ConnectorDistance.h"

#include "model/Constants.h"
#include "model/QmlError.h"

#include <cstdlib>

namespace zeb::interface::constants {

int ConnectorDistance::maxDistance(unsigned numRibs, bool ribType, int plateThickness)
{
    // Must come first: centerRibDistances() returns an empty list above the limit, which would
    // then pass for an element without ribs.
    ConnectorGeometry::checkRibCount(numRibs);
    const std::vector<int> ribs = ConnectorGeometry::centerRibDistances(numRibs, ribType);
    const int outer = ribs.empty() ? 0 : std::abs(ribs.front()) + std::abs(ribs.back());
    // Two standard ribs at -300 and 300 in a 200 mm plate give 600 + 1000 = 1600.
    return outer + 5 * plateThickness;
}

int ConnectorDistance::getMaxDistance(unsigned numRibs, bool ribType, int plateThickness) const
{
    return catchForQml(Constants::instance(), 0, [=] { return maxDistance(numRibs, ribType, plateThickness); });
}

} // namespace zeb::interface::constants
