/*
 * Maps the three flags of a design situation to load factors and to a stored number, and lists the
 * situations a slab needs by filtering all eight codes.
 */
#include "design/DesignSituation.h"

#include "model/Constants.h"

namespace zeb::interface {
namespace {

const constants::SafetyFactor& gamma()
{
    return Constants::instance()->safetyFactor;
}

} // namespace

double DesignSituation::permanentFactor() const
{
    return favourablePermanent ? gamma().gammaDeadLoadFavourable() : gamma().gammaDeadLoad();
}

double DesignSituation::liveLoadFactor() const
{
    return withLiveLoad ? gamma().gammaLiveLoad() : 0.0;
}

double DesignSituation::lineMomentFactor() const
{
    return withLineMoments ? gamma().gammaLiveLoad() : 0.0;
}

int DesignSituation::code() const
{
    // The variable actions set their bit when absent: gammaG,inf without the live load gives 1 + 2
    // = 3.
    return (favourablePermanent ? 1 : 0) + (withLiveLoad ? 0 : 2) + (withLineMoments ? 0 : 4);
}

DesignSituation DesignSituation::ofCode(int code)
{
    return {(code & 1) != 0, (code & 2) == 0, (code & 4) == 0};
}

std::vector<DesignSituation> designSituations(bool hasLiveLoad, bool hasLineMoments)
{
    std::vector<DesignSituation> situations;
    for (int code = 0; code < 8; ++code) {
        const DesignSituation situation = DesignSituation::ofCode(code);
        // A slab with a live load but no line moments keeps codes 4 to 7.
        if ((hasLiveLoad || !situation.withLiveLoad) && (hasLineMoments || !situation.withLineMoments))
            situations.push_back(situation);
    }
    return situations;
}

} // namespace zeb::interface
