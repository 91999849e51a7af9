#ifndef QUARIX_FEMLIB_FEFUNCTION_H
#define QUARIX_FEMLIB_FEFUNCTION_H

#include "femlib/FEBasis.h"
#include "vomra2/grid/ApplyUniversal.h"
#include "vomra2/grid/CellTable.h"

#include <Eigen/Core>

#include <cstddef>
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
// scalar space, curve spaces); evaluation on elements needs the plate space or one of the
// two scalar spaces.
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

    // The value at the element-local point (xi, eta) of an element: (w, alpha, beta) on the
    // plate space, one double on the quadratic scalar space. The nine (QUAD) or six (TRIA)
    // basis values times the element's coefficients; the element's geometry plays no part.
    // On the first-order scalar space (one dof per vertex) the element's coefficients c give
    //   QUAD (1 - xi)(1 - eta) c0 + xi (1 - eta) c1 + xi eta c2 + (1 - xi) eta c3,
    //   TRIA (1 - xi) c0 + (xi - eta) c1 + eta c2.
    // Other shapes throw std::logic_error "helper::ApplyUniversal: Reference element not
    // contained in list!".
    auto evaluate(const Eigen::Vector2d& local, const Element& element) const
    {
        if constexpr (std::is_same_v<typename Space::Handler, ScalarDofHandler>)
            return evaluateScalar_(local, element);
        else if constexpr (std::is_same_v<typename Space::Handler, LinearDofHandler>)
            return evaluateLinear_(local, element);
        else
            return evaluateTriple_(local, element);
    }

    // The values of a scalar function at the nine (QUAD) or six (TRIA) reference dof nodes of
    // the quadratic basis, in node order (referenceNodesQuad9, referenceNodesTria6).
    Eigen::Matrix<double, 9, 1> nodalValuesQuad9(const Element& element) const
    {
        return nodalValues_<9>(element, vomra2::fe::referenceNodesQuad9());
    }
    Eigen::Matrix<double, 6, 1> nodalValuesTria6(const Element& element) const
    {
        return nodalValues_<6>(element, vomra2::fe::referenceNodesTria6());
    }

    // The coefficients of an element in the order of its dof row (9 or 6 on the scalar space,
    // 27 or 18 on the plate space), a dof outside the numbering (negative index) giving 0.
    Eigen::VectorXd elementCoefficients(const Element& element) const
    {
        const auto row = space_->row(element);
        Eigen::VectorXd coefficients(static_cast<Eigen::Index>(row.size()));
        for (std::size_t i = 0; i < row.size(); ++i)
            coefficients(static_cast<Eigen::Index>(i)) = coefficientAt_(row[i]);
        return coefficients;
    }

    const typename Space::Factory& factory() const { return space_->factory(); }
    const Space& space() const { return *space_; }
    const Eigen::VectorXd& coefficients() const { return *coefficients_; }

private:
    Eigen::Vector3d evaluateTriple_(const Eigen::Vector2d& local, const Element& element) const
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

    double evaluateScalar_(const Eigen::Vector2d& local, const Element& element) const
    {
        const Eigen::VectorXd coefficients = elementCoefficients(element);
        const Eigen::RowVectorXd basis = vomra2::fe::FEBasis<2, 0>::evaluate(element.type, local);
        double value = 0.0;
        for (Eigen::Index k = 0; k < basis.size(); ++k)
            value += basis(k) * coefficients(k);
        return value;
    }

    double evaluateLinear_(const Eigen::Vector2d& local, const Element& element) const
    {
        const Eigen::VectorXd c = elementCoefficients(element);
        const double xi = local(0);
        const double eta = local(1);
        return vomra2::helper::applyUniversal(
            mrbase::grid::referenceElementTypeOf(element.type),
            [&] {
                double value = 0.0;
                value += (1.0 - xi) * (1.0 - eta) * c(0);
                value += xi * (1.0 - eta) * c(1);
                value += xi * eta * c(2);
                value += (1.0 - xi) * eta * c(3);
                return value;
            },
            [&] { return (1.0 - xi) * c(0) + (xi - eta) * c(1) + eta * c(2); });
    }

    template <int n>
    Eigen::Matrix<double, n, 1> nodalValues_(const Element& element, const vomra2::grid::PointBlock<n>& nodes) const
    {
        Eigen::Matrix<double, n, 1> values;
        for (int i = 0; i < n; ++i)
            values(i) = evaluate(nodes.col(i), element);
        return values;
    }

    double coefficientAt_(std::int32_t dof) const { return dof < 0 ? 0.0 : (*coefficients_)(dof); }

    const Space* space_;
    const Eigen::VectorXd* coefficients_;
};

template <class Space>
FeFunction(const Space&, const Eigen::VectorXd&) -> FeFunction<Space>;

} // namespace vomra2addon::fe

#endif
