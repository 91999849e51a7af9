#ifndef QUARIX_POSTPROC_PATCHPROJECTOR_H
#define QUARIX_POSTPROC_PATCHPROJECTOR_H

#include "postproc/PatchVertexInfo.h"
#include "postproc/VertexPatch.h"
#include "vomra2/grid/CellTable.h"

#include <Eigen/Core>

#include <vector>

// The points at which the smoothing samples every element, and the least-squares projectors
// that turn the samples of a vertex patch into the coefficients of the fitted polynomial.
//
// Sampling points, element-local (s, t), in this order:
//   TRIA  (0.5, 0), (1, 0.5), (0.5, 0.5): the midpoints of the edges {0,1}, {1,2}, {2,0};
//   QUAD  (g, g), (G, g), (G, G), (g, G), g = (1 - 1/sqrt 3) / 2, G = (1 + 1/sqrt 3) / 2: the
//         two-point Gauss abscissae on [0, 1], counter-clockwise like the vertices.
// Fit bases in patch coordinates (xi, eta), coefficients in this order:
//   LINEAR vertices 1, xi, eta; every other fitted vertex 1, xi, eta, xi^2, xi eta, eta^2.
namespace vomra2mr::karvel::plate {

using SamplingPoints = std::vector<Eigen::Vector2d>;

// Appends the element-local sampling points of a shape. Shapes other than TRIA and QUAD
// throw std::logic_error "helper::ApplyUniversal: Reference element not contained in list!".
void referenceSamplingPoints(mrbase::grid::ReferenceElementType shape, SamplingPoints& points);
void quadrilateralSamplingPoints(SamplingPoints& points);

// The sampling points of an element mapped through its geometry, in the order above.
SamplingPoints samplingPoints(const vomra2addon::fe::Element& element);

// The basis of the fit of a vertex of this type at the patch coordinates (xi, eta): 3 values
// for LINEAR, 6 otherwise.
Eigen::VectorXd fitBasis(PatchVertexType type, const Eigen::Vector2d& patchCoordinates);

// The k x m matrix P (k = 3 for LINEAR, else 6; m = the sampling points of the patch's
// elements, element by element in list order) whose product with the samples f is the
// least-squares fit: P = (A A^T)^-1 A, column j of A the basis at sampling point j.
// std::runtime_error "Cannot create a projector " (with the blank) for a patch without
// elements, with fewer than three points, or whose normal matrix A A^T is not positive
// definite in double precision (too few or aligned points for the basis); an element
// position outside the leaf view throws std::out_of_range.
Eigen::MatrixXd patchProjector(const VertexPatch& patch, const vomra2addon::fe::Grid& grid,
                               const PatchVertexInfo& info);

// Appends one projector per vertex: patchProjector for INTERIOR and LINEAR vertices, 0 x 0 for
// BORROWING ones. An INTERIOR or LINEAR vertex whose patch has no elements throws
// std::runtime_error "Cannot have an empty patch for this type of vertex", the projectors of
// the vertices before it already appended.
void buildPatchProjectors(const vomra2addon::fe::Grid& grid, const std::vector<VertexPatch>& patches,
                          const std::vector<PatchVertexInfo>& vertexInfos, std::vector<Eigen::MatrixXd>& projectors);

} // namespace vomra2mr::karvel::plate

#endif
