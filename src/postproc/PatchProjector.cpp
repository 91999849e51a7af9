/*
 * Builds, per fitted vertex, the matrix that turns stress samples into polynomial coefficients.
 * Element-local sampling points are mapped through the geometry, expressed in patch coordinates
 * and put through the fit basis to form the columns of A; the projector then comes from the normal
 * equations. The column order fixed here is the order in which samples must be supplied later.
 */
#include "postproc/PatchProjector.h"

#include "femlib/GeometryMaps.h"
#include "vomra2/grid/ApplyUniversal.h"

#include <Eigen/Cholesky>

#include <limits>
#include <stdexcept>

namespace vomra2mr::karvel::plate {
namespace {

using vomra2addon::fe::Element;

// (1 -+ 1/sqrt 3) / 2, the two-point Gauss abscissae moved to [0, 1].
constexpr double gaussLow = 0.21132486540518708;
constexpr double gaussHigh = 0.7886751345948129;

// Has to agree with the length of the vector fitBasis returns, which is assigned to a column of
// this many rows.
Eigen::Index fitBasisSize(PatchVertexType type)
{
    return type == LINEAR ? 3 : 6;
}

std::size_t samplingPointCount(const Element& element)
{
    return vomra2::helper::applyUniversal(
        mrbase::grid::referenceElementTypeOf(element.type), [] { return std::size_t{4}; },
        [] { return std::size_t{3}; });
}

// Column j = the basis at sampling point j of the patch.
Eigen::MatrixXd basisAtSamplingPoints(const VertexPatch& patch, const std::vector<Element>& elements,
                                      PatchVertexType type)
{
    // A first pass counts the points so that A is allocated once: four quadrilaterals give 16
    // columns. Its at() also checks the element positions, which lets the second pass index
    // without a check.
    std::size_t m = 0;
    for (const std::int32_t e : patch.elements)
        m += samplingPointCount(elements.at(static_cast<std::size_t>(e)));
    // Three is the size of the smaller basis. A quadratic fit with three to five points gets past
    // this test, but its 6 x 6 normal matrix has rank five at most and is left to the condition
    // test in patchProjector.
    if (m < 3)
        throw std::runtime_error("Cannot create a projector ");
    Eigen::MatrixXd a(fitBasisSize(type), static_cast<Eigen::Index>(m));
    Eigen::Index column = 0;
    for (const std::int32_t e : patch.elements)
        for (const Eigen::Vector2d& point : samplingPoints(elements[static_cast<std::size_t>(e)]))
            a.col(column++) = fitBasis(type, patch.coordinates(point));
    return a;
}

} // namespace

void referenceSamplingPoints(mrbase::grid::ReferenceElementType shape, SamplingPoints& points)
{
    vomra2::helper::applyUniversal(
        shape, [&] { quadrilateralSamplingPoints(points); },
        [&] {
            // With reference vertices (0, 0), (1, 0) and (1, 1), the last point is the middle of
            // the slanted edge, not of the triangle.
            points.emplace_back(0.5, 0.0);
            points.emplace_back(1.0, 0.5);
            points.emplace_back(0.5, 0.5);
        });
}

void quadrilateralSamplingPoints(SamplingPoints& points)
{
    points.emplace_back(gaussLow, gaussLow);
    points.emplace_back(gaussHigh, gaussLow);
    points.emplace_back(gaussHigh, gaussHigh);
    points.emplace_back(gaussLow, gaussHigh);
}

SamplingPoints samplingPoints(const Element& element)
{
    SamplingPoints points;
    referenceSamplingPoints(mrbase::grid::referenceElementTypeOf(element.type), points);
    for (Eigen::Vector2d& point : points)
        point = vomra2::grid::geometryGlobal(element.geometry, point);
    return points;
}

Eigen::VectorXd fitBasis(PatchVertexType type, const Eigen::Vector2d& patchCoordinates)
{
    const double xi = patchCoordinates(0);
    const double eta = patchCoordinates(1);
    if (type == LINEAR)
        return Eigen::Vector3d(1.0, xi, eta);
    Eigen::VectorXd basis(6);
    basis << 1.0, xi, eta, xi * xi, xi * eta, eta * eta;
    return basis;
}

Eigen::MatrixXd patchProjector(const VertexPatch& patch, const vomra2addon::fe::Grid& grid,
                               const PatchVertexInfo& info)
{
    if (patch.elements.empty())
        throw std::runtime_error("Cannot create a projector ");
    const Eigen::MatrixXd a = basisAtSamplingPoints(patch, grid.leafLevel().elements, info.type);
    // A normal matrix that is singular in double precision would give coefficients without
    // meaning; its reciprocal condition number tells it apart.
    const Eigen::LLT<Eigen::MatrixXd> cholesky(a * a.transpose());
    // The comparison is negated so that a NaN condition number is rejected too.
    if (cholesky.info() != Eigen::Success || !(cholesky.rcond() > std::numeric_limits<double>::epsilon()))
        throw std::runtime_error("Cannot create a projector ");
    // Solves (A A^T) P = A with the factor at hand, without forming an inverse.
    return cholesky.solve(a);
}

void buildPatchProjectors(const vomra2addon::fe::Grid& grid, const std::vector<VertexPatch>& patches,
                          const std::vector<PatchVertexInfo>& vertexInfos, std::vector<Eigen::MatrixXd>& projectors)
{
    projectors.reserve(projectors.size() + patches.size());
    for (std::size_t i = 0; i < vertexInfos.size(); ++i) {
        if (vertexInfos[i].type == BORROWING) {
            // The 0 x 0 placeholder keeps projector and vertex positions in step when the vector
            // starts empty.
            projectors.emplace_back();
            continue;
        }
        const VertexPatch& patch = patches.at(i);
        if (patch.elements.empty())
            throw std::runtime_error("Cannot have an empty patch for this type of vertex");
        projectors.push_back(patchProjector(patch, grid, vertexInfos[i]));
    }
}

} // namespace vomra2mr::karvel::plate
