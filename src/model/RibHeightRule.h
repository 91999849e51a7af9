#ifndef QUARIX_MODEL_RIBHEIGHTRULE_H
#define QUARIX_MODEL_RIBHEIGHTRULE_H

#include "model/BoundaryType.h"

#include <vector>

namespace zeb::interface {

class BalconyGeometry;
class ConnectorSettings;

// Which rib height a balcony page gives an interval, for the connector
// settings and the slab as they stand:
// - a connector that follows the standard rib height (alt false) has it,
//   lowered to the highest row that fits the room the connector leaves where
//   the standard one does not fit (ConnectorIntervals.updateRibHeights); the
//   connector is as high as the slab where it meets the building, whatever
//   height a file stored for it;
// - a connector with a rib height of its own (alt true) has the standard,
//   the alternative or the floating support's one, which the automatic
//   arrangement writes, or a row the arrangement editor offers for the slab
//   (RibHeights::holds), none higher than that room;
// - an interval without a connector has no rib height that anything uses:
//   whatever it holds stands.
class RibHeightRule
{
public:
    RibHeightRule(const ConnectorSettings& settings, const BalconyGeometry& geometry);

    // The rib height the page gives an interval of type with alt that holds
    // ribHeight: ribHeight itself where the page can give it; else, for one
    // of its own, the highest it can give below ribHeight (the lowest where
    // none is below), and for the others the standard one.
    double fitted(BoundaryType type, bool alt, double ribHeight) const;

    // The standard rib height as an interval that follows it shows it.
    int standard() const { return m_standard; }
    // The rib heights an interval with its own may have, ascending.
    const std::vector<int>& own() const { return m_own; }

private:
    int m_standard;
    std::vector<int> m_own;
};

} // namespace zeb::interface

#endif
