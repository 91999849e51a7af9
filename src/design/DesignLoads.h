#ifndef QUARIX_DESIGN_DESIGNLOADS_H
#define QUARIX_DESIGN_DESIGNLOADS_H

#include "analysis/AnalysisInput.h"
#include "design/DesignSituation.h"

#include <vector>

namespace zeb::interface {

class BalconyLoad;

// The loads of a balcony slab in SI as three characteristic load cases, and
// the design situations that combine them: the permanent action (the slab's
// own weight, the floor build-up, the line loads), the live load and the line
// moments. Each case holds only its own loads.
struct DesignLoads
{
    fem::AnalysisInput::LoadCase permanent;
    fem::AnalysisInput::LoadCase liveLoad;
    fem::AnalysisInput::LoadCase lineMoments;
    std::vector<DesignSituation> situations;
};

// A boundary that is not marked as loaded carries no line load or moment,
// whatever its list holds: the calculation and the report count the same
// loads.
DesignLoads designLoads(const BalconyLoad& load);

// A live load other than 0, and a line moment other than 0 on a loaded
// boundary.
VariableActions variableActions(const BalconyLoad& load);

} // namespace zeb::interface

#endif
