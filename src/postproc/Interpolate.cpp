/*
 * Carries a first-order field into the quadratic space element by element, by evaluating it at the
 * nine or six nodes of an element and storing the values through that element's dof record.
 */
#include "postproc/Interpolate.h"

#include "vomra2/grid/ApplyUniversal.h"

namespace vomra2addon::fe {

Eigen::VectorXd interpolate(const FeFunction<LinearScalarFeSpace>& function, const ScalarFeSpace& target)
{
    Eigen::VectorXd result = Eigen::VectorXd::Zero(target.numDofs());
    for (const Element& element : target.elements()) {
        const Eigen::VectorXd values = vomra2::helper::applyUniversal(
            mrbase::grid::referenceElementTypeOf(element.type),
            [&] { return Eigen::VectorXd(function.nodalValuesQuad9(element)); },
            [&] { return Eigen::VectorXd(function.nodalValuesTria6(element)); });
        // Neighbouring elements write a shared dof again, so the last one in storage order stands.
        const auto record = target.row(element);
        for (std::size_t i = 0; i < record.size(); ++i)
            if (record[i] >= 0)
                result(record[i]) = values(static_cast<Eigen::Index>(i));
    }
    return result;
}

} // namespace vomra2addon::fe
