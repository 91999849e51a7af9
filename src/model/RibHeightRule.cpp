#include "model/RibHeightRule.h"

#include "model/BalconyGeometry.h"
#include "model/ConnectorSettings.h"
#include "model/constants/Reinforcement.h"
#include "model/constants/RibHeights.h"

#include <algorithm>

namespace zeb::interface {
namespace {

using constants::RibHeights;

// The highest rib the connector leaves room for, with the concrete cover
// above and below: the connector is as high as the slab where it meets the
// building, at its support and, meeting a plate at its own level, inside.
int roomOf(const BalconyGeometry& geometry)
{
    const bool plateLevel = geometry.connType() == QLatin1String("PP") && geometry.connUpDown() == 0;
    const int height = plateLevel ? std::min(geometry.thicknessIn(), geometry.thicknessPlate()) : geometry.thicknessIn();
    return height - 2 * constants::Reinforcement().getMinConcreteToRibDistance(false);
}

// The standard rib height where it fits the room; else the highest row that
// fits it, where there is one.
int standardIn(int standard, int room)
{
    if (standard <= room)
        return standard;
    const std::vector<int>& rows = RibHeights::rows();
    const auto below = std::find_if(rows.rbegin(), rows.rend(), [room](int row) { return row <= room; });
    return below == rows.rend() ? standard : *below;
}

// The floating support's short connectors take the lowest row, or the
// alternative rib height where the standard one is the lowest.
int floatingOf(const ConnectorSettings& settings)
{
    const int lowest = RibHeights::rows().front();
    return settings.profileDist() == lowest ? settings.profileDistAlt() : lowest;
}

} // namespace

RibHeightRule::RibHeightRule(const ConnectorSettings& settings, const BalconyGeometry& geometry)
    : m_standard(standardIn(settings.profileDist(), roomOf(geometry)))
{
    const int room = roomOf(geometry);
    std::vector<int> candidates{m_standard, settings.profileDistAlt(), floatingOf(settings)};
    for (const int row : RibHeights::rows()) {
        if (RibHeights::holds(row, geometry.thicknessIn(), geometry.thicknessPlate(), geometry.suppWidth(),
                geometry.connType(), geometry.connUpDown()))
            candidates.push_back(row);
    }
    for (const int height : candidates) {
        if (height <= room || height == m_standard)
            m_own.push_back(height);
    }
    std::sort(m_own.begin(), m_own.end());
    m_own.erase(std::unique(m_own.begin(), m_own.end()), m_own.end());
}

double RibHeightRule::fitted(BoundaryType type, bool alt, double ribHeight) const
{
    if (type != BoundaryType::MV && type != BoundaryType::V)
        return ribHeight;
    if (!alt)
        return m_standard;
    if (std::find(m_own.begin(), m_own.end(), ribHeight) != m_own.end())
        return ribHeight;
    const auto below = std::find_if(m_own.rbegin(), m_own.rend(), [ribHeight](int own) { return own < ribHeight; });
    return below == m_own.rend() ? m_own.front() : *below;
}

} // namespace zeb::interface
