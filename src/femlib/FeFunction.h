#ifndef QUARIX_FEMLIB_FEFUNCTION_H
#define QUARIX_FEMLIB_FEFUNCTION_H

#include "femlib/FEBasis.h"
#include "vomra2/grid/CellTable.h"

#include <Eigen/Core>

#include <cstdint>
#include <type_traits>

namespace vomra2addon::fe {

namespace detail {
// std::runtime_error "Coefficient vector has not the correct size:<size> != <numDofs>"
// unless the two agree.
void checkCoefficientCount(Eigen::Index size, std::int32_t numDofs);
} // namespace detail

// A finite-element function: a space and one coefficient per dof of it, in the space's dof
// numbering. A view: it copies nothing, so the space and the vector must outlive it and
// later changes of the vector show through. Any space of the library will do (plate space,
// scalar space, curve spaces); evaluation on elements needs the plate space.
template <class Space>
class FeFunction
{
public:
    // std::runtime_error "Coefficient vector has not the correct size:26 != 27" for a vector
    // of 26 entries over 27 dofs.
    FeFunction(const Space& space, const Eigen::VectorXd& coefficients) : space_(&space), coefficients_(&coefficients)
    {
        detail::checkCoefficientCount(coefficients.size(), space.numDofs());
    }
    // A temporary vector would not outlive the function.
    FeFunction(const Space& space, Eigen::VectorXd&& coefficients) = delete;

    // (w, alpha, beta) at the element-local point (xi, eta) of an element of the plate
    // space: the nine (QUAD) or six (TRIA) basis values times the element's coefficients,
    // a dof outside the numbering (negative index) counting as 0. Other shapes throw
    // std::logic_error "helper::ApplyUniversal: Reference element not contained in list!".
    Eigen::Vector3d evaluate(const Eigen::Vector2d& local, const Element& element) const
    {
        static_assert(std::is_same_v<typename Space::Handler, DofHandler>, "evaluation needs three dofs per node");
        const auto row = space_->row(element);
        const Eigen::RowVectorXd basis = vomra2::fe::FEBasis<2, 0>::evaluate(element.type, local);
        Eigen::Vector3d value = Eigen::Vector3d::Zero();
        for (Eigen::Index k = 0; k < basis.size(); ++k)
            for (Eigen::Index m = 0; m < 3; ++m)
                value(m) += basis(k) * coefficientAt_(row[static_cast<std::size_t>(3 * k + m)]);
        return value;
    }

    const typename Space::Factory& factory() const { return space_->factory(); }
    const Space& space() const { return *space_; }
    const Eigen::VectorXd& coefficients() const { return *coefficients_; }

private:
    double coefficientAt_(std::int32_t dof) const { return dof < 0 ? 0.0 : (*coefficients_)(dof); }

    const Space* space_;
    const Eigen::VectorXd* coefficients_;
};

template <class Space>
FeFunction(const Space&, const Eigen::VectorXd&) -> FeFunction<Space>;

} // namespace vomra2addon::fe

#endif
