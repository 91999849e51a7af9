/*
 * Decides which rib heights a slab can take from its thicknesses, its support width and the way it
 * meets its neighbour. The static functions hold the rules; the member functions that call them
 * give QML the same answers.
 */
#include "model/constants/RibHeights.h"

#include "model/constants/Reinforcement.h"

#include <algorithm>

namespace zeb::interface::constants {

const std::vector<int>& RibHeights::rows()
{
    static const std::vector<int> heights{110, 130, 150, 170, 190};
    return heights;
}

QVariantList RibHeights::rowsVariant() const
{
    QVariantList list;
    for (const int height : rows())
        list.append(height);
    return list;
}

bool RibHeights::widthCounts(const QString& connType, int connUpDown)
{
    return connType != QLatin1String("PP") || connUpDown != 0;
}

bool RibHeights::supportWidthCounts(const QString& connType, int connUpDown) const
{
    return widthCounts(connType, connUpDown);
}

bool RibHeights::holds(double ribHeight, int thicknessIn, int thicknessPlate, int supportWidth,
    const QString& connType, int connUpDown)
{
    const RibHeights heights;
    const int covers = 2 * Reinforcement().getMinConcreteToRibDistance(false);
    const int narrowest = std::min(heights.supportWidthV1(), heights.supportWidthV2());
    const bool atPlateLevel = !widthCounts(connType, connUpDown);
    // Covers come to 2 * 25 = 50, so a slab of 200 takes ribs up to 150. If the width counts and
    // the support is 180, below the narrowest 200, only ribs up to 110 pass.
    return ribHeight <= thicknessIn - covers
        && (ribHeight <= rows().front() || atPlateLevel || supportWidth >= narrowest)
        && (!atPlateLevel || ribHeight <= thicknessPlate - covers);
}

bool RibHeights::fits(double ribHeight, int thicknessIn, int thicknessPlate, int supportWidth,
    const QString& connType, int connUpDown) const
{
    return holds(ribHeight, thicknessIn, thicknessPlate, supportWidth, connType, connUpDown);
}

} // namespace zeb::interface::constants
