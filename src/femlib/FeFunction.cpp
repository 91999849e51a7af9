/*
 * Rejects a coefficient vector whose length differs from the space's dof count, so FeFunction's
 * constructor throws before any lookup.
 */
#include "femlib/FeFunction.h"

#include <stdexcept>
#include <string>

namespace vomra2addon::fe::detail {

void checkCoefficientCount(Eigen::Index size, std::int32_t numDofs)
{
    if (size != numDofs)
        throw std::runtime_error("Coefficient vector has not the correct size:" + std::to_string(size) + " != "
                                 + std::to_string(numDofs));
}

} // namespace vomra2addon::fe::detail
