#ifndef QUARIX_FEMLIB_FUNCTORWRAPPER_H
#define QUARIX_FEMLIB_FUNCTORWRAPPER_H

#include <Eigen/Core>

#include <utility>

namespace vomra2addon::gridfun {

// A grid function given by a function of the physical point (x, y). It has no derivative.
template <class Function>
class FunctorWrapper
{
public:
    explicit FunctorWrapper(Function function)
        : function_(std::move(function))
    {
    }

    double operator()(const Eigen::Vector2d& point) const { return function_(point); }

    const Function& function() const { return function_; }

private:
    Function function_;
};

} // namespace vomra2addon::gridfun

#endif
