/*
 * Supplies rib positions and the edge distance derived from them. Standard elements look their
 * positions up in a table, while rib elements compute an even spacing; the metre and QML variants
 * convert that same result. Above the rib limit the position functions return an empty list,
 * whereas the edge distance throws.
 */
#include "model/constants/ConnectorGeometry.h"

#include "model/Constants.h"
#include "model/QmlError.h"
#include "model/VariantConverters.h"
#include "sections/Units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace zeb::interface::constants {
namespace {

// Rib positions of a standard element, by number of ribs. Only the 10-rib row
// lies on the grid offset by 50 mm.
const std::array<std::vector<int>, ConnectorGeometry::maxRibs + 1> standardRibs{{
    {},
    {0},
    {-300, 300},
    {-300, 0, 300},
    {-400, -100, 100, 400},
    {-400, -200, 0, 200, 400},
    {-400, -200, -100, 100, 200, 400},
    {-400, -300, -100, 0, 100, 300, 400},
    {-400, -300, -200, -100, 100, 200, 300, 400},
    {-400, -300, -200, -100, 0, 100, 200, 300, 400},
    {-450, -350, -250, -150, -50, 50, 150, 250, 350, 450},
}};

// n ribs 100 mm apart, centred on zero.
std::vector<int> ribElementRibs(unsigned numRibs)
{
    std::vector<int> positions(numRibs);
    // The cast comes before the multiplication because unsigned arithmetic would wrap below zero.
    // Three ribs start at 50 - 150 = -100 and give -100, 0, 100.
    const int first = 50 - 50 * static_cast<int>(numRibs);
    for (unsigned i = 0; i < numRibs; ++i)
        positions[i] = first + 100 * static_cast<int>(i);
    return positions;
}

} // namespace

std::vector<int> ConnectorGeometry::centerRibDistances(unsigned numRibs, bool ribType)
{
    // Keeps the table index below within the array, whose last row is maxRibs.
    if (numRibs > maxRibs)
        return {};
    return ribType ? ribElementRibs(numRibs) : standardRibs[numRibs];
}

std::vector<double> ConnectorGeometry::centerRibDistancesSI(unsigned numRibs, bool ribType)
{
    const std::vector<int> millimetres = centerRibDistances(numRibs, ribType);
    const double toSI = Units::instance()->length.toSI;
    std::vector<double> metres(millimetres.size());
    std::transform(millimetres.begin(), millimetres.end(), metres.begin(),
                   [toSI](int position) { return position * toSI; });
    return metres;
}

QVariant ConnectorGeometry::getCenterRibDistances(unsigned numRibs, bool ribType) const
{
    return intsToVariant(centerRibDistances(numRibs, ribType));
}

int ConnectorGeometry::profileEdgeToBoundaryDistance(unsigned numRibs, bool ribType)
{
    checkRibCount(numRibs);
    // Does not depend on the rib count, since a rib element grows with its ribs.
    if (ribType)
        return 35;
    const std::vector<double> ribs = centerRibDistancesSI(numRibs, ribType);
    const double last = ribs.empty() ? 0.0 : ribs.back();
    // Four standard ribs end at 400, which gives 485 - 400 = 85. The position has passed through
    // metres as a double, so it is rounded; plain truncation could lose a millimetre.
    return 485 - static_cast<int>(std::lround(last * Units::instance()->length.fromSI));
}

int ConnectorGeometry::getProfileEdgeToBoundaryDistance(unsigned numRibs, bool ribType) const
{
    return catchForQml(Constants::instance(), 0, [=] { return profileEdgeToBoundaryDistance(numRibs, ribType); });
}

void ConnectorGeometry::checkRibCount(unsigned numRibs)
{
    if (numRibs > maxRibs)
        throw std::logic_error("Number of ribs large than 10 unknown.");
}

} // namespace zeb::interface::constants
