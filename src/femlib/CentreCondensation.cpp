#include "femlib/CentreCondensation.h"

#include <stdexcept>

namespace vomra2mr::karvel::plate {

CentreCondensation::CentreCondensation(const Eigen::Ref<const Eigen::MatrixXd>& k)
    : centre_(k.bottomRightCorner<3, 3>()), coupling_(k.bottomLeftCorner<3, kept>())
{
    const Eigen::Vector3d pivots = factor_().vectorD();
    if (!pivots.allFinite() || (pivots.array() == 0.0).any())
        throw std::runtime_error("Element centre block is singular");
}

CentreCondensation::Matrix CentreCondensation::condensedMatrix(const Eigen::Ref<const Eigen::MatrixXd>& k) const
{
    return k.topLeftCorner<kept, kept>() - coupling_.transpose() * factor_().solve(coupling_);
}

CentreCondensation::Kept CentreCondensation::loadTransfer(const Eigen::Vector3d& fi) const
{
    return -(coupling_.transpose() * factor_().solve(fi));
}

Eigen::Vector3d CentreCondensation::centreValues(const Kept& ub, const Eigen::Vector3d& fi) const
{
    return factor_().solve(fi - coupling_ * ub);
}

Eigen::Vector3d CentreCondensation::centreResidual(const Kept& ub, const Eigen::Vector3d& ui,
                                                   const Eigen::Vector3d& fi) const
{
    return coupling_ * ub + centre_ * ui - fi;
}

} // namespace vomra2mr::karvel::plate
