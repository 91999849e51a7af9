#ifndef QUARIX_DESIGN_BALCONYOBJECTS_H
#define QUARIX_DESIGN_BALCONYOBJECTS_H

namespace zeb::interface {

class BalconyLoad;
class CalculationParameters;
class ConnectorIntervalsContainer;
class ConnectorResultsContainer;
class ConnectorSettings;
class Material;
class Project;
class SupportReactions;

// The data objects of one balcony page, in the order of their sections in
// the project file. Geometry is the page's shape, RectangularGeometry or
// LShapedGeometry. The page owns the objects; this only points to them.
template <typename Geometry>
struct BalconyObjects
{
    Project* project;
    CalculationParameters* calculationParameters;
    Geometry* geometry;
    Material* material;
    BalconyLoad* load;
    ConnectorSettings* connectorSettings;
    ConnectorIntervalsContainer* connectorIntervals;
    SupportReactions* reactions;
    ConnectorResultsContainer* connectorResults;
    // The results of the RVF connector.
    ConnectorResultsContainer* connectorResultsRVF;
};

} // namespace zeb::interface

#endif
