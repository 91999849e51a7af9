#ifndef QUARIX_POSTPROC_COMPONENT_H
#define QUARIX_POSTPROC_COMPONENT_H

#include "femlib/FeFunction.h"
#include "femlib/PlateSpace.h"

#include <Eigen/Core>

namespace vtu {

// One component of a field of the plate space: 0 = w, 1 = alpha, 2 = beta.
// A view: the function must outlive it.
template <int k>
class Component
{
    static_assert(k >= 0 && k < 3, "the plate space has the components 0, 1 and 2");

public:
    using Function = vomra2addon::fe::FeFunction<vomra2mr::karvel::plate::PlateSpace>;

    explicit Component(const Function& function) : function_(&function) {}

    // Component k of the field at the element-local point (xi, eta).
    double evaluate(const Eigen::Vector2d& local, const vomra2addon::fe::Element& element) const
    {
        return function_->evaluate(local, element)(k);
    }

private:
    const Function* function_;
};

} // namespace vtu

#endif
