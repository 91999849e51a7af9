#include "femlib/CentreCondensation.h"

#include <stdexcept>

namespace vomra2mr::karvel::plate {

CentreCondensation::CentreCondensation(const Eigen::Ref<const Eigen::MatrixXd>& k)
    : centre_(k.bottomRightCorner<3, 3>()), coupling_(k.bottomLeftCorner<3, kept>())
{
    if (centre_.info() != Eigen::Success)
        throw std::runtime_error("Element centre block is not positive definite");
}

CentreCondensation::Matrix CentreCondensation::condensedMatrix(const Eigen::Ref<const Eigen::MatrixXd>& k) const
{
    // Kbi Kii^-1 Kib = W^T W with W = L^-1 Kib: every entry and its mirror
    // image sum the same products in the same order.
    const Eigen::Matrix<double, 3, kept> w = centre_.matrixL().solve(coupling_);
    return k.topLeftCorner<kept, kept>() - w.transpose() * w;
}

CentreCondensation::Kept CentreCondensation::loadTransfer(const Eigen::Vector3d& fi) const
{
    return -(coupling_.transpose() * centre_.solve(fi));
}

Eigen::Vector3d CentreCondensation::centreValues(const Kept& ub, const Eigen::Vector3d& fi) const
{
    return centre_.solve(fi - coupling_ * ub);
}

Eigen::Vector3d CentreCondensation::centreResidual(const Kept& ub, const Eigen::Vector3d& ui,
                                                   const Eigen::Vector3d& fi) const
{
    return coupling_ * ub + centre_.matrixL() * (centre_.matrixU() * ui) - fi;
}

} // namespace vomra2mr::karvel::plate
