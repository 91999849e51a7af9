#ifndef QUARIX_POSTPROC_SCALARFUNCTION_H
#define QUARIX_POSTPROC_SCALARFUNCTION_H

#include "femlib/FeFunction.h"
#include "vomra2/grid/ScalarFeSpace.h"

namespace vtu {

// A field of the quadratic scalar space, one value per dof node.
using ScalarFunction = vomra2addon::fe::FeFunction<vomra2addon::fe::ScalarFeSpace>;

} // namespace vtu

#endif
