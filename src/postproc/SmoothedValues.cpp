/*
 * Turns the patch fits of one stress field into a field of the target space. assignSmoothedValues
 * builds a linear space from the target's factory, lets evaluatePatchFits fill one value per
 * vertex and interpolates that function into the target. The infos, coefficients and patches are
 * read by the same vertex index, so all three must come from one grid.
 */
#include "postproc/SmoothedValues.h"

#include "femlib/FeFunction.h"
#include "postproc/Interpolate.h"

namespace vomra2mr::karvel::plate {
namespace {

// a0 + a1 xi + a2 eta (+ a3 xi^2 + a4 xi eta + a5 eta^2), summed in this order.
double fitValue(const Eigen::VectorXd& a, const Eigen::Vector2d& patchCoordinates)
{
    const double xi = patchCoordinates(0);
    const double eta = patchCoordinates(1);
    double value = a(0) + a(1) * xi + a(2) * eta;
    // Six coefficients add the quadratic terms, three stop at the linear ones. For a = (1, 2, 0,
    // 0, 0, 3) at (1, 2) the value is 1 + 2 + 3 * 4 = 15.
    if (a.size() == 6)
        value += a(3) * xi * xi + a(4) * xi * eta + a(5) * eta * eta;
    return value;
}

double borrowedValue(const PatchVertexInfo& info, const std::vector<Eigen::VectorXd>& coefficients,
                     const std::vector<VertexPatch>& patches, const Eigen::Vector2d& position)
{
    double sum = 0.0;
    for (const std::int32_t w : info.neighbours) {
        const auto neighbour = static_cast<std::size_t>(w);
        // Each fit is expressed about its own centre, so the point is converted with the
        // neighbour's patch, not with that of the borrowing vertex.
        sum += fitValue(coefficients[neighbour], patches[neighbour].coordinates(position));
    }
    // An empty list would give 0 / 0 here. A repeated neighbour weighs double: fits of 4, 4 and 1
    // average to 3.
    return sum / static_cast<double>(info.neighbours.size());
}

} // namespace

void evaluatePatchFits(const vomra2addon::fe::LinearScalarFeSpace& linear,
                       const std::vector<PatchVertexInfo>& vertexInfos,
                       const std::vector<Eigen::VectorXd>& coefficients, const std::vector<VertexPatch>& patches,
                       Eigen::VectorXd& values)
{
    const vomra2addon::fe::EntityDofs dofs = vomra2addon::fe::vertexDofIndices(linear);
    const vomra2addon::fe::NodeCoordinates positions = vomra2addon::fe::vertexCoordinates(linear);
    for (std::size_t v = 0; v < positions.size(); ++v) {
        const Eigen::Vector2d position = positions[v];
        const PatchVertexInfo& info = vertexInfos[v];
        const bool ownFit = info.type == INTERIOR || info.type == LINEAR;
        values(dofs[v][0]) = ownFit ? fitValue(coefficients[v], patches[v].coordinates(position))
                                    : borrowedValue(info, coefficients, patches, position);
    }
}

void assignSmoothedValues(const vomra2addon::fe::ScalarFeSpace& target,
                          const std::vector<PatchVertexInfo>& vertexInfos,
                          const std::vector<Eigen::VectorXd>& coefficients, const std::vector<VertexPatch>& patches,
                          Eigen::VectorXd& field)
{
    field = Eigen::VectorXd::Zero(target.numDofs());
    const vomra2addon::fe::LinearScalarFeSpace linear(target.factory());
    // Sized before the call, because evaluatePatchFits writes by dof index and does not resize.
    Eigen::VectorXd values = Eigen::VectorXd::Zero(linear.numDofs());
    evaluatePatchFits(linear, vertexInfos, coefficients, patches, values);
    const vomra2addon::fe::FeFunction function(linear, values);
    field = vomra2addon::fe::interpolate(function, target);
}

} // namespace vomra2mr::karvel::plate
