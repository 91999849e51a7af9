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

bool RibHeights::holds(double ribHeight, int thicknessIn, int thicknessPlate, int supportWidth, int levelStep)
{
    const RibHeights heights;
    const int covers = 2 * Reinforcement().getMinConcreteToRibDistance(false);
    const int narrowest = std::min(heights.supportWidthV1(), heights.supportWidthV2());
    return ribHeight <= thicknessIn - covers && (ribHeight <= rows().front() || supportWidth >= narrowest)
        && (levelStep != 0 || ribHeight <= thicknessPlate - covers);
}

bool RibHeights::fits(double ribHeight, int thicknessIn, int thicknessPlate, int supportWidth, int levelStep) const
{
    return holds(ribHeight, thicknessIn, thicknessPlate, supportWidth, levelStep);
}

} // namespace zeb::interface::constants
