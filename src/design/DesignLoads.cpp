/*
 * Turns a balcony's loads, held in the program's input units, into SI load cases without safety
 * factors, and picks the design situations to combine them in. Both functions read the same
 * getters, so an action that is 0 in its case adds no situations either.
 */
#include "design/DesignLoads.h"

#include "model/BalconyLoad.h"
#include "sections/Units.h"

#include <algorithm>

namespace zeb::interface {
namespace {

bool anyNonZero(const std::vector<double>& values)
{
    return std::any_of(values.begin(), values.end(), [](double value) { return value != 0.0; });
}

} // namespace

DesignLoads designLoads(const BalconyLoad& load)
{
    const Units& units = *Units::instance();
    // A negative count becomes 0 before the cast, which would otherwise wrap it to a huge size.
    const auto boundaries = static_cast<std::size_t>(std::max(load.numBoundaries(), 0));
    DesignLoads loads;
    // Each case gets both lists at full length, so entries that are not set below stay 0.
    for (fem::AnalysisInput::LoadCase* loadCase : {&loads.permanent, &loads.liveLoad, &loads.lineMoments}) {
        loadCase->lineLoads.assign(boundaries, 0.0);
        loadCase->lineMoments.assign(boundaries, 0.0);
    }
    loads.permanent.density = load.deadWeight() * units.weight.toSI;
    loads.permanent.surfaceLoad = load.coverWeight() * units.surfaceLoad.toSI;
    loads.liveLoad.surfaceLoad = load.liveLoad() * units.surfaceLoad.toSI;
    for (std::size_t b = 0; b < boundaries; ++b) {
        loads.permanent.lineLoads[b] = load.getBoundaryLoad(static_cast<int>(b)) * units.lineLoad.toSI;
        loads.lineMoments.lineMoments[b] = load.getBoundaryMoment(static_cast<int>(b)) * units.lineMoment.toSI;
    }
    const VariableActions carried = variableActions(load);
    loads.situations = designSituations(carried.liveLoad, carried.lineMoments);
    return loads;
}

VariableActions variableActions(const BalconyLoad& load)
{
    std::vector<double> moments;
    for (int b = 0; b < load.numBoundaries(); ++b)
        moments.push_back(load.getBoundaryMoment(b));
    return {load.liveLoad() != 0.0, anyNonZero(moments)};
}

} // namespace zeb::interface
