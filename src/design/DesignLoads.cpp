#include "design/DesignLoads.h"

#include "model/BalconyLoad.h"
#include "model/Constants.h"
#include "projectfile/sections/Units.h"

namespace zeb::interface {

DesignLoads designLoads(const BalconyLoad& load)
{
    const auto& safety = Constants::instance()->safetyFactor;
    const Units& units = *Units::instance();
    DesignLoads loads;
    loads.density = load.deadWeight() * safety.gammaDeadLoad() * units.weight.toSI;
    loads.surfaceLoad = (safety.gammaDeadLoad() * load.coverWeight() + safety.gammaLiveLoad() * load.liveLoad())
                        * units.surfaceLoad.toSI;
    for (int b = 0; b < load.numBoundaries(); ++b) {
        loads.lineLoads.push_back(load.getBoundaryLoad(b) * safety.gammaDeadLoad() * units.lineLoad.toSI);
        loads.lineMoments.push_back(load.getBoundaryMoment(b) * safety.gammaLiveLoad() * units.lineMoment.toSI);
    }
    return loads;
}

} // namespace zeb::interface
