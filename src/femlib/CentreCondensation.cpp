#include "femlib/CentreCondensation.h"

#include <stdexcept>
#include <string>

namespace vomra2mr::karvel::plate {
namespace {

// One over the square root of each row's largest entry; one for a zero row,
// which the factorisation then finds singular.
Eigen::Vector3d rowScale(const Eigen::Matrix3d& block)
{
    const Eigen::Array3d largest = block.cwiseAbs().rowwise().maxCoeff().array();
    return (largest > 0.0).select(largest.sqrt().inverse(), 1.0).matrix();
}

} // namespace

CentreCondensation::CentreCondensation(const Eigen::Ref<const Eigen::MatrixXd>& k, std::size_t element)
    : centre_(k.bottomRightCorner<3, 3>())
    , coupling_(k.bottomLeftCorner<3, kept>())
    , scale_(rowScale(centre_))
    , factor_(scale_.asDiagonal() * centre_ * scale_.asDiagonal())
{
    // The estimate solves around a zero pivot: an exactly singular block
    // shows in the rank. The comparison is false for a block not finite too.
    if (!factor_.isInvertible() || !(factor_.rcond() >= smallestReciprocalCondition))
        throw std::runtime_error("The centre block of element " + std::to_string(element) + " is singular");
}

CentreCondensation::Matrix CentreCondensation::condensedMatrix(const Eigen::Ref<const Eigen::MatrixXd>& k) const
{
    return k.topLeftCorner<kept, kept>() - coupling_.transpose() * solve_(coupling_);
}

CentreCondensation::Kept CentreCondensation::loadTransfer(const Eigen::Vector3d& fi) const
{
    return -(coupling_.transpose() * solve_(fi));
}

Eigen::Vector3d CentreCondensation::centreValues(const Kept& ub, const Eigen::Vector3d& fi) const
{
    return solve_(Eigen::Vector3d(fi - coupling_ * ub));
}

Eigen::Vector3d CentreCondensation::centreResidual(const Kept& ub, const Eigen::Vector3d& ui,
                                                   const Eigen::Vector3d& fi) const
{
    return coupling_ * ub + centre_ * ui - fi;
}

} // namespace vomra2mr::karvel::plate
